#pragma once
// The 24 kinds of ship cabins: the skill a person posted there is judged by
// (11 = anyone), the least skill for the post, and the crew post working
// there (17 = none).
#include <cstdint>

struct SCabinKind {
    virtual ~SCabinKind() = default;
    const char* name;
    uint8_t ability;
    uint16_t minimum;
    uint8_t post;

    SCabinKind(const char* n, uint8_t a, uint16_t m, uint8_t p) : name(n), ability(a), minimum(m), post(p) {}
};

constexpr int kCabinKindCount = 24;
constexpr int kAnyoneAbility = 11;
constexpr int kNoPost = 17;

// Kind 0-22; null outside (23 is the table's "none").
const SCabinKind* GetCabinKind(int kind);
// The post working in a cabin kind, 17 for none.
int GetPostOfCabinKind(int kind);
// The cabin kind a post works in, 24 for a value that is no post.
int GetCabinKindOfPost(int post);
// Whether anybody is posted in cabins of the kind: not in the stores, the
// holds, the oars, the two extra kinds or no cabin.
int IsStaffedCabinKind(int kind);
// Flagship cabin i for the command cabins 0-2 (captain, first mate, third),
// 32 otherwise.
int GetCommandCabin(int i);

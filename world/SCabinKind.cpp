/*
 * Holds the table of cabin kinds and answers lookups in both directions between a cabin kind and
 * the crew post working there. Values outside the table yield null or a "none" number, so callers
 * can pass 24 for no cabin.
 */
#include "world/SCabinKind.h"

#include "engine/Cp949.h"

#include <initializer_list>

namespace {

// Does no range check; k must be 0 to 23.
const SCabinKind& Kind(int k)
{
    static const SCabinKind kinds[kCabinKindCount] = {
        {Cp949("돛대"), 2, 80, 5},        {Cp949("파수대"), 9, 70, 7},    {Cp949("갑판"), 0, 30, 15},
        {Cp949("측량"), 3, 120, 4},       {Cp949("키"), 2, 60, 6},        {Cp949("함장실"), 1, 30, 0},
        {Cp949("부관실"), 7, 100, 1},     {Cp949("해병대기실"), 5, 90, 8}, {Cp949("무장포대"), 6, 90, 9},
        {Cp949("물자창고"), 11, 0, 17},   {Cp949("짐창고"), 11, 0, 17},   {Cp949("조수실"), 11, 0, 17},
        {Cp949("개인실"), 11, 0, 17},     {Cp949("재목실"), 3, 130, 13},  {Cp949("진료실"), 9, 150, 11},
        {Cp949("조리실"), 6, 70, 12},     {Cp949("오락실"), 11, 0, 17},   {Cp949("사육실"), 0, 130, 14},
        {Cp949("예배실"), 7, 160, 10},    {Cp949("참모실"), 8, 120, 2},   {Cp949("회계실"), 4, 100, 3},
        {Cp949("추가1"), 11, 0, 17},      {Cp949("추가2"), 11, 0, 17},    {Cp949("없음"), 11, 0, 17},
    };
    return kinds[k];
}

} // namespace

const SCabinKind* GetCabinKind(int kind)
{
    return kind >= 0 && kind <= 22 ? &Kind(kind) : nullptr;
}

int GetPostOfCabinKind(int kind)
{
    const SCabinKind* k = GetCabinKind(kind);
    return k ? k->post : kNoPost;
}

int GetCabinKindOfPost(int post)
{
    // 17 is turned away first because several rows carry it, and the search would return the first
    // store. Post 0 finds kind 5; 16 is in no row and gives 24.
    if (post < 0 || post >= kNoPost)
        return 24;
    for (int kind = 0; kind < kCabinKindCount; ++kind)
        if (Kind(kind).post == post)
            return kind;
    return 24;
}

int IsStaffedCabinKind(int kind)
{
    // A fixed list, not derived from the posts: kinds 12 and 16 have post 17 yet count as staffed.
    for (int unstaffed : {9, 10, 11, 21, 22, 24})
        if (kind == unstaffed)
            return 0;
    return 1;
}

int GetCommandCabin(int i)
{
    return i >= 0 && i <= 2 ? i : 32;
}

#pragma once
// The rules of who works in which cabin of the player's flagship: who may
// take a kind at all and what he says when he may not, the candidates for a
// kind best first, the three automatic layouts, the figures' working
// actions, and where the rats of the rats incident sit.
#include <cstdint>

class CShipObject;

constexpr int kMaxCabinCandidates = 8;
constexpr int kMaxRats = 3;
constexpr int kAutoLayouts = 3; // 교역, 전투, 탐험

// Whether the person may be posted in a cabin of the kind at all (the hero
// everywhere; some persons only in a few kinds; nobody else in the
// captain's cabin).
int CanWorkInCabinKind(int person, int kind);
// The line a person says when he may not work in a kind other than the
// captain's cabin; -1 for a person without one.
int GetCabinRefusalMessage(int person);

// What placing a person in a flagship cabin meets: allowed, the captain's
// cabin kept for the hero, too little skill for the kind, a refusal
// without words, or (above 0) the number of the line he refuses with.
enum CabinPlacement : int {
    kPlacementAllowed = 0,
    kPlacementCaptainOnly = -1,
    kPlacementSkillTooLow = -2,
    kPlacementRefused = -3,
};
int CheckCabinPlacement(int person, int slot);

// The persons of the posts screen (everyone the fleet data lists for it);
// returns the count.
int ListDeckPersons(int* persons);
// The unplaced: those of ListDeckPersons who hold no flagship cabin.
int ListUnplacedPersons(int* persons);
// Those of ListDeckPersons who may work in the kind and reach its least
// skill, highest skill first (at most 8); none for a kind that asks for no
// skill.
int ListCabinCandidates(int kind, int* persons);

// Every cabin emptied and filled anew for layout 0-2 by the order table;
// what remains rests in the recreation room and the private rooms.
void AutoAssignLayout(int layout);

// The action a figure works in a cabin of the kind.
int GetCabinWorkAction(int kind);

// Up to three cabins for the rats: one among the ship's cabins 4-16, for a
// ship of size class 1 or more one among 18-23, for size class 2 one among
// 25-30, each drawn among the cabins the range holds (a range without a
// cabin gets no rat); returns the count.
int ChooseRatCabins(const CShipObject& ship, int out[kMaxRats]);

#pragma once
// The rules behind the plaza's visitor, apart from the figures: who comes,
// what the talk with him decides, the hands of the game of hands, the
// gossip, the sailors offered, and the blows and stakes of a brawl.
class CTown;
class CPerson;

constexpr int kVisitorFleetSailor = 49, kVisitorCultureSailor = 50, kVisitorMan = 51, kVisitorWoman = 52;

// The person behind a visitor figure of kind 49-52 in the town; the
// promoter (89) without a town.
int PickVisitorPerson(int figureKind, const CTown* town);

// What a talk with person `person` comes to. The random draws are the
// talk's own, in its order.
enum PlazaTalk : int {
    kTalkResident,  // 861-863 by acquaintance
    kTalkHands,     // the game of hands
    kTalkPromoter,  // gossip about the promoter
    kTalkForces,    // gossip about the forces' plans
    kTalkBusy,      // a woman's 869 or 870
    kTalkBrawl,
    kTalkRecruits,  // the fleet's own sailor offers sailors
};
int ChoosePlazaTalk(int person, int isWoman, int fleetSailor);

// The game of hands: 0 rock, 1 scissors, 2 paper; 1 the player wins, -1
// loses, 0 a draw.
enum PlazaHand : int { kHandRock, kHandScissors, kHandPaper };
int PlayHands(int player, int opponent);

// The gossip's speaker kind: 1 a woman, 2 a sailor (167-175), else 0.
int GossipSpeakerKind(int person, int isWoman);
// The promoter's whereabouts: `promoterTown` none (98 or above), here, or
// elsewhere.
int PromoterGossipMessage(int kind, int promoterTown, int here);

// A message with up to three forces (or a town) to name.
struct SPlazaLine {
    int message = 0;
    int names[3] = {-1, -1, -1};
    int count = 0;
};
// The plans of a random force of the region; 841 + kind when none tells.
SPlazaLine ForceGossip(int kind);

// The sailors the fleet's sailor offers in the current town: 874 with
// `sailors` to take, else the refusal that applies.
struct SRecruitOffer {
    SPlazaLine line;
    int sailors = 0;
};
SRecruitOffer OfferPlazaRecruits();

// The fighter is hit in an exchange (the draws 100 then 200).
int BrawlFighterIsHit(int swordsmanship, int armament);
// The gold won (x 50) or lost (x 200, at most the gold held) in a brawl.
int BrawlStake(int development, int draw);
// Who fights the visitor: the assault leader, else a first mate fit to
// fight and better with the sword than the protagonist, else the
// protagonist.
CPerson* PickBrawlFighter();

#pragma once
// The boarding melee: the officers posted on the player's flagship fight the
// enemy's sailors one against one on a screen of their own. The battle picks
// the form (the box form between two flagships, the deck form otherwise) and
// turns the counts into lost hands; an officer who beat the enemy's champion
// may go on to duel the enemy commander.

constexpr int kNoMeleeOfficer = 244;

struct SMeleeResult {
    int wins = 0;
    int losses = 0;
    // The person index of the player's fighter who beat the enemy champion;
    // kNoMeleeOfficer when none (always in the deck form).
    int officer = kNoMeleeOfficer;
};

// Both run the whole melee before they return; with fewer than four fighters
// on the flagship, or no enemy commander, nothing is staged and the result
// is {0, 0, kNoMeleeOfficer}.
void RunCrewMeleeBox(SMeleeResult& out, int enemyCommander);
void RunCrewMeleeDeck(SMeleeResult& out, int enemyCommander);

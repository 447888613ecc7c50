#pragma once
// The protagonist of the running game, 0-6: also the number of the player's
// fleet and of the protagonist's person, whose own record lies at index 243.

extern int g_hero;

int GetHero();
int GetPlayerPersonIndex();
// Protagonists 1 and 4 keep ships taken in battle as prizes.
int IsPrizeShipHero();

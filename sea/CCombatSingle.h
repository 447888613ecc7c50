#pragma once
// The commander duel: two persons fight with animated figures until one has
// no life points left. The life points and health it takes stay taken.

// 1 when the first person still stands afterwards (or has no record), else 0.
int RunDuel(int first, int second);

#pragma once
// The new-game record that the protagonist screens fill and the world's
// new-game set-up reads.
struct SGameSeed {
    int protagonist = 0; // 0-6
    int fairPlay = 0;
};

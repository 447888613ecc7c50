#pragma once
// The game's answers to what the world and the toolkit ask of it (the world
// host, the toolkit's sounds) and to its own event screen and sound manager
// (their pictures and the player's sound preferences). The program installs
// them once at start-up.
void InstallGameAnswers();

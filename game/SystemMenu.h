#pragma once
// The in-game system menu and what it opens: save, load, quit to the
// title, the options (the music and effect volumes, renaming the
// protagonist and his force) and the sea's graphics mode.

// `hideSeaSettings`: the ocean scene passes 1 (no graphics-mode row).
void RunSystemMenu(int hideSeaSettings);
// Run again after each choice until "취소" or the game leaves playing.
void RunOptionsMenu();
// The current mode is said, then a choice 0-2 is stored; quality first only
// while the 3D sea view is chosen and its device shades smoothly.
void RunGraphicsModeMenu();
// The protagonist's three names and his force's name typed anew (asked to
// confirm); the running scene is told. 1 when changed.
int ChangeHeroName();
int ChangeForceName();

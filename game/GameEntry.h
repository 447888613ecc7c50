#pragma once
// The game that each pass of the start-up's outer loop runs: the title and
// everything after it, until the player quits (or the window closes). 1
// when the player confirmed changed display options on the title screen,
// so that display and input are built again and the title restarts.
int RunGameObject();

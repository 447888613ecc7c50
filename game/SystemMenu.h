#pragma once
// The in-game system menu: save, load, quit to the title, and the options
// and sea display settings (whose screens are still to come: choosing them
// shows the menu again).
// `hideSeaSettings`: the ocean scene passes 1.
void RunSystemMenu(int hideSeaSettings);

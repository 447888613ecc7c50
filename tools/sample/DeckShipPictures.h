#pragma once
// "DeckShip.tv4": the hulls under the deck plans, drawn from the ship-type
// table, 8-bit bitmap files of 640 × 480.
#include "platform/Types.h"
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kDeckShipArchiveName = "DeckShip.tv4";
constexpr int kDeckShipPictureCount = 17;

// Where the deck plan puts the cell of a cabin slot, and which hull it
// shows for a ship type: the painter's copy of the screen's layout.
POINT DeckCellOf(int slot);
int DeckHullOfType(int type);

datakit::Canvas DrawDeckShipPicture(int entry);
bool WriteDeckShipPictures(SampleContext& ctx);

} // namespace sample

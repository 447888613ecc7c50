#pragma once
// "ship.tv4": every picture of the sea view's ships and battle, indexed
// images. Entries 0-33 the hulls of the ship types and 38 the ghost ship's
// (64 × 768: frames 0-8 by heading from north to south facing west, 64
// apart, then 9-11 the ship heeling over and going down), 34-37 the sea
// creatures (a column of frames of 128, or 64 for the shark, 36), 39-41 the
// wake in three phases (frames by heading as the hulls), 42 the cannonball,
// 43-46 a shell's splash, 47-48 a hit on a ship, 49-50 a hit on a creature,
// 51-52 the blinking flag over a struck ship, 53-55 the battle flags (the
// player's side, the other side, its flagship), 56-59 the target marker,
// 60-62 the muzzle flash, 63-69 the objects of sea incidents (dolphins, a
// mermaid, foam, a waterspout, a maelstrom, an iceberg, a reef; columns of
// 64-pixel frames) and 70-71 the frames of the crew and durability bars.
// All but 38 and the bars share the colour list of entry 0; the pictures
// but the bars are keyed by their magenta top-left pixel.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kSeaShipArchive = "ship.tv4";
constexpr int kSeaShipEntryCount = 72;
constexpr datakit::Rgb kSeaShipKey{255, 0, 255};

datakit::Canvas DrawSeaShipEntry(int entry);
bool WriteSeaShipPictures(SampleContext& ctx);

} // namespace sample

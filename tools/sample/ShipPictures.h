#pragma once
// "StlShip.tv4": the side pictures of ship types 0-33, 48 × 48, drawn from
// each type's hull size, masts, rig and oars; "Gun.tv4": the six cannon
// types, 32 × 32, longer and heavier barrels for the heavier guns. Both are
// 8-bit bitmap files, one an entry.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kShipPictureArchive = "StlShip.tv4";
constexpr int kShipPictureCount = 34;
constexpr int kShipPictureSize = 48;
constexpr const char* kGunPictureArchive = "Gun.tv4";
constexpr int kGunPictureCount = 6;
constexpr int kGunPictureSize = 32;

datakit::Canvas DrawShipPicture(int type);
datakit::Canvas DrawGunPicture(int type);

bool WriteShipPictures(SampleContext& ctx);
bool WriteGunPictures(SampleContext& ctx);

} // namespace sample

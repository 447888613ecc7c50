#pragma once
// The victory banner: picture 10 of "CmScreen.tv4" drops from above the
// screen to its middle, holds there and drops out below, centred in an area
// of the given width from the left edge, with the input held meanwhile.
// The deck celebration and the boarding melee's clean sweep show it.
#include <cstdint>

constexpr const char* kCombatScreenArchive = "CmScreen.tv4";
constexpr int kVictoryBannerPicture = 10;

// 0 when the picture is missing (nothing is shown then).
int ShowVictoryBanner(int areaWidth, uint32_t layer);

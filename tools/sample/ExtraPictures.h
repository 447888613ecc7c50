#pragma once
// "Extra.tv4": the bonus gallery's title card (entry 0, its see-through
// corners magenta) and its ten pictures of 640 × 480 (entries 1-10), and
// "Portrait.tv4": the photo studio's seventy portraits of 288 × 400
// (entries 0-69) and the fourteen other portraits (70-83). All bitmap files.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kExtraArchive = "Extra.tv4";
constexpr const char* kStudioArchive = "Portrait.tv4";
constexpr int kExtraCardWidth = 328;
constexpr int kExtraCardHeight = 288;

datakit::Canvas DrawExtraCard();
// The bonus picture of row 0-9.
datakit::Canvas DrawExtraPicture(int row);
// The studio's picture of an entry 0-83.
datakit::Canvas DrawStudioPortrait(int entry);

bool WriteExtraPictures(SampleContext& ctx);
bool WriteStudioPortraits(SampleContext& ctx);

} // namespace sample

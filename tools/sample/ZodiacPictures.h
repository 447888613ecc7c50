#pragma once
#include "tools/sample/SampleContext.h"

namespace sample {

// "Zodiac.tv4": the twelve signs of the profile's birthday line.
bool WriteZodiac(SampleContext& ctx);

} // namespace sample

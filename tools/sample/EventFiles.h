#pragma once
// The seven event files "ev0.tv4" ... "ev6.tv4" of the sample set and the
// heroes' script archives "sc0.tv4" ... "sc6.tv4", compiled
// from the story's readable sources (tools/sample/story): story.txt, the
// events every hero's game shares, and heroes.txt, each hero's own words.
#include "tools/sample/SampleContext.h"

#include <string>

namespace sample {

// The event-file text of hero 0-6: story.txt with the hero's words put in;
// false with why when the sources disagree.
bool StorySource(int hero, std::string* source, std::string* error);

bool WriteEventFiles(SampleContext& ctx);

} // namespace sample

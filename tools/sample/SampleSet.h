#pragma once
// The sample data set: every file the game reads, made from our own sources.
#include "tools/sample/SampleContext.h"

#include <string>
#include <vector>

namespace sample {

// One generator of the data set: writes its files, false on failure.
struct SampleGenerator {
    const char* name;
    bool (*write)(SampleContext& ctx);
};

// Every generator, in the order they run (later ones may read earlier files).
const std::vector<SampleGenerator>& SampleGenerators();

// Runs every generator into `folder` (created when missing).
bool WriteSampleSet(const std::string& folder, std::string* error);

} // namespace sample

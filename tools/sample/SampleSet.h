#pragma once
// The sample data set: every file the game reads, made from our own sources.
#include "tools/datakit/Lw2Writer.h"

#include <string>

namespace sample {

// Where one run of the generators writes, and how it reports trouble.
class SampleContext {
public:
    explicit SampleContext(std::string folder) : m_folder(std::move(folder)) {}

    const std::string& Folder() const { return m_folder; }
    std::string PathOf(const std::string& name) const { return m_folder + "/" + name; }
    // Writes one file of the data set; records an error on failure.
    bool Write(const std::string& name, const datakit::Bytes& data);
    bool WriteLw2(const std::string& name, const std::vector<datakit::Bytes>& entries,
                  const datakit::Bytes& table = {});
    void Fail(const std::string& message);
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    std::string m_folder;
    std::string m_error;
};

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

#pragma once
// Where the generators of the sample data set write their files.
#include "tools/datakit/Canvas.h"
#include "tools/datakit/Lw2Writer.h"

#include <string>
#include <vector>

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
    // An indexed-image entry of the canvas in the palette's colours, which
    // every colour of the canvas must be one of (a failure names `archive`).
    bool AddIndexedEntry(const std::string& archive, const datakit::Canvas& canvas,
                         const std::vector<datakit::Rgb>& palette, std::vector<datakit::Bytes>& entries);
    void Fail(const std::string& message);
    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    std::string m_folder;
    std::string m_error;
};

} // namespace sample

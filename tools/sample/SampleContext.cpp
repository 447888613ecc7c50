/*
 * Puts finished bytes into the run's folder and keeps the first error met on the way. The archive
 * and image helpers build in memory first, so a failed build writes nothing and leaves the
 * caller's entries as they were. Each failure both returns false and goes through Fail.
 */
#include "tools/sample/SampleContext.h"

#include "tools/datakit/PictureWriter.h"

namespace sample {

bool SampleContext::Write(const std::string& name, const datakit::Bytes& data)
{
    if (datakit::WriteWholeFile(PathOf(name), data))
        return true;
    Fail("cannot write " + PathOf(name));
    return false;
}

bool SampleContext::WriteLw2(const std::string& name, const std::vector<datakit::Bytes>& entries,
                             const datakit::Bytes& table)
{
    datakit::Bytes archive;
    std::string error;
    if (!datakit::BuildLw2(entries, table, archive, &error)) {
        Fail(name + ": " + error);
        return false;
    }
    return Write(name, archive);
}

bool SampleContext::AddIndexedEntry(const std::string& archive, const datakit::Canvas& canvas,
                                    const std::vector<datakit::Rgb>& palette, std::vector<datakit::Bytes>& entries)
{
    std::vector<uint8_t> indexes;
    std::string error;
    if (!datakit::IndexCanvas(canvas, palette, indexes, &error)) {
        Fail(archive + ": " + error);
        return false;
    }
    entries.push_back(datakit::BuildIndexedEntry(canvas.Width(), canvas.Height(), palette, indexes));
    return true;
}

// Keeps the first message only, since later ones may just follow from it. An empty message would
// leave Failed() false.
void SampleContext::Fail(const std::string& message)
{
    if (m_error.empty())
        m_error = message;
}

} // namespace sample

#include "tools/sample/SampleContext.h"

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

void SampleContext::Fail(const std::string& message)
{
    if (m_error.empty())
        m_error = message;
}

} // namespace sample

#pragma once
// A fresh folder for one test, removed afterwards. It also becomes the
// program folder, so that the game's plain file names land inside it.
#include "tools/datakit/Lw2Writer.h"

#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; } // with a trailing '/'
    std::string PathOf(const std::string& name) const { return m_path + name; }
    void Write(const std::string& name, const datakit::Bytes& data) const;
    datakit::Bytes Read(const std::string& name) const;
    // Copies a file that the build puts beside the test program (the world
    // data libraries) into the folder.
    void CopyBuilt(const std::string& name) const;

private:
    std::string m_path;
    std::string m_savedProgramFolder;
};

} // namespace testsupport

#pragma once
// A fresh folder for one fuzz run, made the program folder, so that the data
// readers find the file each input is written to.
#include "platform/ProgramFolder.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

inline const std::string& FuzzFolder()
{
    static std::string folder = [] {
        char tmpl[] = "/tmp/tv4fuzz-XXXXXX";
        std::string f = mkdtemp(tmpl);
        plat::SetProgramFolder(f);
        return f;
    }();
    return folder;
}

// One input as a file: written over in place, neither replaced nor flushed
// to the disk as the game's own files are, which would cost more than most
// inputs.
inline void WriteInputFile(const std::string& path, const uint8_t* data, size_t size)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    for (size_t done = 0; done < size;) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            std::abort();
        done += size_t(n);
    }
    ::close(fd);
}

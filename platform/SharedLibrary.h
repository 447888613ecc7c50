#pragma once
// A shared library of the program's own, loaded from the program folder by a
// plain name (the program-folder rule: case-insensitive, no "..", never an
// absolute path), with its exported symbols looked up by name. Only a
// regular file of a library's size is read, and its layout checked, before
// the system loader sees it; a library damaged otherwise can still end the
// process inside the loader, which callers guard against by a trial in a
// child process (platform/ChildTrial.h).
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary() { Close(); }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Closes any open library first. False, with a reason in GetError, when
    // the name does not resolve or the file is no loadable library.
    bool Open(const char* name);
    // Whether a library was open.
    bool Close();
    bool IsOpen() const { return m_handle != nullptr; }
    // The exported symbol, null when the library has none of that name.
    void* FindSymbol(const char* symbol) const;
    const std::string& GetError() const { return m_error; }

    // The check of a library file's bytes before they are loaded: an ELF
    // file whose header, segment table and segments lie within its size.
    static bool CheckImage(const uint8_t* bytes, size_t size, std::string* error);

private:
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace plat

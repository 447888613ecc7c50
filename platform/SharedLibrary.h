#pragma once
// A shared library of the program's own, loaded from the program folder by a
// plain name (the program-folder rule: case-insensitive, no "..", never an
// absolute path), with its exported symbols looked up by name.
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

private:
    void* m_handle = nullptr;
    std::string m_error;
};

} // namespace plat

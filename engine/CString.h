#pragma once
// The engine's heap string: a NUL-terminated CP949 text in a buffer of a
// known capacity.
#include "engine/Format.h"

class CString {
public:
    CString() = default;
    CString(int size, const char* text);
    explicit CString(const char* text);
    CString(const CString& other);
    CString& operator=(const CString& other) { AssignFrom(other); return *this; }
    virtual ~CString();

    void AssignFrom(const CString& other);
    // Frees the old buffer; a size of 0 or less leaves the string empty (0).
    int Allocate(int size);
    // A buffer of exactly strlen + 1 bytes holding `text`; 0 for null text.
    int Assign(const char* text);
    // Copies into the existing buffer, truncated to capacity - 1 bytes.
    int Copy(const char* text);
    void Clear();
    // Formats into the existing buffer (engine/Format.h), truncated to
    // capacity - 1 bytes; returns the length, 0 without a buffer.
    template <class... A>
    int Format(const char* format, const A&... args)
    {
        const SFormatArg list[] = {SFormatArg(args)..., SFormatArg()};
        return FormatArgs(format, list, sizeof...(A));
    }
    int FormatArgs(const char* format, const SFormatArg* args, size_t count);

    const char* GetText() const { return m_text ? m_text : ""; }
    char* GetBuffer() { return m_text; }
    int GetCapacity() const { return m_capacity; }

private:
    void Free();

    char* m_text = nullptr;
    int m_capacity = 0;
};

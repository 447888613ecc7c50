/*
 * Owns one heap buffer and its capacity, null and 0 together when there is none. Allocate and
 * Assign replace the buffer, while Copy, Clear and FormatArgs write into the present one and never
 * grow it.
 */
#include "engine/CString.h"

#include <cstring>

CString::CString(int size, const char* text)
{
    if (Allocate(size) && text)
        Copy(text);
}

CString::CString(const char* text) { Assign(text); }

CString::CString(const CString& other) { AssignFrom(other); }

CString::~CString() { Free(); }

void CString::Free()
{
    delete[] m_text;
    m_text = nullptr;
    m_capacity = 0;
}

void CString::AssignFrom(const CString& other)
{
    if (&other == this)
        return;
    // The capacity is taken over, not just the text length, so the copy has the same room for
    // later writes.
    if (Allocate(other.m_capacity) && other.m_text)
        Copy(other.m_text);
}

int CString::Allocate(int size)
{
    Free();
    if (size <= 0)
        return 0;
    m_text = new char[size_t(size)];
    m_text[0] = 0;
    m_capacity = size;
    return 1;
}

int CString::Assign(const char* text)
{
    if (!text) {
        Free();
        return 0;
    }
    size_t len = std::strlen(text);
    char* copy = new char[len + 1];
    // Copied before Free, since text may point into this string's own buffer.
    std::memcpy(copy, text, len + 1);
    Free();
    m_text = copy;
    m_capacity = int(len + 1);
    return 1;
}

int CString::Copy(const char* text)
{
    if (!m_text || !text)
        return 0;
    size_t len = std::strlen(text);
    // With capacity 4, "hello" is cut from 5 bytes to 3, leaving "hel" and its NUL.
    if (len >= size_t(m_capacity))
        len = size_t(m_capacity) - 1;
    std::memmove(m_text, text, len);
    m_text[len] = 0;
    return 1;
}

void CString::Clear()
{
    if (m_text)
        m_text[0] = 0;
}

int CString::FormatArgs(const char* format, const SFormatArg* args, size_t count)
{
    if (!m_text || !format)
        return 0;
    return ::FormatArgs(m_text, size_t(m_capacity), format, args, count);
}

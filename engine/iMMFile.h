#pragma once
// Files read or written through a memory view of the whole file.
#include "platform/MappedView.h"
#include "platform/NativeFile.h"

#include <cstdint>

class CFile;

class iMMFile {
public:
    iMMFile();
    virtual ~iMMFile();
    iMMFile(const iMMFile&) = delete;
    iMMFile& operator=(const iMMFile&) = delete;

    // Opens `name` in the program folder and maps it. A non-zero size is the
    // size the mapping (and so the file) is to have; 0 maps the file as it is.
    int Open(const char* name, uint32_t sizeHigh, uint32_t sizeLow);
    int Close();
    int IsOpen() const { return m_view.Data() != nullptr; }
    // Writes the whole view to another open file; fails when a write stalls.
    int WriteTo(CFile& file);

    void* GetView() const { return m_view.Data(); }
    uint32_t GetSizeLow() const { return m_sizeLow; }
    uint32_t GetSizeHigh() const { return m_sizeHigh; }

protected:
    enum Access : uint32_t { kAccessRead = 1, kAccessWrite = 2 };
    enum Share : uint32_t { kShareNone = 0, kShareRead = 1 };
    enum Disposition : uint32_t { kOpenAlways, kOpenExisting, kCreateAlways };
    enum Protection : uint32_t { kPageReadOnly, kPageReadWrite };
    enum ViewAccess : uint32_t { kMapRead, kMapWrite };

    // What the constructors choose; nothing else changes them.
    uint32_t m_desiredAccess;
    uint32_t m_shareMode;
    uint32_t m_creationDisposition;
    uint32_t m_pageProtection;
    uint32_t m_maxSizeHigh = 0;
    uint32_t m_maxSizeLow = 0;
    uint32_t m_viewAccess;

private:
    uint32_t m_sizeLow = 0;
    uint32_t m_sizeHigh = 0;
    plat::NativeFile m_file;
    plat::MappedView m_view;
};

class iReadFile : public iMMFile {
public:
    iReadFile();
    int Open(const char* name) { return iMMFile::Open(name, 0, 0); }
};

class iWriteFile : public iMMFile {
public:
    iWriteFile();
    int Open(const char* name, uint32_t sizeHigh, uint32_t sizeLow) { return iMMFile::Open(name, sizeHigh, sizeLow); }
};

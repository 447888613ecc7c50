#pragma once
// Libraries damaged where the file's layout stays sound, so that they pass
// the check before loading and then end the process inside the system
// loader: the symbol hash table's mask count made 3 (the loader asserts it
// is a power of two, writes "Inconsistency detected by ld.so" and exits with
// 127), or the first segment's type spoilt (the loader crashes).
#include "tools/datakit/Lw2Writer.h"

#include <elf.h>

#include <cstring>

namespace testsupport {

enum class LibraryDamage { kHashTable, kSegmentType };

// `library` damaged in place; false when it has no table to damage.
inline bool DamageLibrary(datakit::Bytes& library, LibraryDamage damage)
{
    Elf64_Ehdr header;
    if (library.size() < sizeof header)
        return false;
    std::memcpy(&header, library.data(), sizeof header);
    auto segment = [&](int i) {
        Elf64_Phdr p;
        std::memcpy(&p, library.data() + header.e_phoff + size_t(i) * sizeof p, sizeof p);
        return p;
    };
    if (damage == LibraryDamage::kSegmentType) {
        library[header.e_phoff] = 0xFF;
        return true;
    }
    // The file offset of an address, through the loaded segments.
    auto offsetOf = [&](uint64_t address) -> uint64_t {
        for (int i = 0; i < header.e_phnum; ++i) {
            Elf64_Phdr p = segment(i);
            if (p.p_type == PT_LOAD && address >= p.p_vaddr && address < p.p_vaddr + p.p_filesz)
                return address - p.p_vaddr + p.p_offset;
        }
        return 0;
    };
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr p = segment(i);
        if (p.p_type != PT_DYNAMIC)
            continue;
        for (uint64_t at = p.p_offset; at + sizeof(Elf64_Dyn) <= p.p_offset + p.p_filesz; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, library.data() + at, sizeof entry);
            if (entry.d_tag != DT_GNU_HASH)
                continue;
            uint64_t table = offsetOf(entry.d_un.d_ptr);
            if (table == 0 || table + 12 > library.size())
                return false;
            const uint32_t three = 3;
            std::memcpy(library.data() + table + 8, &three, sizeof three); // the mask count
            return true;
        }
    }
    return false;
}

} // namespace testsupport

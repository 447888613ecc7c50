#pragma once
// A memory view of a whole open file.
#include <cstddef>

namespace plat {

class NativeFile;

class MappedView {
public:
    MappedView() = default;
    ~MappedView() { Unmap(); }
    MappedView(const MappedView&) = delete;
    MappedView& operator=(const MappedView&) = delete;

    // Maps the first `size` bytes of `file`; a writable view first grows the
    // file to `size` when it is shorter. A size of 0 cannot be mapped.
    bool Map(NativeFile& file, size_t size, bool writable);
    void Unmap();
    void* Data() const { return m_data; }
    size_t Size() const { return m_size; }

private:
    void* m_data = nullptr;
    size_t m_size = 0;
};

} // namespace plat

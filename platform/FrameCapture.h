#pragma once
// The frames a run shows, written one PNG file each into a folder
// (frame0000.png, frame0001.png, ...), for tests that compare what was shown.
#include "platform/image/PixelSurface.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace plat {

class FrameCapture {
public:
    // Starts numbering from 0 into `folder`, which must exist, writing the
    // frames SetCapturedFrames chose.
    void Start(const std::string& folder);
    bool Active() const { return !m_folder.empty(); }
    // Writes the next frame. A frame equal to the one before it gets the
    // same file without being encoded again: runs spend most frames waiting
    // on an unchanged screen, and encoding is what a capture costs.
    bool Write(const PixelSurface& frame);
    int Written() const { return m_next; }

private:
    std::string m_folder;
    std::set<int> m_selected;
    int m_next = 0;
    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format;
    std::vector<uint16_t> m_pixels; // the last frame written, row after row
    std::vector<uint8_t> m_png;     // and its file
};

// The frames the captures started after this write (empty: every one), so
// that a long scripted run keeps just the few it is checked by; the others
// are counted and skipped.
void SetCapturedFrames(std::set<int> frames);

} // namespace plat

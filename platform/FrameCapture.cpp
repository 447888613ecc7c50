/*
 * Numbers the frames it is given and writes the selected ones as PNG files. It keeps the pixels
 * and encoded bytes of the last frame encoded, so an identical frame reuses those bytes. Start
 * must come first with a folder name, since an empty one leaves the capture inactive.
 */
#include "platform/FrameCapture.h"

#include "platform/image/PngWriter.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace plat {

namespace {

std::set<int> s_capturedFrames;

} // namespace

void SetCapturedFrames(std::set<int> frames) { s_capturedFrames = std::move(frames); }

void FrameCapture::Start(const std::string& folder)
{
    m_folder = folder;
    m_selected = s_capturedFrames;
    if (!m_folder.empty() && m_folder.back() != '/')
        m_folder += '/';
    m_next = 0;
    m_pixels.clear();
    m_png.clear();
}

bool FrameCapture::Write(const PixelSurface& frame)
{
    if (!Active() || frame.IsLost())
        return false;
    if (!m_selected.empty() && !m_selected.count(m_next)) {
        // A skipped frame still uses up its number: with just 5 selected, frames 0 to 4 pass
        // uncompared and the sixth becomes frame0005.png.
        ++m_next;
        return true;
    }
    const int w = frame.Width();
    const int h = frame.Height();
    bool same = !m_png.empty() && w == m_width && h == m_height && frame.Format() == m_format;
    for (int y = 0; same && y < h; ++y)
        same = std::memcmp(frame.Row(y), &m_pixels[size_t(y) * size_t(w)], size_t(w) * sizeof(uint16_t)) == 0;
    if (!same) {
        if (!EncodePng(frame, m_png)) {
            // An empty m_png marks the kept pixels as unusable, so the next selected frame is
            // encoded afresh.
            m_png.clear();
            return false;
        }
        m_width = w;
        m_height = h;
        m_format = frame.Format();
        m_pixels.resize(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(&m_pixels[size_t(y) * size_t(w)], frame.Row(y), size_t(w) * sizeof(uint16_t));
    }
    char name[32];
    // The number advances before the file is opened, so a failed write leaves a gap and later
    // frames keep their numbers.
    std::snprintf(name, sizeof name, "frame%04d.png", m_next++);
    // A new file of a folder given to the capture: nothing older to keep
    // safe, so a plain write (no temporary, no flush to the disk).
    std::FILE* f = std::fopen((m_folder + name).c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(m_png.data(), 1, m_png.size(), f) == m_png.size();
    return std::fclose(f) == 0 && ok;
}

} // namespace plat

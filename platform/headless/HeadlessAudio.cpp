#include "platform/headless/HeadlessAudio.h"

namespace plat::headless {
namespace {

// A jump of the clock further than this is not rendered in full: the voices
// have long ended or wrapped by then, and a test that sets the clock far
// ahead should not mix minutes of sound.
constexpr uint32_t kMaxCatchUpMs = 10000;

} // namespace

HeadlessAudio::HeadlessAudio(HeadlessSystem& clock) : m_clock(clock), m_lastTicks(clock.GetTicks())
{
    m_mixer.SetRecording(true);
}

void HeadlessAudio::StartCapture()
{
    Sync();
    m_capturing = true;
    m_capture.clear();
}

std::vector<int16_t> HeadlessAudio::TakeCapture()
{
    Sync();
    m_capturing = false;
    return std::move(m_capture);
}

void HeadlessAudio::Sync()
{
    uint32_t now = m_clock.GetTicks();
    uint32_t elapsed = now - m_lastTicks;
    m_lastTicks = now;
    if (elapsed > kMaxCatchUpMs) {
        // Also a clock set backwards: start again from here.
        elapsed = elapsed > 0x80000000u ? 0 : kMaxCatchUpMs;
    }
    size_t frames = FramesFor(elapsed);
    if (frames == 0)
        return;
    // Mixed only when it is kept: otherwise the voices just move on.
    if (!m_capturing) {
        m_mixer.Advance(frames);
        return;
    }
    size_t at = m_capture.size();
    m_capture.resize(at + 2 * frames);
    m_mixer.Render(m_capture.data() + at, frames);
}

} // namespace plat::headless

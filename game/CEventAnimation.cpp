/*
 * Plays one scripted animation: a loop over the picture records runs each command to its end, and
 * the waits inside a command go through Pass, which pumps window events and feeds the caption,
 * music and sound tracks. Timing hangs on m_animStart. A group's start tick is derived from it, so
 * a group reached late skips frames instead of delaying the rest. LoadData must succeed before
 * Play, since it resets the cursors and runs the set-up groups; Play goes on from the cursor it
 * leaves.
 */
#include "game/CEventAnimation.h"

#include "engine/CDisplayManager.h"
#include "engine/LW2.h"
#include "game/CSoundManager.h"
#include "game/EventPicture.h"
#include "platform/Driver.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "ui/MessageMacros.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Unsigned, hence the casts to a signed type where a time that may be negative is divided by it.
constexpr uint32_t kFrame = CEventBackEffect::kFrameTime;
// Rectangles from the data larger than this either way draw nothing: no
// command needs more than a few screens.
constexpr int64_t kMaxExtent = 2048;
constexpr int kLastTransition = 21;
constexpr size_t kCaptionLimit = 1024;

// The smallest record of each opcode that holds all its operands.
constexpr size_t kGroupSize[15] = {0, 12, 8, 8, 28, 44, 44, 72, 72, 48, 48, 44, 44, 16, 8};
// The caption's text starts at this byte, so a usable text record is at least one byte longer.
constexpr size_t kTextHeader = 24;
constexpr size_t kMusicSize = 8;
constexpr size_t kSoundSize = 10;

RECT RectAt(const CEventAnimRecord& r, size_t at)
{
    return RECT{r.S32(at), r.S32(at + 4), r.S32(at + 8), r.S32(at + 12)};
}

bool IsDrawable(const RECT& r)
{
    // In 64 bits, because the sides come from the data and their difference can overflow 32 bits,
    // as with left -1 and right 2147483647.
    const int64_t w = int64_t(r.right) - r.left, h = int64_t(r.bottom) - r.top;
    return w > 0 && h > 0 && w <= kMaxExtent && h <= kMaxExtent;
}

// Subtracts in 32 bits, so the rectangle must have passed IsDrawable first.
SIZE SizeOf(const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; }

// a + (b - a) × w / n, for each side.
RECT Between(const RECT& a, const RECT& b, int w, int n)
{
    // Widened before the product; from 100 to 200 at w 3 of n 4 gives 175. n must not be 0, and at
    // w = n the result is exactly b.
    auto at = [&](int32_t x, int32_t y) { return int32_t(x + (int64_t(y) - x) * w / n); };
    return RECT{at(a.left, b.left), at(a.top, b.top), at(a.right, b.right), at(a.bottom, b.bottom)};
}

// A surface of the rectangle's size, for a picture of the data; null when
// the rectangle is not drawable.
std::unique_ptr<CSurface> MakeSurface(const RECT& r)
{
    if (!IsDrawable(r))
        return nullptr;
    auto s = std::make_unique<CSurface>();
    s->SetForceSystemMemory(1);
    if (!s->Create(SizeOf(r)) || !s->GetSurface())
        return nullptr;
    return s;
}

// Part of a slot's picture stretched over a whole surface.
bool StretchSlot(const CBitmap& slot, const RECT& source, CSurfaceBase& to)
{
    if (slot.IsEmpty() || !IsDrawable(source) || !to.GetSurface())
        return false;
    return plat::StretchDib(*to.GetSurface(), RECT{0, 0, to.GetWidth(), to.GetHeight()}, *slot.GetImage(), source);
}

} // namespace

CEventAnimation::CEventAnimation() = default;

CEventAnimation::~CEventAnimation() { Unload(); }

// A missing entry or a short read leaves the bytes empty, and LoadData then returns 0. The
// animation loaded before is gone in that case too.
int CEventAnimation::Load(CSurfaceSprite* target, int animation)
{
    LW2 archive;
    std::vector<uint8_t> data;
    if (archive.Open(kArchive) && archive.HasEntry(animation)) {
        data.resize(archive.GetEntrySize(animation));
        if (data.empty() || archive.ReadEntry(animation, data.data()) != data.size())
            data.clear();
    }
    return LoadData(target, std::move(data));
}

int CEventAnimation::LoadData(CSurfaceSprite* target, std::vector<uint8_t> data)
{
    // Puts the cursors back to 0, where the set-up loop below starts.
    Unload();
    if (!m_data.Parse(std::move(data)))
        return 0;
    m_target = target;
    m_text = std::make_unique<CTextAnimeSprite>();
    // Without a caption layer the animation still plays: the text track keeps its timing and skips
    // the drawing.
    if (!m_text->Init(kTextOrder))
        m_text.reset();
    // The set-up groups need a clock as well. Their start frames are negative, so Begin finds them
    // already due and does not wait.
    m_animStart = plat::GetTicks();
    // The set-up groups: colours and pictures before the first frame.
    while (m_cursor[CEventAnimData::kPictureTrack] < m_data.GetCount(CEventAnimData::kPictureTrack)) {
        const CEventAnimRecord g = m_data.GetRecord(CEventAnimData::kPictureTrack, m_cursor[0]);
        // The cursor stays on this first timed group, where Play begins.
        if (g.S16(4) >= 0)
            break;
        RunGroup(g);
        ++m_cursor[CEventAnimData::kPictureTrack];
    }
    return 1;
}

void CEventAnimation::Play()
{
    if (!m_target || !m_data.IsLoaded())
        return;
    // Restarts the clock, so that time spent between loading and playing does not count as
    // animation time.
    m_animStart = plat::GetTicks();
    m_pauseTick = 0;
    // Lets the side tracks run at frame 0 even if they already ran at a frame 0 during the set-up.
    m_sideTracksRun = false;
    int& cursor = m_cursor[CEventAnimData::kPictureTrack];
    for (; cursor < m_data.GetCount(CEventAnimData::kPictureTrack) && IsRunning(); ++cursor)
        RunGroup(m_data.GetRecord(CEventAnimData::kPictureTrack, cursor));
    if (IsRunning())
        RunToEnd();
}

void CEventAnimation::Unload()
{
    m_slots[0].Release();
    m_slots[1].Release();
    m_data.Clear();
    for (int& c : m_cursor)
        c = 0;
    if (m_text)
        m_text->Release();
    m_text.reset();
    m_textShown = m_textOut = m_textDone = 0;
    m_target = nullptr;
}

int CEventAnimation::CurrentFrame() const
{
    const int32_t elapsed = int32_t(plat::GetTicks() - m_animStart);
    // Rounds down on both sides of the start: 70 ms is frame 2, -1 ms is frame -1 and -34 ms is
    // frame -2. Plain division would make -1 ms frame 0.
    return elapsed >= 0 ? int(elapsed / int32_t(kFrame)) : -int((-int64_t(elapsed) + kFrame - 1) / kFrame);
}

// The three clocks move together; if one stayed behind, the group or the caption would jump ahead
// by the time the display was away.
void CEventAnimation::MoveTicks(uint32_t by)
{
    m_animStart += by;
    m_startTick += by;
    m_phaseStart += by;
}

int CEventAnimation::PumpAnimationEvents() { return PumpEvents(); }

int CEventAnimation::Pass()
{
    // Loops while the display is away, still pumping events so that a quit is noticed.
    for (;;) {
        if (!IsRunning() || !PumpAnimationEvents())
            return 0;
        uint32_t away = 0;
        if (WaitWhileAway(&away))
            continue;
        // Must come before the side tracks run, or they would see a frame that counts the time
        // away.
        MoveTicks(away);
        break;
    }
    RunSideTracks();
    return 1;
}

void CEventAnimation::RunSideTracks()
{
    // One record of each track a frame: records that share a frame follow
    // one another a frame apart, however many passes a frame has.
    const int f = CurrentFrame();
    // The flag covers the first call, when m_lastTrackFrame holds nothing useful. If the clock
    // jumps from frame 5 to 9, each track still gets one turn, not four.
    if (m_sideTracksRun && f == m_lastTrackFrame)
        return;
    m_sideTracksRun = true;
    m_lastTrackFrame = f;
    RunTextTrack(f);
    RunMusicTrack(f);
    RunSoundTrack(f);
}

int CEventAnimation::ShowFrame()
{
    // Before the display update, so that this step is part of the frame shown.
    AnimateText();
    g_displayManager.UpdateFrame();
    g_viewManager.DispatchInput();
    if (CheckSkip())
        return 0;
    return IsRunning();
}

int CEventAnimation::Begin()
{
    // Counted from the planned start, not from now. A group due at frame 30 but reached 1100 ms
    // into the animation starts at 990 ms, so its first NextFrame gives 3, unless the group is
    // shorter.
    m_startTick = m_animStart + uint32_t(int64_t(m_groupStart) * kFrame);
    m_pauseTick = 0;
    for (;;) {
        if (!Pass())
            return 0;
        const int f = CurrentFrame();
        if (f >= m_groupStart)
            return 1;
        const uint32_t next = m_animStart + uint32_t(int64_t(f + 1) * kFrame);
        plat::Sleep(next - plat::GetTicks());
        if (!ShowFrame())
            return 0;
    }
}

int CEventAnimation::WaitFrames(int n)
{
    // Measured from the group's start rather than from the last call, so time spent drawing
    // shortens the wait instead of adding to it.
    const uint32_t wanted = uint32_t(std::max(n, 0)) * kFrame;
    for (;;) {
        if (!Pass())
            return 0;
        const uint32_t elapsed = plat::GetTicks() - m_startTick;
        if (elapsed >= wanted)
            break;
        // At most one frame at a time, so that Pass can run the side tracks at each frame of a
        // long wait: with 330 ms wanted and 100 gone it sleeps 33, not 230.
        plat::Sleep(std::min(wanted - elapsed, kFrame));
    }
    // The caption moves only here, once per call, so a caller that wants it to move smoothly must
    // wait frame by frame. A wait already over still shows a frame.
    return ShowFrame();
}

void CEventAnimation::PlayMusic(int track) { g_soundManager.PlayMusic(track, 0, 1); }

void CEventAnimation::RunToEnd() {}

int CEventAnimation::MusicLeft() const
{
    return m_cursor[CEventAnimData::kMusicTrack] < m_data.GetCount(CEventAnimData::kMusicTrack);
}

// For use only while MusicLeft holds; RunMusicTrack checks the count before calling.
CEventAnimRecord CEventAnimation::MusicRecord() const
{
    return m_data.GetRecord(CEventAnimData::kMusicTrack, m_cursor[CEventAnimData::kMusicTrack]);
}

// The picture track -------------------------------------------------------

void CEventAnimation::RunGroup(const CEventAnimRecord& g)
{
    const int opcode = g.U16(2);
    // The range test must come first, as the opcode indexes kGroupSize. A group that fails either
    // test is skipped without a wait.
    if (opcode < 1 || opcode > kWait || !g.Holds(kGroupSize[opcode]))
        return;
    m_groupStart = g.S16(4);
    // The group lasts from its start frame to its end frame, both counted.
    const int n = std::max(int(g.S16(6)) - m_groupStart + 1, 1);
    switch (opcode) {
    // The colour and the two loads never call Begin, so they happen as soon as they are reached,
    // whatever their start frame.
    case kFillColour: m_fillColour = g.U32(8); break;
    case kLoadPicture0:
    case kLoadPicture1: {
        // The picture's number stands where other groups keep the end frame.
        const SEventPictureRef ref = GetEventPictureRef(g.U16(6));
        // With no picture for the number, the slot keeps what it had.
        if (!ref.archive.empty()) {
            CBitmap& slot = m_slots[opcode - kLoadPicture0];
            slot.Release();
            slot.LoadBitmapEntry(ref.archive.c_str(), ref.entry);
        }
        break;
    }
    case kFill: DrawFill(g, n); break;
    case kPicture0:
    case kPicture1: DrawPicture(g, opcode - kPicture0, n); break;
    case kPanZoom0:
    case kPanZoom1: DrawPanZoom(g, opcode - kPanZoom0, n); break;
    case kWave0:
    case kWave1: DrawWave(g, opcode - kWave0, n); break;
    case kScroll0:
    case kScroll1: DrawScroll(g, opcode - kScroll0, n); break;
    case kSweep: DrawSweep(g, n); break;
    case kWait:
        // Frame by frame, so that the captions go on moving meanwhile.
        if (Begin())
            for (int f = 0; f < n;) {
                f = NextFrame(f, n);
                if (!WaitFrames(f))
                    break;
            }
        break;
    default: break;
    }
}

void CEventAnimation::DrawFill(const CEventAnimRecord& g, int n)
{
    const RECT dest = RectAt(g, 12);
    // SetSource keeps only the pointer, so this surface has to live until PlayNumbered returns.
    std::unique_ptr<CSurface> fill = MakeSurface(dest);
    if (!fill || !m_target)
        return;
    fill->FillRect(nullptr, fill->MakePixel(m_fillColour));
    SetTarget(m_target);
    SetSource(fill.get());
    // After SetSource, which resets the effect's rectangle to the source's size at the origin.
    SetRect(dest);
    // Compared unsigned, so that a huge number cannot turn negative. Numbers above 21 become 22,
    // for which NumberedTransition gives kind 0, a plain copy.
    PlayNumbered(int(std::min<uint32_t>(g.U32(8), kLastTransition + 1)), n);
}

void CEventAnimation::DrawPicture(const CEventAnimRecord& g, int slot, int n)
{
    const RECT dest = RectAt(g, 28);
    std::unique_ptr<CSurface> part = MakeSurface(dest);
    // Stretched once to the destination's size, so the transition's frames only copy pixels.
    if (!part || !m_target || !StretchSlot(m_slots[slot], RectAt(g, 12), *part))
        return;
    SetTarget(m_target);
    SetSource(part.get());
    SetRect(dest);
    PlayNumbered(int(std::min<uint32_t>(g.U32(8), kLastTransition + 1)), n);
}

void CEventAnimation::DrawPanZoom(const CEventAnimRecord& g, int slot, int n)
{
    const RECT s0 = RectAt(g, 8), d0 = RectAt(g, 24), s1 = RectAt(g, 40), d1 = RectAt(g, 56);
    const CBitmap& picture = m_slots[slot];
    plat::PixelSurface* t = m_target ? m_target->GetPixels() : nullptr;
    if (!t || picture.IsEmpty() || !IsDrawable(s0) || !IsDrawable(d0) || !IsDrawable(s1) || !IsDrawable(d1))
        return;
    const int start = g.S16(4), end = g.S16(6);
    if (!Begin())
        return;
    const uint32_t fill = m_target->MakePixel(m_fillColour);
    // Clears the rectangle drawn last before stretching the new one, so a picture that moves or
    // shrinks leaves fill colour behind and not its old edges.
    auto draw = [&](const RECT& clear, const RECT& s, const RECT& d) {
        plat::FillRect(*t, &clear, fill);
        if (IsDrawable(s) && IsDrawable(d))
            plat::StretchDib(*t, d, *picture.GetImage(), s);
        m_target->Invalidate();
    };
    // A group of one frame, or one whose time has already run out, goes straight to its end
    // position.
    if (start >= end || plat::GetTicks() - m_startTick >= uint32_t(n) * kFrame) {
        draw(d0, s1, d1);
        return;
    }
    RECT previous = d0;
    for (int w = 0;;) {
        w = NextFrame(w, n);
        const RECT d = Between(d0, d1, w, n);
        draw(previous, Between(s0, s1, w, n), d);
        previous = d;
        // The step w = n is drawn before the loop ends, so the picture rests exactly on s1 and d1.
        if (!WaitFrames(w) || w >= n)
            break;
    }
}

void CEventAnimation::DrawWave(const CEventAnimRecord& g, int slot, int n)
{
    const RECT dest = RectAt(g, 32);
    const int period = g.S16(14);
    std::unique_ptr<CSurface> part = MakeSurface(dest);
    plat::PixelSurface* t = m_target ? m_target->GetPixels() : nullptr;
    // A period of 0 would divide by zero below.
    if (!t || !part || period <= 0 || !StretchSlot(m_slots[slot], RectAt(g, 16), *part))
        return;
    const plat::PixelSurface& p = *part->GetSurface();
    const int w = p.Width(), h = p.Height();
    const int amplitude = g.S16(12) % w;
    const double twoPi = 6.283185307179586;
    if (!Begin())
        return;
    std::vector<uint16_t> line(static_cast<size_t>(w));
    for (int f = 0;;) {
        for (int y = 0; y < h; ++y) {
            const int ty = dest.top + y;
            if (ty < 0 || ty >= t->Height())
                continue;
            const int phase = int((int64_t(f % period) + y) % period);
            int shift = int(std::lround(amplitude * std::cos(twoPi * phase / period))) % w;
            // Makes a shift to the left the equal shift to the right: -10 becomes w - 10, which
            // keeps both copies inside the line.
            if (shift < 0)
                shift += w;
            // The line moved right by `shift`, what leaves on the right
            // coming back on the left.
            const uint16_t* in = p.Row(y);
            std::memcpy(line.data() + shift, in, size_t(w - shift) * 2);
            std::memcpy(line.data(), in + (w - shift), size_t(shift) * 2);
            // Clips the line to the target's width; the offset into it moves along with x0.
            const int x0 = std::max<int>(dest.left, 0), x1 = std::min<int>(dest.right, t->Width());
            if (x0 < x1)
                std::memcpy(t->Row(ty) + x0, line.data() + (x0 - dest.left), size_t(x1 - x0) * 2);
        }
        m_target->Invalidate();
        if (f >= n)
            break;
        f = NextFrame(f, n);
        if (!WaitFrames(f))
            break;
    }
}

void CEventAnimation::DrawScroll(const CEventAnimRecord& g, int slot, int n)
{
    const int direction = g.U16(8), size = g.U16(10);
    const RECT dest = RectAt(g, 28);
    if (direction > 3 || !IsDrawable(dest) || !m_target)
        return;
    // `size` is the strip's length along the scroll. For directions 0 and 1, size 600 and a 400 x
    // 300 destination give a 400 x 600 strip, and DrawPush, which moves by the source's own
    // extent, scrolls it through.
    const RECT stripArea = direction < 2 ? RECT{0, 0, dest.right - dest.left, size}
                                         : RECT{0, 0, size, dest.bottom - dest.top};
    std::unique_ptr<CSurface> strip = MakeSurface(stripArea);
    if (!strip || !StretchSlot(m_slots[slot], RectAt(g, 12), *strip))
        return;
    SetTarget(m_target);
    SetSource(strip.get());
    SetRect(dest);
    PlayFor(kEffectPush, direction, n);
}

void CEventAnimation::DrawSweep(const CEventAnimRecord& g, int n)
{
    // The wait has to happen here, because PlaySweep draws its picture before it calls Begin
    // itself. That second Begin finds the frame reached and sets the same start tick.
    if (!m_target || !Begin())
        return;
    SetTarget(m_target);
    PlaySweep(SSweepParams{g.U16(14), g.U16(8), g.U16(10), g.U16(12)}, n);
}

// The side tracks -----------------------------------------------------------

void CEventAnimation::RunTextTrack(int f)
{
    int& cursor = m_cursor[CEventAnimData::kTextTrack];
    if (cursor >= m_data.GetCount(CEventAnimData::kTextTrack))
        return;
    const CEventAnimRecord t = m_data.GetRecord(CEventAnimData::kTextTrack, cursor);
    if (!t.Holds(kTextHeader + 1)) {
        ++cursor;
        return;
    }
    const int show = t.S16(4), end = t.S16(6), outFrames = t.U16(20);
    // Clears the caption's state along with moving the cursor, since the three flags describe the
    // current record only.
    if (f > end) {
        if (m_text)
            m_text->SetLayerVisible(0);
        m_textShown = m_textOut = m_textDone = 0;
        ++cursor;
        return;
    }
    // With show 10, end 100 and 20 out frames, the caption can appear from frame 10 to 80; its way
    // out starts at frame 81.
    if (f >= show && f <= end - outFrames && !m_textShown) {
        // The text ends at its zero byte or at the record's end.
        const char* text = reinterpret_cast<const char*>(t.Data() + kTextHeader);
        std::string raw(text, strnlen(text, t.Size() - kTextHeader));
        char expanded[kCaptionLimit];
        ExpandMessageMacros(expanded, sizeof expanded, raw.c_str(), nullptr);
        if (m_text) {
            m_text->SetOffset(0, 0);
            m_text->SetText(expanded, POINT{t.U16(8), t.U16(10)}, t.U16(12));
            m_text->SetLayerVisible(1);
        }
        m_textShown = 1;
        m_textDone = 0;
        // From the planned frame, so a caption shown late joins its effect partway.
        m_phaseStart = m_animStart + uint32_t(int64_t(show) * kFrame);
        return;
    }
    // Also set for a caption that was never shown; AnimateText ignores it then.
    if (f > end - outFrames && !m_textOut) {
        if (m_text)
            m_text->ClearWork();
        m_textOut = 1;
        m_phaseStart = m_animStart + uint32_t((int64_t(end) - outFrames) * kFrame);
    }
}

void CEventAnimation::AnimateText()
{
    const int cursor = m_cursor[CEventAnimData::kTextTrack];
    if (!m_text || !m_textShown || cursor >= m_data.GetCount(CEventAnimData::kTextTrack))
        return;
    const CEventAnimRecord t = m_data.GetRecord(CEventAnimData::kTextTrack, cursor);
    const int32_t since = int32_t(plat::GetTicks() - m_phaseStart);
    // A phase that has not begun yet counts as step 0.
    int b = since > 0 ? int(since / int32_t(kFrame)) : 0;
    const int in = !m_textOut;
    const int effect = in ? t.U16(14) : t.U16(18);
    const int d = in ? t.U16(16) : t.U16(20);
    if (in) {
        if (m_textDone)
            return;
        // Draws the final step once, then m_textDone stops further work until the way out begins.
        if (b >= d) {
            b = d;
            m_textDone = 1;
        }
    } else if (b >= d) {
        m_text->SetLayerVisible(0);
        m_text->SetOffset(0, 0);
        return;
    }
    switch (effect) {
    case 1:
    case 2:
    case 3:
    case 4: m_text->Slide(effect, b, d, in); break;
    case 5:
    case 21: m_text->Dissolve(b, d, in); break;
    case 13:
    case 14:
    case 15:
    case 16: m_text->Wipe(effect, b, d, in); break;
    default:
        // Shown whole from the start; gone when its out phase begins.
        if (!in)
            m_text->SetLayerVisible(0);
        break;
    }
}

void CEventAnimation::RunMusicTrack(int f)
{
    int& cursor = m_cursor[CEventAnimData::kMusicTrack];
    if (cursor >= m_data.GetCount(CEventAnimData::kMusicTrack))
        return;
    const CEventAnimRecord m = MusicRecord();
    // A record too short for its operands is not waited for: it is passed over at once, so it
    // cannot block the track.
    if (m.Holds(kMusicSize) && f < m.S16(4))
        return;
    ++cursor;
    if (!m.Holds(kMusicSize))
        return;
    const int value = m.S16(6);
    switch (m.U16(2)) {
    // The operand counts frames: 30 becomes 990 ms, and a negative one means 0.
    case kMusicStop: g_soundManager.StopMusic(std::max(value, 0) * int(kFrame)); break;
    case kMusicPlay: PlayMusic(value); break;
    case kMusicPause: g_soundManager.PauseMusic(); break;
    case kMusicResume: g_soundManager.ResumeMusic(); break;
    default: break;
    }
}

void CEventAnimation::RunSoundTrack(int f)
{
    int& cursor = m_cursor[CEventAnimData::kSoundTrack];
    if (cursor >= m_data.GetCount(CEventAnimData::kSoundTrack))
        return;
    const CEventAnimRecord s = m_data.GetRecord(CEventAnimData::kSoundTrack, cursor);
    if (s.Holds(kSoundSize) && f < s.S16(4))
        return;
    ++cursor;
    if (!s.Holds(kSoundSize))
        return;
    // The first operand is the sound for kSoundPlay but a number of frames for kSoundStop, which
    // takes its sound from the second.
    const int a = s.S16(6), b = s.S16(8);
    switch (s.U16(2)) {
    case kSoundStopAll: g_soundManager.StopAllSounds(); break;
    case kSoundStop: g_soundManager.StopSound(b, std::max(a, 0) * int(kFrame)); break;
    case kSoundPlay: g_soundManager.PlaySound(a, 2, 1); break;
    default: break;
    }
}

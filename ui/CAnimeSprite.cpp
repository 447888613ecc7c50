/*
 * Steps a position through a list of frame numbers and shows the matching band of one tall
 * picture. Tick counts display frames and, when enough have passed, moves the position on and lets
 * the stop position, the loop or the end of the list decide the mode. ShowCurrentFrame then turns
 * the position into a band, doing nothing without a sequence or a picture. ResetAnimation drops
 * the sequence but keeps the picture, so frames are set after it.
 */
#include "ui/CAnimeSprite.h"

#include "ui/FigureTables.h"

CAnimeSprite::~CAnimeSprite() { Release(); }

int CAnimeSprite::Show(const RECT& rect, uint32_t layer)
{
    // Without a picture the source is set when one arrives.
    return CModelFlatSprite::Show(rect, layer, m_picture ? &GetSourceRect() : nullptr);
}

void CAnimeSprite::Release()
{
    m_sequence.clear();
    m_length = 0;
    Hide();
    if (m_picture) {
        m_picture->Release();
        m_picture.reset();
    }
}

void CAnimeSprite::ResetAnimation()
{
    m_mode = kAnimePlayOnce;
    m_tick = 0;
    m_position = 0;
    m_length = 0;
    m_sequence.clear();
    m_framesInStrip = 1;
    m_ticksPerFrame = 1;
    m_stopPosition = kNoStop;
}

void CAnimeSprite::SetFrames(const uint32_t* frames, int length)
{
    // The length is settled first because the copy relies on it: null frames or a length below 1
    // give an empty range.
    m_length = length > 0 && frames ? length : 0;
    m_sequence.assign(frames, frames + m_length);
}

void CAnimeSprite::SetPicture(std::unique_ptr<CSurface> picture, int framesInStrip)
{
    if (m_picture && m_picture != picture)
        m_picture->Release();
    m_picture = std::move(picture);
    m_framesInStrip = m_picture ? framesInStrip : 1;
    if (m_picture)
        SetSourceRect(RECT{0, 0, m_picture->GetWidth(), m_picture->GetHeight() / (framesInStrip > 0 ? framesInStrip : 1)});
    Invalidate();
}

int CAnimeSprite::GetCurrentFrame() const
{
    if (m_position < 0 || m_position >= m_length)
        return -1;
    return int(m_sequence[size_t(m_position)]);
}

void CAnimeSprite::ShowCurrentFrame()
{
    int frame = GetCurrentFrame();
    if (frame >= 0)
        ShowStripFrame(uint32_t(frame));
}

void CAnimeSprite::ShowStripFrame(uint32_t frame)
{
    if (!m_picture || m_framesInStrip < 1)
        return;
    // A table or picture that disagrees with the strip shows its last frame,
    // never a band outside the picture.
    if (frame >= uint32_t(m_framesInStrip))
        frame = uint32_t(m_framesInStrip - 1);
    SetFrame(int(frame), m_framesInStrip);
}

void CAnimeSprite::Tick()
{
    if (m_mode == kAnimeStopped)
        return;
    if (++m_tick < m_ticksPerFrame)
        return;
    m_tick = 0;
    ++m_position;
    // Only an exact match stops here, so a stop position already passed is met again only after a
    // loop has wrapped.
    if (m_position == m_stopPosition) {
        m_mode = kAnimeStopped;
    } else if (m_position >= m_length) {
        if (m_mode == kAnimeLoop && m_length > 0) {
            m_position = 0;
            // The wrap bypasses the comparison above, so a stop at position 0 needs its own test.
            if (m_stopPosition == 0)
                m_mode = kAnimeStopped;
        } else {
            // Played once (or nothing to play): the last position, stopped.
            m_position = m_length > 0 ? m_length - 1 : 0;
            m_mode = kAnimeStopped;
        }
    }
    ShowCurrentFrame();
}

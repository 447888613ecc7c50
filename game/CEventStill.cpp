/*
 * Shows still pictures over the event screen and keeps them in a list. Each still has two surfaces
 * of the same size: the picture, drawn off screen, and the sprite, which starts wholly in its own
 * key colour and so is invisible when shown. Reveal() then brings the picture into the sprite, at
 * once or through an effect. The manager creates stills in AddStill(), owns them, and deletes them
 * in Clear().
 */
#include "game/CEventStill.h"

#include "game/CEventArt.h"

#include <memory>

namespace {

constexpr int kDisplayWidth = 640;
constexpr int kDisplayHeight = 480;
constexpr int kEdge = 16;
constexpr COLORREF kBlankColour = MakeColourRef(255, 0, 255);
// The sprite's starting colour for every kind but the blank; only its being
// the sprite's own key matters.
constexpr uint32_t kHiddenPixel = 0;
// Where the message-window frame takes its key colour from.
constexpr POINT kFrameKeyAt{40, 40};

} // namespace

int CEventStill::CreatePicture(const SEventStillParams& params)
{
    const CEventArt& art = GetEventArt();
    const int32_t value = params.value;
    switch (params.kind) {
    case kStillItemCard:
        if (value < 0 || value >= kItemCount || !m_picture.Create(kItemCardSize))
            return 0;
        m_picture.FillRect(nullptr, m_picture.MakePixel(0));
        art.DrawItemCard(&m_picture, value);
        return 1;
    case kStillPortrait: {
        if (value < 0 || value >= kPersonCount)
            return 0;
        std::unique_ptr<CSurface> bustUp(art.CreateBustUpSurface(value));
        CSurface frame;
        const int haveFrame = frame.LoadIndexedEntry("mainbox.tv4", 0, 0, 0);
        // Without a bust-up the frame alone is shown, at its own size.
        const SIZE size = bustUp ? bustUp->GetSize() : haveFrame ? frame.GetSize() : SIZE{0, 0};
        if (size.cx <= 0 || size.cy <= 0 || !m_picture.Create(size))
            return 0;
        m_picture.FillRect(nullptr, m_picture.MakePixel(0));
        if (bustUp)
            m_picture.Blit(bustUp.get(), nullptr, nullptr);
        // The frame goes over the bust-up, with the colour found at (40, 40) made transparent so
        // that the bust-up shows through it. If that pixel cannot be read, the frame is drawn
        // without a key.
        if (haveFrame) {
            const int32_t key = frame.ReadPixel(kFrameKeyAt, CSurfaceBase::kNoColour);
            if (key >= 0)
                frame.SetColourKey(uint32_t(key));
            m_picture.Blit(&frame, nullptr, nullptr);
        }
        return 1;
    }
    case kStillBlank: {
        if (!m_picture.Create(kBlankSize))
            return 0;
        m_picture.FillRect(nullptr, m_picture.MakePixel(kBlankColour));
        // The key is read back from the surface, so it is the pixel value actually stored there
        // for the colour.
        const int32_t key = m_picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
        if (key >= 0)
            m_picture.SetColourKey(uint32_t(key));
        return 1;
    }
    case kStillEventItem:
        if (value < 0)
            return 0;
        return m_picture.LoadBitmapEntry(kItemArchive, value, 0) ? 1 : 0;
    default:
        return 0;
    }
}

int CEventStill::Create(const SEventStillParams& params)
{
    // A still may be created again, so the old surfaces go first. Kind and value are kept even if
    // the picture fails, so FindStill() can still find it.
    Release();
    m_kind = params.kind;
    m_value = params.value;
    if (!CreatePicture(params)) {
        m_picture.Release();
        return 0;
    }
    if (!m_sprite.Create(m_picture.GetSize())) {
        m_picture.Release();
        return 0;
    }
    uint32_t fill = kHiddenPixel;
    if (m_kind == kStillBlank) {
        m_picture.GetColourKey(&fill);
        m_picture.ClearColourKey(); // copied whole, so the sprite keeps the key colour
    }
    m_sprite.FillRect(nullptr, fill);
    const int32_t key = m_sprite.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        m_sprite.SetColourKey(uint32_t(key));
    return 1;
}

void CEventStill::Reveal(const SBackEffectParams& effect)
{
    if (!m_picture.IsCreated() || !m_sprite.IsCreated())
        return;
    if (effect.speed == 4) {
        m_sprite.Blit(&m_picture, nullptr, nullptr);
        m_sprite.Invalidate();
    } else {
        CEventBackEffect player;
        player.SetTarget(&m_sprite);
        player.SetSource(&m_picture);
        player.Play(effect);
    }
    // The key was needed only to hide the unrevealed parts. Left on, it would punch holes wherever
    // the picture itself contains pixel 0. A blank keeps its key and so stays invisible.
    if (m_kind != kStillBlank) {
        m_sprite.ClearColourKey();
        m_sprite.Invalidate();
    }
}

void CEventStill::Show(POINT corner, uint32_t order)
{
    // An empty still has no area; shown, its empty rectangle would read as
    // the whole screen.
    if (!m_sprite.IsCreated())
        return;
    const SIZE size = m_sprite.GetSize();
    m_sprite.Show(RECT{corner.x, corner.y, corner.x + size.cx, corner.y + size.cy}, order, nullptr);
}

void CEventStill::Hide()
{
    m_sprite.Hide();
}

SIZE CEventStill::GetSize() const
{
    return m_picture.GetSize();
}

void CEventStill::Release()
{
    m_sprite.Hide();
    m_sprite.Release();
    m_picture.Release();
}

POINT GetStillPosition(const SEventStillParams& params, SIZE size)
{
    if (!params.anchored)
        return POINT{params.x, params.y};
    // Anchors run like a numeric keypad, 1 at the bottom left and 9 at the top right, and others
    // count as 5, the centre. For a 200 x 100 still, anchor 9 gives column 2 and row 2, so x is
    // 640 - 200 - 16 = 424 and y is 16.
    const int columns[3] = {kEdge, (kDisplayWidth - size.cx) / 2, kDisplayWidth - size.cx - kEdge};
    const int rows[3] = {kDisplayHeight - size.cy - kEdge, (kDisplayHeight - size.cy) / 2, kEdge};
    const int anchor = (params.anchor >= 1 && params.anchor <= 9) ? params.anchor : 5;
    return POINT{columns[(anchor - 1) % 3], rows[(anchor - 1) / 3]};
}

CEventStill* CEventStillManager::AddStill(const SEventStillParams& params, const SBackEffectParams& effect,
                                          uint32_t order)
{
    auto* still = new CEventStill;
    // The order matters: the position needs the size that Create() sets, and the sprite is shown
    // before Reveal() so that the effect plays on screen. A still that could not be created is
    // listed all the same, and Show() and Reveal() do nothing for it.
    still->Create(params);
    still->Show(GetStillPosition(params, still->GetSize()), order);
    still->Reveal(effect);
    AddTail(still);
    return still;
}

void CEventStillManager::Clear()
{
    // Takes the first link afresh each time, so no pointer into a deleted still is followed.
    while (CSimpleLink* link = GetFirst()) {
        Remove(link);
        auto* still = static_cast<CEventStill*>(link);
        still->Hide();
        still->Release();
        delete still;
    }
}

// Stills are added at the tail, so among duplicates the oldest is returned.
CEventStill* CEventStillManager::FindStill(int32_t kind, int32_t value) const
{
    for (CSimpleLink* link = GetFirst(); link; link = link->GetNext()) {
        auto* still = static_cast<CEventStill*>(link);
        if (still->GetKind() == kind && still->GetValue() == value)
            return still;
    }
    return nullptr;
}

int CEventStillManager::GetStillCount() const
{
    int n = 0;
    for (CSimpleLink* link = GetFirst(); link; link = link->GetNext())
        ++n;
    return n;
}

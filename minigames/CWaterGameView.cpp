/*
 * Runs a measuring puzzle with three buckets, where clicks pick one up and pour it into another. A
 * pouring changes the volumes at once, while the drawn level follows over the next frames through
 * the level sprite's Update. OnChildTrigger starts m_timer with each pouring, and OnFrame looks
 * for the solution only when it has run out, so the win waits for the water to settle. Demonstrate
 * replays set pourings through the same Pour and the same timer. The buckets belong to the view as
 * children, while the plates and the carried sprite are its own.
 */
#include "minigames/CWaterGameView.h"

#include "engine/CInputManager.h"
#include "engine/CRenderTarget.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CPerson.h"
#include "world/save/SSystemData.h"

#include <algorithm>
#include <cstdio>

namespace {

// Volumes in tenths, so 100 is ten measures; rect is the clickable area and plate the corner of
// the number plate.
struct SBucket {
    int start, capacity;
    RECT rect;
    POINT plate;
};
constexpr SBucket kBucket[CWaterGameView::kBuckets] = {
    {100, 100, {126, 190, 226, 290}, {129, 300}},
    {0, 70, {278, 206, 362, 290}, {273, 300}},
    {0, 30, {439, 235, 489, 290}, {417, 300}},
};
constexpr int kAdviser = 37;
constexpr int kLevelFrames = 20;
constexpr uint32_t kBucketOrder = 201;
constexpr uint32_t kPlateOrder = 2;
constexpr uint32_t kCarriedOrder = 401;
constexpr int kCarriedPicture = 27, kPlatePicture = 28;
// The goal can be reached in nine pourings, starting big into middle: 30/70/0, 30/40/30, 60/40/0,
// 60/10/30, 90/10/0, 90/0/10, 20/70/10, 20/50/30, 50/50/0. Finishing the adviser's longest
// demonstration takes ten and so does not count as quick.
constexpr int kQuickSolve = 10;

// The adviser's pourings; each demonstration shows the first 5, 7 or 9.
constexpr int kShownPours[9][2] = {{0, 2}, {2, 1}, {0, 2}, {2, 1}, {0, 2}, {2, 1}, {1, 0}, {2, 1}, {0, 2}};
struct SDemonstration {
    int before, pours, after;
};
// After 5 pourings the buckets hold 10/60/30, after 7 they hold 80/0/20, and after 9 they hold
// 50/20/30. From there one more pouring, small into middle, gives 50/50/0.
constexpr SDemonstration kDemonstration[3] = {{3505, 5, 3506}, {3507, 7, 3508}, {3509, 9, 3510}};
constexpr ProtagonistTable kSolvedWords = {-1, -1, -1, -1, 3511, 3512, 3513};

// Colours of the empty part and the water, at the left and right edges.
constexpr uint32_t kEmptyLeft = 0xFFC5CBB7, kEmptyRight = 0xFF62655B;
constexpr uint32_t kWaterLeft = 0xFFA2CEEA, kWaterRight = 0xFF516775;

} // namespace

// The picture is loaded twice: the sprite's own surface gets written on, and m_backdrop stays
// blank to wipe it with.
int CVolumeDisplay::Create(POINT at)
{
    if (!LoadBitmapEntry(kMiniGameArchive, kPlatePicture, 0) ||
        !m_backdrop.LoadBitmapEntry(kMiniGameArchive, kPlatePicture, 0))
        return 0;
    int32_t key = ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        SetColourKey(uint32_t(key));
    const SIZE size = GetSize();
    Show(RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, kPlateOrder, nullptr);
    return 1;
}

void CVolumeDisplay::Redraw(int volume, int capacity)
{
    // Wipes the old numbers before the new ones are written.
    Blit(&m_backdrop, nullptr, nullptr);
    char text[64];
    // The two numbers from one ring buffer: the first copied before the second.
    char first[24];
    std::snprintf(first, sizeof first, "%s", FormatFullWidthNumber(volume / 10));
    std::snprintf(text, sizeof text, "%4s / %4s", first, FormatFullWidthNumber(capacity / 10));
    WriteGameText(this, POINT{8, 4}, text, 0);
    Invalidate();
}

// Follows the pointer only when it has moved, so the place CarryOver gives the sprite lasts until
// the next movement of the mouse.
void CMouseSurfaceSprite::Update()
{
    const POINT pointer = g_inputManager.GetMousePosition();
    if (pointer.x == m_seen.x && pointer.y == m_seen.y)
        return;
    m_seen = pointer;
    // Centred below the pointer, its top edge at the pointer's height.
    CSurfaceSprite::MoveTo(POINT{pointer.x - GetSize().cx / 2, pointer.y});
}

void CMouseSurfaceSprite::MoveTo(POINT corner) { CSurfaceSprite::MoveTo(corner); }

// The display is borrowed, not owned, and may be null; the bucket then simply has no plate.
CBacketSpritePushButton::CBacketSpritePushButton(int start, int capacity, CVolumeDisplay* display)
    : m_start(start), m_volume(start), m_shown(start), m_capacity(capacity), m_display(display)
{
}

CBacketSpritePushButton::~CBacketSpritePushButton() { m_sprite.RemoveFromScreen(); }

int CBacketSpritePushButton::Create(const RECT& rect, int key, CView* parent)
{
    if (!CRectView::Create(rect, key, parent))
        return 0;
    Show();
    // Needs the screen rectangle, which is known only after CRectView::Create.
    m_sprite.SetBounds(GetScreenRect());
    m_sprite.AddToScreen(kBucketOrder);
    if (m_display)
        m_display->Redraw(m_volume, m_capacity);
    return 1;
}

// The volume and the plate change at once; m_shown is left for Step to bring after. There is no
// range check here: Pour keeps the amount within the source's volume and the target's room.
void CBacketSpritePushButton::SetVolume(int volume)
{
    m_volume = volume;
    if (m_display)
        m_display->Redraw(m_volume, m_capacity);
    m_framesLeft = kLevelFrames;
}

void CBacketSpritePushButton::Restore()
{
    m_volume = m_shown = m_start;
    // Ends a level movement still under way, which would otherwise go on after the reset.
    m_framesLeft = -1;
    m_sprite.Invalidate();
    if (m_display)
        m_display->Redraw(m_volume, m_capacity);
}

// Each call covers 1/(n+1) of the remaining way, with n frames left, which makes the movement
// even. From 100 to 70, n = 20 gives (70 + 2000) / 21 = 98, then n = 19 gives (70 + 1862) / 20 =
// 96. The division drops fractions, so the call at n = 0 sets the exact volume. That makes 21
// calls in all, the length of kPourFrames.
void CBacketSpritePushButton::Step()
{
    if (m_framesLeft < 0)
        return;
    if (m_framesLeft == 0) {
        m_shown = m_volume;
        m_framesLeft = -1;
    } else {
        m_shown = (m_volume + m_framesLeft * m_shown) / (m_framesLeft + 1);
        --m_framesLeft;
    }
    m_sprite.Invalidate();
}

// Reports leaving as well as entering. All buckets send the same key, so the parent tells them
// apart by the child pointer.
void CBacketSpritePushButton::OnHover(int on)
{
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, CWaterGameView::kHoverKey, STriggerState(0, 0, POINT{0, 0}));
    CPushButton::OnHover(on);
}

int CBacketSpritePushButton::CLevelSprite::DrawSolid(CRenderTarget& target)
{
    RECT r, clip;
    GetRect(&r);
    plat::Device3D* device = target.GetDevice();
    if (!device || !target.GetClippedUpdateRect(r, &clip))
        return 0;
    // Guards the division below against a capacity of zero.
    const int capacity = std::max(1, m_owner.m_capacity);
    // The y where water begins. The middle bucket is 84 high with capacity 70, so a shown 35 puts
    // the level 42 above the bottom.
    const int level = r.bottom - int(int64_t(r.bottom - r.top) * m_owner.m_shown / capacity);
    // Left to right the colours blend in quality mode; otherwise the strip is flat.
    const bool blended = g_systemData.GetGraphicsMode() == SSystemData::kQualityFirst;
    device->SetRenderState(plat::RenderState::TexturePerspective, 1);
    if (blended) {
        device->SetRenderState(plat::RenderState::SpecularEnable, 1);
        device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeGouraud);
        device->SetRenderState(plat::RenderState::AlphaBlendEnable, 1);
    }
    // Corners in triangle strip order: upper left, upper right, lower left, lower right. A strip
    // without height is skipped, as with the water of an empty bucket or the empty part of a full
    // one.
    auto strip = [&](int top, int bottom, uint32_t left, uint32_t right) {
        const plat::TLVertex v[4] = {MakeVertex(POINT{r.left, top}, left), MakeVertex(POINT{r.right, top}, right),
                                     MakeVertex(POINT{r.left, bottom}, left),
                                     MakeVertex(POINT{r.right, bottom}, right)};
        return top < bottom ? DrawClipped(target, plat::PrimitiveType::TriangleStrip, v, 4, nullptr) : 0;
    };
    int drawn = strip(r.top, level, kEmptyLeft, kEmptyRight);
    drawn |= strip(level, r.bottom, kWaterLeft, kWaterRight);
    // Put back in either mode, so that what is drawn next does not inherit these states.
    device->SetRenderState(plat::RenderState::TexturePerspective, 0);
    device->SetRenderState(plat::RenderState::SpecularEnable, 0);
    device->SetRenderState(plat::RenderState::ShadeMode, plat::kShadeFlat);
    device->SetRenderState(plat::RenderState::AlphaBlendEnable, 0);
    return drawn;
}

CWaterGameView::CWaterGameView() = default;
// Released here because the base destructor can no longer reach this class's override.
CWaterGameView::~CWaterGameView() { ReleaseParts(); }

int CWaterGameView::CreateParts()
{
    const CPerson* adviser = GetGamePerson(kAdviser);
    // Null unless he sails with the fleet; this decides what the give-up button does and whether
    // there are extra words at the end.
    m_adviser = adviser && adviser->IsWithPlayerFleet() ? adviser : nullptr;
    for (int i = 0; i < kBuckets; ++i) {
        auto display = std::make_unique<CVolumeDisplay>();
        // The plate must exist before its bucket, whose Create already draws the numbers on it.
        if (!display->Create(kBucket[i].plate))
            return 0;
        auto* bucket = new CBacketSpritePushButton(kBucket[i].start, kBucket[i].capacity, display.get());
        if (!bucket->Create(kBucket[i].rect, i, this)) {
            delete bucket;
            return 0;
        }
        m_buckets[size_t(i)] = bucket;
        // Moving the pointer leaves the display at the same address, so the one the bucket holds
        // stays valid.
        m_displays[size_t(i)] = std::move(display);
    }
    m_carried = std::make_unique<CMouseSurfaceSprite>();
    // Only loaded here; CarryOver shows it at the first pick.
    if (!m_carried->LoadBitmapEntry(kMiniGameArchive, kCarriedPicture, 0))
        return 0;
    int32_t key = m_carried->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        m_carried->SetColourKey(uint32_t(key));
    return CreateGameButton(1, kRetryRect, kRetryKey, this, Cp949("재시도한다")) &&
           CreateGameButton(1, kGiveUpRect, kGiveUpKey, this, Cp949("포기한다"));
}

void CWaterGameView::ReleaseParts()
{
    // The buckets are children, deleted with the view's children.
    m_buckets = {};
    for (auto& display : m_displays)
        if (display) {
            display->CModelFlatSprite::Hide();
            display.reset();
        }
    if (m_carried) {
        m_carried->CModelFlatSprite::Hide();
        m_carried.reset();
    }
}

// Puts the carried picture in the middle of the bucket's width, its top at half the height. The
// first call has to show it on its layer; while it is shown, moving is enough.
void CWaterGameView::CarryOver(int bucket)
{
    const RECT r = m_buckets[size_t(bucket)]->GetScreenRect();
    const SIZE s = m_carried->GetSize();
    const POINT at{r.left + (r.right - r.left - s.cx) / 2, r.top + (r.bottom - r.top) / 2};
    if (!m_carried->IsShown())
        m_carried->Show(RECT{at.x, at.y, at.x + s.cx, at.y + s.cy}, kCarriedOrder, nullptr);
    else
        m_carried->MoveTo(at);
}

void CWaterGameView::OnChildTrigger(CView* child, int key, const STriggerState&)
{
    if (key == kHoverKey) {
        // Hovering matters only while a bucket is carried: the picture then jumps to the bucket
        // hovered over.
        for (int i = 0; i < kBuckets; ++i)
            if (child == m_buckets[size_t(i)] && m_picked >= 0)
                CarryOver(i);
        return;
    }
    if (key >= 0 && key < kBuckets) {
        CBacketSpritePushButton* bucket = m_buckets[size_t(key)];
        // Nothing carried: the click picks the bucket up, unless it is empty. Otherwise a click on
        // another bucket pours, and one on the same bucket puts it down.
        if (m_picked < 0) {
            if (bucket->GetVolume() > 0) {
                m_picked = key;
                CarryOver(key);
            }
        } else if (m_picked != key) {
            // A full target changes nothing: the bucket stays carried and no pouring is counted.
            if (bucket->GetRoom() == 0)
                return;
            Pour(m_picked, key);
            ++m_pourings;
            // As many frames as the level needs to arrive. Another pouring before then starts the
            // wait over.
            m_timer = kPourFrames;
            Drop();
        } else {
            Drop();
        }
        return;
    }
    if (key == kRetryKey) {
        Reset();
    } else if (key == kGiveUpKey) {
        // With the adviser aboard this button never ends the game; he demonstrates instead.
        if (m_adviser)
            Demonstrate();
        else
            Finish(0);
    }
}

// Cancelling only puts the carried bucket down; volumes and count stay.
int CWaterGameView::OnCancel()
{
    Drop();
    return 1;
}

void CWaterGameView::Drop()
{
    m_picked = -1;
    if (m_carried)
        m_carried->CModelFlatSprite::Hide();
}

// Also stops a pending check for the solution. m_demonstrations is kept, so that the next
// demonstration shows more than the last.
void CWaterGameView::Reset()
{
    m_pourings = 0;
    m_timer = -1;
    for (CBacketSpritePushButton* bucket : m_buckets)
        bucket->Restore();
    Drop();
}

void CWaterGameView::Pour(int source, int target)
{
    CBacketSpritePushButton *from = m_buckets[size_t(source)], *to = m_buckets[size_t(target)];
    // With 30 in the small bucket and 60 of 70 in the middle one, min(30, 10) moves 10 and leaves
    // 20 behind. What one loses the other gains, so the total stays 100. Counting and the timer
    // are left to the callers.
    const int amount = std::min(from->GetVolume(), to->GetRoom());
    if (amount <= 0)
        return;
    from->Remove(amount);
    to->Add(amount);
}

void CWaterGameView::Demonstrate()
{
    // The shown pourings fit only the starting volumes, so the player's own progress is dropped
    // first.
    Reset();
    const SDemonstration& d = kDemonstration[std::min(m_demonstrations, 2)];
    if (m_demonstrations < 2)
        ++m_demonstrations;
    ShowSpeakerMessageById(m_adviser, d.before);
    // Running frames may end the view, so self is tested before members are touched again.
    CViewWatch self(this);
    // Lifted again below; the loop has no early return that could leave input suspended.
    g_viewManager.SuspendInput(1);
    for (int i = 0; i < d.pours && self && IsPlaying(); ++i) {
        Pour(kShownPours[i][0], kShownPours[i][1]);
        ++m_pourings;
        // 30 frames: 21 for the level to settle, then a short rest before the next pouring.
        m_timer = kShownPourFrames;
        // OnFrame counts the timer down while these frames run. None of the nine shown states is a
        // solution, so it does not end the game in the middle of a demonstration.
        while (self && m_timer != -1 && IsPlaying() && g_gameState != kGameQuit)
            RunGameFrame();
    }
    g_viewManager.SuspendInput(0);
    if (self && IsPlaying() && g_gameState != kGameQuit)
        ShowSpeakerMessageById(m_adviser, d.after);
}

int CWaterGameView::IsSolved() const
{
    // The total is always 100, so an empty small bucket and two equal ones can only be 50 and 50.
    return m_buckets[2]->GetVolume() == 0 && m_buckets[0]->GetVolume() == m_buckets[1]->GetVolume();
}

void CWaterGameView::OnFrame()
{
    // Goes on only when a pouring's wait has run out, not on every frame.
    if (!CountDownGameTimer(m_timer))
        return;
    if (!IsSolved())
        return;
    ShowHeroMessageByProtagonist(kSolvedWords);
    // m_pourings counts from the last reset and includes the adviser's own pourings.
    if (m_adviser && m_pourings < kQuickSolve) {
        ShowSpeakerMessageById(m_adviser, 3514);
        ShowSpeakerMessageById(m_adviser, 3515);
    }
    Finish(1);
}

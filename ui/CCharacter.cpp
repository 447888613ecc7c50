/*
 * Drives one animated figure whose kind and action choose a picture strip, a frame sequence and a
 * frame size. Load sets the kind and prepares the sprite invisibly, ShowAt makes it visible, and
 * SetAction changes strip and animation together. Whether the player holds a certain item also
 * affects the choice, a fact asked of the installed CFigureFacts. Pause and Resume work through a
 * saved mode, which SetAction and SetStopFrame refresh too.
 */
#include "ui/CCharacter.h"

#include "platform/Service.h"

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

plat::TService<const CFigureFacts> s_facts("facts of the figures");

} // namespace

const CFigureFacts& GetFigureFacts() { return s_facts.Get(); }
const CFigureFacts* InstallFigureFacts(const CFigureFacts* facts) { return s_facts.Install(facts); }

int CCharacter::GetProtagonist() { return GetFigureFacts().GetProtagonist(); }

bool CCharacter::IsItemHeldByPlayer(int item) { return GetFigureFacts().IsItemHeldByPlayer(item); }

void CCharacter::Load(int kind, uint32_t layer)
{
    m_kind = kind;
    if (kind < 0 || kind >= kFigureKindCount)
        return;
    // For a figure already in the layer only m_kind changes; Unload first to start over with a new
    // kind.
    if (CModelFlatSprite::IsShown())
        return;
    // The placed rectangle and the frame size agree from the start.
    m_frameWidth = kFigureFrameWidth;
    m_frameHeight = kFigureFrameHeight;
    Show(RECT{0, 0, kFigureFrameWidth, kFigureFrameHeight}, layer);
    // Standing, with its strip, even when an action was set before the kind.
    m_action = kNoFigureAction;
    // Clearing the action above gets past SetAction's early return for an unchanged action.
    SetAction(0);
    SetVisible(0);
}

void CCharacter::Unload()
{
    m_kind = kNoFigureKind;
    m_action = kNoFigureAction;
    Release();
}

void CCharacter::ShowAt(POINT point)
{
    SetVisible(1);
    CModelFlatSprite::MoveTo(point);
}

void CCharacter::SetAction(int action)
{
    if (action == m_action)
        return;
    m_action = action;
    // The reset sets the strip to one frame, so it must precede LoadPicture, which sets the real
    // count.
    ResetAnimation();
    if (!LoadPicture()) {
        m_action = 0;
        if (!LoadPicture())
            SetPicture(nullptr, 1);
    }
    SFigureAnimation animation;
    // Reads m_action, not the argument, because loading may have fallen back to action 0.
    if (GetFigureAnimation(m_kind, m_action, IsItemHeldByPlayer(kGestureItem), &animation)) {
        SetTicksPerFrame(animation.ticks);
        SetMode(animation.mode);
        SetFrames(animation.frames, animation.length);
    }
    m_savedMode = GetMode();
    ShowCurrentFrame();
}

void CCharacter::SetMirrored(int mirrored)
{
    mirrored = mirrored ? 1 : 0;
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    if (m_kind < 0 || m_kind >= kFigureKindCount || m_action == kNoFigureAction)
        return;
    // Only the picture is replaced; sequence, position and tick stay, so the figure turns without
    // restarting its motion.
    if (LoadPicture())
        ShowCurrentFrame();
}

void CCharacter::SetFrame(int i)
{
    if (i < 0 || i >= GetLength())
        return;
    SetPosition(i);
    SetTick(0);
    ShowCurrentFrame();
}

void CCharacter::Restart()
{
    SetTick(0);
    SetPosition(0);
    // Resume also clears the stop position, so a stop frame has to be set after Restart.
    Resume();
    // The first frame shows at once, not only when the second comes.
    ShowCurrentFrame();
}

void CCharacter::SetStopFrame(int i)
{
    // An index outside the sequence means its last frame. An empty sequence gives -1, which
    // counting up from 0 does not meet.
    SetStopPosition(i >= 0 && i < GetLength() ? i : GetLength() - 1);
    // Tick overwrites the mode on reaching the stop, so it is saved here for Resume.
    m_savedMode = GetMode();
}

void CCharacter::Pause()
{
    // A second pause keeps the mode the first one saved.
    if (GetMode() != kAnimeStopped)
        m_savedMode = GetMode();
    SetMode(kAnimeStopped);
}

void CCharacter::Resume()
{
    SetStopPosition(kNoStop);
    SetMode(m_savedMode);
}

void CCharacter::SetDuelAttackFrames()
{
    uint32_t frames[std::size(g_duelAttackFrames)];
    for (size_t i = 0; i < std::size(frames); ++i)
        frames[i] = g_duelAttackFrames[i];
    // Position, tick and mode are left alone; Restart is what plays the new sequence from its
    // first frame.
    SetFrames(frames, int(std::size(frames)));
}

void CCharacter::SetSpecialMoveFrames(int move)
{
    uint32_t frames[kMaxFigureSequence];
    // A result of 0 or less keeps the current sequence.
    if (int n = GetSpecialMoveFrames(move, m_kind, frames); n > 0)
        SetFrames(frames, n);
}

int CCharacter::LoadPicture()
{
    int file = GetFigureFileNumber(m_kind);
    if (file < 0)
        return 0;
    bool held = IsItemHeldByPlayer(kGestureItem);
    int entry = GetFigureEntry(m_kind, m_action, held);
    if (entry < 0) {
        // The stored action changes too, so that frame size and animation agree with the picture.
        m_action = 0;
        entry = GetFigureEntry(m_kind, 0, held);
    }
    char name[24];
    std::snprintf(name, sizeof name, "CHARA%02d.tv4", file);
    auto picture = std::make_unique<CSurface>();
    if (!picture->LoadBitmapEntry(name, entry, m_mirrored) && !picture->LoadBitmapEntry(name, 0, m_mirrored))
        return 0;
    int32_t key = picture->ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour);
    if (key >= 0)
        picture->SetColourKey(uint32_t(key));
    SIZE frame = GetFigureFrameSize(m_kind, m_action);
    // A 192 px high picture with 48 px frames holds 4. One shorter than a frame is refused before
    // the current picture is replaced.
    int frames = picture->GetHeight() / frame.cy;
    if (frames < 1)
        return 0;
    SetPicture(std::move(picture), frames);
    SetFrameSize(frame);
    return 1;
}

void CCharacter::SetFrameSize(SIZE size)
{
    RECT r = GetDestRect();
    // Being thrown takes the large frame over the figure's bottom-right
    // corner before the rule of its facing applies.
    if (m_action == 24)
        r = RECT{r.right - size.cx, r.bottom - size.cy, r.right, r.bottom};
    // Facing left, the figure grows to the left and up; facing right, to the
    // right and down.
    if (!m_mirrored) {
        // Subtracting the growth holds the right and bottom edges: from 48 to 64 px wide at left
        // 100, left becomes 84 and right stays 148. Mirrored, left stays 100 and right becomes
        // 164.
        r.left -= size.cx - m_frameWidth;
        r.top -= size.cy - m_frameHeight;
    }
    r.right = r.left + size.cx;
    r.bottom = r.top + size.cy;
    // The next change computes its growth from this size, so it must keep step with the rectangle.
    m_frameWidth = size.cx;
    m_frameHeight = size.cy;
    SetRect(r);
}

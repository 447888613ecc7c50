/*
 * Draws the backgrounds for the melee and the duel and keeps the duel's changing parts up to date.
 * Create loads the frame into the screen's own surface, and the Setup methods then paint field,
 * names and faces straight into it, so Create has to succeed before anything else is drawn. The
 * duel's status panels, message boxes and damage number are sprites of their own, which can change
 * without repainting the frame. During a duel only the panels and the backdrop window are redrawn,
 * from the two persons and the stored offset.
 */
#include "sea/CCombatScreen.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "ui/CMessagePersons.h"
#include "world/CForce.h"
#include "world/CPerson.h"
#include "sea/CombatRules.h"

#include <memory>

namespace {

constexpr int kDuelFramePicture = 0;
constexpr int kBackdropPicture = 1;
constexpr int kMeleeFramePicture = 3;
constexpr int kDeckFieldPicture = 4;
constexpr int kBoxTilePicture = 5;
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kYellow = MakeColourRef(255, 255, 0);
constexpr SIZE kScreenSize{464, 416};
constexpr SIZE kStatusSize{64, 80};
constexpr SIZE kBackdropWindow{176, 128};
constexpr POINT kBackdropAt{144, 144};

// A null text is written as an empty one, so callers may pass looked-up names unchecked.
void WriteAt(CSurfaceTextArea& area, int x, int y, const char* text)
{
    area.SetCursor(x, y);
    area.Write(text ? text : "");
}

void WriteText(CSurfaceBase& surface, int x, int y, const char* text, COLORREF colour)
{
    CSurfaceTextArea area(&surface);
    area.SetTextColour(colour);
    if (!area.BeginDraw())
        return;
    WriteAt(area, x, y, text);
    area.EndDraw();
}

// The face surface is owned here and freed on return, once its pixels are in the target. A person
// without one leaves the frame as it was.
void DrawFace(CSurfaceBase& into, const CPerson& person, POINT at)
{
    std::unique_ptr<CSurface> face{person.CreateFaceSurface()};
    if (!face)
        return;
    const RECT from{0, 0, face->GetWidth(), face->GetHeight()};
    into.BltFastFrom(face->GetSurface(), 0, &at, &from);
}

// Magenta is the colour key, so whatever DrawStatus leaves in magenta lets the scene behind show
// through.
int CreateStatusSprite(CSurfaceSprite& sprite, POINT at)
{
    if (!sprite.Create(kStatusSize))
        return 0;
    sprite.SetColourKey(sprite.MakePixel(kMagenta));
    sprite.CModelFlatSprite::Show(RECT{at.x, at.y, at.x + kStatusSize.cx, at.y + kStatusSize.cy}, kCombatTopLayer,
                                  nullptr);
    return 1;
}

} // namespace

int CCombatScreen::Create(int kind)
{
    m_kind = kind;
    const int melee = kind == kMelee;
    if (!LoadBitmapEntry(kCombatArchive, melee ? kMeleeFramePicture : kDuelFramePicture, 0))
        return 0;
    // The frame takes its size from the picture, so it can be placed only after the load. If the
    // second picture then fails, the frame stays up until Release.
    CModelFlatSprite::Show(RECT{kTopLeft.x, kTopLeft.y, kTopLeft.x + GetWidth(), kTopLeft.y + GetHeight()},
                           kCombatBackLayer, nullptr);
    return m_picture.LoadBitmapEntry(kCombatArchive, melee ? kDeckFieldPicture : kBackdropPicture, 0);
}

int CCombatScreen::Release()
{
    m_picture.Release();
    CModelFlatSprite::Hide();
    return CSurfaceSprite::Release();
}

int CCombatCrewScreen::Setup(const CPerson& enemyCommander, int boxForm)
{
    if (!Create(kMelee))
        return 0;
    if (boxForm) {
        CSurface tile;
        if (tile.LoadBitmapEntry(kCombatArchive, kBoxTilePicture, 0)) {
            const RECT from{0, 0, tile.GetWidth(), tile.GetHeight()};
            // Five columns by four rows give 20 boxes, one for each of the at most 20 fighters.
            // Without the tile picture the boxes are left out and the setup still succeeds.
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 5; ++column) {
                    const POINT to{12 + column * tile.GetWidth(), 136 + row * tile.GetHeight()};
                    BltFastFrom(tile.GetSurface(), 0, &to, &from);
                }
        }
    } else {
        // The field is fitted into a fixed area of 400 by 200, whatever the size of its picture.
        const RECT to{32, 176, 432, 376};
        const RECT from{0, 0, m_picture.GetWidth(), m_picture.GetHeight()};
        BltFrom(m_picture.GetSurface(), 0, &to, &from);
    }
    const int force = enemyCommander.GetForce();
    // A commander who belongs to no force is labelled as a pirate.
    const char* enemyName = force == kNoForce ? Cp949("해적") : GetForceName(force);
    WriteText(*this, 24, 34, enemyName, kWhite);
    WriteText(*this, 312, 34, GetMessagePersons().GetPlayerForceName(), kWhite);
    Invalidate();
    return 1;
}

int CCombatSingleScreen::Setup(CPerson* first, CPerson* second)
{
    // The persons are only borrowed and must outlive the screen's use, since RedrawStatus reads
    // them again after every blow.
    m_first = first;
    m_second = second;
    if (!first || !second || !Create(kDuel))
        return 0;
    m_backdropOffset = kBackdropStart;
    DrawBackdrop();
    WriteText(*this, 28, 146, GetDuelName(*second), kWhite);
    WriteText(*this, 348, 258, first->GetFirstName(), kWhite);
    // Panels are placed in view coordinates, the texts and faces in the frame's own: with the
    // frame at 16, 32, the panel at 400, 200 covers the frame from 384, 168. A panel that could
    // not be created is skipped by DrawStatus.
    CreateStatusSprite(m_firstStatus, POINT{400, 200});
    CreateStatusSprite(m_secondStatus, POINT{80, 200});
    DrawStatus(m_firstStatus, *first);
    DrawStatus(m_secondStatus, *second);
    m_firstBox.Create(POINT{32, 336}, 1);
    m_secondBox.Create(POINT{128, 64}, 0);
    m_damage.Create();
    DrawFace(*this, *first, POINT{368, 288});
    DrawFace(*this, *second, POINT{16, 32});
    Invalidate();
    return 1;
}

// Runs again from the destructor after an explicit call, so each step must bear being repeated.
int CCombatSingleScreen::Release()
{
    m_firstStatus.CModelFlatSprite::Hide();
    m_firstStatus.Release();
    m_secondStatus.CModelFlatSprite::Hide();
    m_secondStatus.Release();
    m_firstBox.Release();
    m_secondBox.Release();
    m_damage.CModelFlatSprite::Hide();
    m_damage.CSurface::Release();
    return CCombatScreen::Release();
}

void CCombatSingleScreen::ShowMessage(int side, const char* text, int duration)
{
    (side ? m_firstBox : m_secondBox).Show(text, duration);
}

void CCombatSingleScreen::RedrawStatus(int side)
{
    if (side && m_first)
        DrawStatus(m_firstStatus, *m_first);
    else if (!side && m_second)
        DrawStatus(m_secondStatus, *m_second);
}

void CCombatSingleScreen::DrawStatus(CSurfaceSprite& sprite, const CPerson& person)
{
    if (!sprite.IsCreated())
        return;
    // Wipes the old figures back to transparent; without this new digits would be drawn over the
    // last ones.
    sprite.FillRect(nullptr, sprite.MakePixel(kMagenta));
    CSurfaceTextArea area(&sprite);
    if (!area.BeginDraw())
        return;
    area.SetTextColour(kWhite);
    WriteAt(area, 18, 2, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(person.GetLevel())));
    WriteAt(area, 18, 18, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(person.GetSkill(kSkillSwordsmanship))));
    WriteAt(area, 2, 66, person.GetMoodName());
    // Multiplying avoids the rounding of a division: with a vitality of 100, life 19 is red, 20 to
    // 49 yellow and 50 white.
    const int life = person.GetLifePoints();
    const int most = person.GetSkillBase(kSkillVitality, 1);
    // Red below a fifth of the vitality, yellow below a half.
    area.SetTextColour(life * 5 < most ? kRed : life * 2 < most ? kYellow : kWhite);
    WriteAt(area, 18, 34, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(life)));
    const int health = person.GetHealth();
    area.SetTextColour(health == kLightlyWounded ? kYellow : health == kSeriouslyWounded ? kRed : kWhite);
    WriteAt(area, 2, 50, person.GetHealthName());
    area.EndDraw();
    sprite.Invalidate();
}

void CCombatSingleScreen::DrawBackdrop()
{
    // The window of 176 by 128 slides along the strip. At the largest offset, 256, it reads up to
    // column 432, so the strip must be at least that wide.
    const RECT from{m_backdropOffset, 0, m_backdropOffset + kBackdropWindow.cx, kBackdropWindow.cy};
    BltFastFrom(m_picture.GetSurface(), 0, &kBackdropAt, &from);
    Invalidate();
}

int CCombatSingleScreen::SetBackdropOffset(int value)
{
    // The result is judged on the value before clamping, and the ends count as outside: 252 + 4
    // stores 256 and returns 0, which tells the duel to stop sliding.
    m_backdropOffset = value <= 0 ? 0 : value >= kBackdropMax ? kBackdropMax : value;
    DrawBackdrop();
    return value > 0 && value < kBackdropMax;
}

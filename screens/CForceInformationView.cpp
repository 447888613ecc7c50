/*
 * Shows one force on a modal card, holding back what the player has not yet learned about its
 * leader. GetKnowledge grades that from 0 to 2, and the card goes by the grade: Draw for the lines
 * and the face, Create for the buttons that open the leader's panel. ShowForceInformation keeps
 * the order Create, Run, Detach. The card is painted once, in Create; after that OnChildTrigger
 * opens the leader's panel or ends the modal loop.
 */
#include "screens/CForceInformationView.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceTextArea.h"
#include "screens/CPersonInformationView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/PadParts.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CTownElement.h"
#include "world/Hero.h"
#include "world/SeaArea.h"

#include <cstring>

namespace {

constexpr const char* kCardArchive = "infobox2.tv4";
constexpr int kCardPicture = 45;
constexpr const char* kButtonArchive = "infobox.tv4";
constexpr int kClosePicture = 1;
constexpr uint32_t kTipOrder = uint32_t(-4);

constexpr RECT kFaceRect{240, 16, 320, 112};
constexpr RECT kInformationRect{248, 136, 312, 152};
constexpr RECT kCloseRect{256, 160, 304, 176};
constexpr int kRelationY = 162;
constexpr int kRelationX = 70;
constexpr int kCellWidth = 6;
// The relation is centred in a field of this many half-width cells.
constexpr int kRelationCells = 6;

constexpr COLORREF kWhite = MakeColourRef(255, 255, 255);
constexpr COLORREF kYellow = MakeColourRef(255, 255, 0);
constexpr COLORREF kOrange = MakeColourRef(255, 192, 0);
constexpr COLORREF kCyan = MakeColourRef(0, 255, 255);
constexpr COLORREF kRed = MakeColourRef(255, 0, 0);

enum Knowledge : int { kNotMet = 0, kMet = 1, kWellKnown = 2 };

void WriteAt(CSurfaceTextArea& area, int x, int y, const char* text)
{
    area.SetCursor(x, y);
    area.Write(text);
}

} // namespace

void CFaceView::OnHover(int on)
{
    CPushButton::OnHover(on);
    CBalloon& balloon = g_screenEffect.GetBalloon();
    const CPerson* person = GetPersonElement()->GetPerson(m_person);
    // Leaving the face hides the tooltip, and so does an index that names no person.
    if (!on || !person) {
        balloon.Hide();
        return;
    }
    RECT r = GetScreenRect();
    balloon.ShowObjectName(*person, POINT{r.left, r.bottom}, 2, MakeColourRef(0, 0, 0), kTipOrder, nullptr);
}

CForceInformationView::~CForceInformationView() { DeleteChildren(); }

// A force without a leader counts as not met. The hero counts as well known whatever his own
// acquaintance says, so a force he leads is shown in full.
int CForceInformationView::GetKnowledge(int force)
{
    const CForce* f = GetForceElement()->GetForce(force);
    const CPerson* leader = f ? f->GetLeader() : nullptr;
    if (!leader)
        return kNotMet;
    if (f->GetLeaderIndex() == GetHero())
        return kWellKnown;
    return leader->GetAcquaintance();
}

int CForceInformationView::Create(int force, POINT at, uint32_t layer, int region)
{
    const CForce* f = GetForceElement()->GetForce(force);
    if (!f)
        return 0;
    m_force = force;
    m_layer = layer;
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kWidth, at.y + kHeight}, -1, nullptr))
        return 0;
    // Draw reads m_force, so that has to be set by now. The region is passed on and not kept, so
    // painting the card again would need it from the caller.
    Draw(region);
    // At grade 1 the face is painted but has neither tooltip nor button; grade 2 adds them.
    if (f->GetLeader() && GetKnowledge(force) == kWellKnown) {
        auto* face = new CFaceView;
        face->SetPerson(f->GetLeaderIndex());
        face->Create(kFaceRect, kFaceKey, this);
        face->Show();
        auto* info = new CSurfaceSpriteStringButton;
        if (info->Create(layer, kInformationRect, kInformationKey, this, Cp949("정보"), 1))
            info->Show();
        else
            delete info;
    }
    auto* close = new CStandardGraphicalButton;
    if (close->Create(layer, kCloseRect, kCloseKey, this, kButtonArchive, kClosePicture, -1, 0, 1))
        close->Show();
    else
        delete close;
    return 1;
}

void CForceInformationView::Draw(int region)
{
    const CForce* f = GetForceElement()->GetForce(m_force);
    std::unique_ptr<CSurface> picture = LoadPadPicture(kCardArchive, kCardPicture);
    PaintPadBackground(*this, picture.get());
    const CPerson* leader = f->GetLeader();
    // Without a leader the card stays a bare background, whatever else the force record holds.
    if (!leader) {
        Invalidate();
        return;
    }
    const int k = GetKnowledge(m_force);
    const int player = CForceElement::GetPlayerForceIndex();
    const bool own = m_force == player;
    CSurfaceTextArea area(this);
    area.SetTextColour(kWhite);
    area.BeginDraw();
    WriteAt(area, 18, 18, k == kNotMet ? Cp949("？") : f->GetName());
    // The home port stands outside the k >= kMet test, so it is shown even where the name is a
    // question mark.
    if (const CTown* home = GetTownElement()->GetTown(f->GetHomePort())) {
        WriteAt(area, 18, 50, Cp949("본거지"));
        WriteAt(area, 84, 50, home->GetName());
    }
    if (k >= kMet) {
        // The range is tested before the name is looked up. A region outside 0 to kSeaAreaCount -
        // 1 drops this line and leaves the total below it.
        if (const char* name = region >= 0 && region < kSeaAreaCount ? GetSeaAreaName(region) : nullptr) {
            WriteAt(area, 18, 82, g_ringStringBuffer.Format(Cp949("세력치(%s)"), name));
            WriteAt(area, 162, 82, g_ringStringBuffer.Format("%10s", FormatFullWidthNumber(f->GetShare(region))));
        }
        WriteAt(area, 18, 106, Cp949("종합 세력치"));
        WriteAt(area, 162, 106, g_ringStringBuffer.Format("%10s", FormatFullWidthNumber(f->GetTotalShare())));
        WriteAt(area, 18, 130, Cp949("금화"));
        // A leader merely met gives away the shares but not the gold, which becomes a question
        // mark.
        const char* gold = k == kWellKnown ? FormatFullWidthNumber(f->GetGold()) : Cp949("？");
        WriteAt(area, 60, 130, g_ringStringBuffer.Format(Cp949("%22s닢"), gold));

        WriteAt(area, 18, kRelationY, Cp949("관계"));
        const CForce* playerForce = GetForceElement()->GetForce(player);
        // Asking for the player's force first keeps an overlord index from matching when the
        // player has no force.
        const bool vassal = playerForce && f->GetOverlord() == player;
        const char* relation = own ? Cp949("－") : vassal ? Cp949("산하") : f->GetRelationText(player);
        COLORREF colour = kWhite;
        // The first match wins: the player's vassal, then his overlord, then an ally, then an
        // enemy; the rest stay white. The player's own force is kept out of the last two tests.
        if (vassal)
            colour = kYellow;
        else if (f->IsOverlordOfPlayer())
            colour = kOrange;
        else if (!own && f->GetRelation(player) == kRelationAllied)
            colour = kCyan;
        else if (!own && f->GetRelation(player) == kRelationAtWar)
            colour = kRed;
        area.SetTextColour(colour);
        // strlen counts bytes, and a Korean character takes two bytes in CP949 and two half-width
        // cells on the card. 산하 has 4, so it starts (6 - 4) / 2 = 1 cell in, at x = 76; the dash
        // has 2 and starts at 82.
        WriteAt(area, kRelationX + kCellWidth * ((kRelationCells - int(std::strlen(relation))) / 2), kRelationY,
                relation);
        area.SetTextColour(kWhite);
        WriteAt(area, 132, kRelationY, Cp949("우호도"));
        if (own)
            WriteAt(area, 194, kRelationY, Cp949("－"));
        else
            WriteAt(area, 182, kRelationY, g_ringStringBuffer.Format("%6s", FormatFullWidthNumber(f->GetFriendship(player))));
    }
    area.EndDraw();
    // Painted after EndDraw, which keeps the copy outside the text drawing, as with the
    // background. The unique_ptr frees the face surface afterwards.
    if (k >= kMet)
        if (std::unique_ptr<CSurface> face{leader->CreateFaceSurface()}) {
            RECT from{0, 0, face->GetWidth(), face->GetHeight()};
            POINT to{kFaceRect.left, kFaceRect.top};
            BltFastFrom(face->GetSurface(), 0, &to, &from);
        }
    Invalidate();
}

void CForceInformationView::OnShow()
{
    CSurfaceSpriteView::OnShow();
    // Balanced by HideAndPop in OnHide, so each show must be followed by its hide.
    g_screenEffect.GetBalloon().HideAndPush();
}

void CForceInformationView::OnHide()
{
    CSurfaceSpriteView::OnHide();
    g_screenEffect.GetBalloon().HideAndPop();
}

void CForceInformationView::Run()
{
    Show();
    RunModal(-1);
    Hide();
}

void CForceInformationView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // The face and the button lead to the same panel, and returning here keeps the card's own loop
    // running.
    if (key == kFaceKey || key == kInformationKey) {
        const CForce* f = GetForceElement()->GetForce(m_force);
        if (f && f->GetLeader())
            ShowPersonInformation(f->GetLeaderIndex(), 0, m_layer);
        return;
    }
    EndModal(key);
}

int CForceInformationView::Detach()
{
    DeleteChildren();
    return CSurfaceSpriteView::Detach();
}

void ShowForceInformation(int force, POINT topLeft, uint32_t layer, int region)
{
    CForceInformationView card;
    if (card.Create(force, topLeft, layer, region))
        card.Run();
    card.Detach();
    WaitForInputRelease();
}

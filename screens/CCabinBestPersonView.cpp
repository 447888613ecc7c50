/*
 * Shows a modal panel of the people who could fill a cabin of a given kind, with their figures and
 * skill values, and returns the one clicked. Run drives it all: Create lists the candidates,
 * paints the panel once and adds a figure and a button for each, then the modal loop waits for a
 * key. A candidate's place in m_candidates fixes its column, its figure slot and its button key,
 * so these must stay in step. Hovering over a button shows the person's name in the balloon shared
 * through g_screenEffect.
 */
#include "screens/CCabinBestPersonView.h"

#include "engine/CSurfaceTextArea.h"
#include "screens/CabinAssignment.h"
#include "screens/CDeckShipView.h"
#include "screens/ItemCard.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "world/CFleetElement.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kStep = 32;
constexpr COLORREF kFree = MakeColourRef(255, 255, 255);
constexpr COLORREF kPosted = MakeColourRef(255, 255, 0);
constexpr uint32_t kTipOrder = uint32_t(-4);
constexpr int kConfusedAction = 16;
constexpr int kCloseButtonPicture = 1;

const char* PostName(int person)
{
    int post = GetFleetElement()->GetPlayerFleetData()->GetPostOfPerson(person);
    return GetPostName(post);
}

} // namespace

void CPersonButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    CBalloon& tip = g_screenEffect.GetBalloon();
    const CPerson* p = GetPersonElement()->GetPerson(m_person);
    if (!on || !p) {
        tip.Hide();
        return;
    }
    const char* post = PostName(m_person);
    // The post goes on a second line only when its name is neither null nor empty; otherwise the
    // balloon holds the first name alone.
    const char* text = post && *post ? g_ringStringBuffer.Format("%s\n%s", p->GetFirstName(), post) : p->GetFirstName();
    RECT r = GetScreenRect();
    tip.ShowText(text, POINT{r.left, r.bottom}, 2, MakeColourRef(0, 0, 0), kTipOrder, nullptr);
}

CCabinBestPersonView::~CCabinBestPersonView() { Release(); }

// Ten candidates need 32 × 10 + 80 = 400 pixels, unless kMinWidth is larger; Create then centres
// that width on 640, giving a left edge of 120.
int CCabinBestPersonView::GetWidth(int n) { return std::max(kStep * n + 80, kMinWidth); }

int CCabinBestPersonView::Create(int kind, int rat, uint32_t layer)
{
    m_count = ListCabinCandidates(kind, m_candidates);
    const int width = GetWidth(m_count);
    const int left = (640 - width) / 2;
    if (!CSurfaceSpriteView::Create(layer, RECT{left, 0, left + width, kHeight}, -1, nullptr))
        return 0;
    // Needs m_count and m_candidates already filled, since it writes one skill value per
    // candidate.
    Draw(kind);
    m_figures.Create(m_count);
    for (int i = 0; i < m_count; ++i) {
        const int person = m_candidates[i];
        if (CCharacter* figure = m_figures.LoadInSlot(i, PersonToFigureKind(person, GetHero()), layer + 1)) {
            figure->SetAction(rat ? kConfusedAction : 0);
            // Figures are placed in screen coordinates, hence `left`, while the buttons below use
            // the panel's own. For i = 2 the figure goes to left + 123 and its button spans 140 to
            // 164.
            figure->ShowAtXY(left + 59 + kStep * i, 1);
        }
        auto* button = new CPersonButton(person);
        button->CRectView::Create(RECT{76 + kStep * i, 8, 100 + kStep * i, 48}, kFirstCandidateKey + i, this);
        button->Show();
    }
    auto* close = new CStandardGraphicalButton;
    if (close->Create(layer + 1, RECT{width - 56, 72, width - 8, 88}, kCloseKey, this, "infobox.tv4",
                      kCloseButtonPicture, -1, 0, 1))
        close->Show();
    else
        delete close;
    return 1;
}

void CCabinBestPersonView::Draw(int kind)
{
    PaintDarkPanel(this);
    const SCabinKind* k = GetCabinKind(kind);
    CSurface picture;
    if (LoadDeckPicture(picture, kind)) {
        RECT r{8, 8, 64, 64};
        Blit(&picture, &r, nullptr);
    }
    CSurfaceTextArea area(this);
    area.BeginDraw();
    if (k) {
        area.SetCursor(8, 72);
        area.Write(k->name);
        area.SetCursor(80, 72);
        area.Write(g_ringStringBuffer.Format("%s %6s", GetSkillName(k->ability), FormatFullWidthNumber(k->minimum)));
    }
    for (int i = 0; i < m_count; ++i) {
        const CPerson* p = GetPersonElement()->GetPerson(m_candidates[i]);
        // A missing person or cabin kind counts as skill 0, so the column still gets a number.
        int skill = p && k ? p->GetSkillIn(k->ability, kind) : 0;
        bool posted = GetFleetElement()->GetPlayerFleetData()->FindCabinOfPerson(m_candidates[i]) != kNoFlagshipCabin;
        area.SetTextColour(posted ? kPosted : kFree);
        // Values below 100 start three pixels further right to sit under the button: in column 1,
        // 95 starts at x = 115 and 100 at 112.
        area.SetCursor((skill < 100 ? 83 : 80) + kStep * i, 48);
        area.Write(g_ringStringBuffer.Format("%d", skill));
    }
    area.EndDraw();
    CModelFlatSprite::Invalidate();
}

// Runs at the end of Run and again from the destructor, so it must bear repeating. The balloon is
// hidden here because it is not part of the panel and could otherwise stay on screen.
int CCabinBestPersonView::Release()
{
    g_screenEffect.GetBalloon().Hide();
    m_figures.Release();
    DeleteChildren();
    return CSurfaceSpriteView::Release();
}

int CCabinBestPersonView::Run(int kind, int rat, uint32_t layer)
{
    const SCabinKind* k = GetCabinKind(kind);
    // An unknown kind, or one that anyone may fill, gives kNoPerson without opening the panel.
    if (!k || k->ability == kAnyoneAbility)
        return kNoPerson;
    if (!Create(kind, rat, layer))
        return kNoPerson;
    Show();
    int key = RunModal(kCloseKey);
    Hide();
    Release();
    WaitForInputRelease();
    // Read after Release, which must therefore leave m_count and m_candidates as they were. Key
    // kFirstCandidateKey + 2 gives m_candidates[2]; the close key gives kNoPerson.
    return key >= kFirstCandidateKey && key < kFirstCandidateKey + m_count ? m_candidates[key - kFirstCandidateKey]
                                                                            : kNoPerson;
}

void CCabinBestPersonView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // Only the candidates shown and the close button end it.
    if (key == kCloseKey || (key >= kFirstCandidateKey && key < kFirstCandidateKey + m_count))
        EndModal(key);
}

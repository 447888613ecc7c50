/*
 * Runs the gallery as one modal view: a card sprite carries the frame, an overlay sprite of the
 * same size carries the text, and child buttons report their keys to OnChildTrigger. The shared
 * state is m_row: paging changes it and redraws the overlay, and viewing loads the picture that
 * belongs to it. While a picture is open, m_picture is set and the buttons and both sprites are
 * hidden. RunBonusGallery owns the hall and takes it through Create, RunModal, Release and delete.
 */
#include "game/CExtraHall.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "ui/CViewManager.h"

// The picture over the whole screen: a click or the decide key sends it away.
class CExtraPicture : public CSurfaceSpriteView, public CPushButton {
public:
    int HasFocusFrame() const override { return 0; }
    int HasHoverFrame() const override { return 0; }
};

namespace {

constexpr POINT kCardAt{156, 80};
constexpr uint32_t kCardOrder = 1;
constexpr uint32_t kPictureLayer = 1;
constexpr int kGalleryMusic = 19;
constexpr SIZE kTitleCell{8, 16};
constexpr int kTitleY = 82;
// Both layouts centre on y = 90: one 16-pixel line at 82 spans 82 to 98, two lines at 73 and 91
// span 73 to 107.
constexpr int kTwoLineTitleY = 73;
constexpr int kSecondLineY = 91;
constexpr int kArtistY = 148;

struct SBonusRow {
    const char* title;
    const char* second;
    const char* artist;
};
// Rows 6 and 7 are by one artist, and so are rows 8 and 9.
const SBonusRow kRows[CExtraHall::kRowCount] = {
    {"미래의　풍경", nullptr, "한서윤"},
    {"Talverano리뷰ㆍ2000", nullptr, "최민호"},
    {"제２화　마리아편", nullptr, "정하늘"},
    {"나，　어때요？", "웃딘으로부터", "윤지우"},
    {"춤추는　도니아！", nullptr, "강도현"},
    {"저녁　노을　속의　비비", nullptr, "임수아"},
    {"빛　가운데‥‥‥.", nullptr, "오세진"},
    {"내가　제일이라고∼", nullptr, "오세진"},
    {"행복한　항해", nullptr, "배유나"},
    {"아름다운　여인", nullptr, "배유나"},
};

// Kind, variant, speed shift by the draw 0-10.
const SBackEffectParams kTransitions[11] = {
    {4, 0, 1}, {7, 0, 0}, {7, 0, 0}, {7, 2, 0}, {7, 3, 0}, {9, 0, 1},
    {9, 1, 1}, {8, 0, 1}, {8, 1, 1}, {5, 0, 1}, {2, 0, 1},
};

struct SHallButton {
    int key;
    RECT rect;
};
// The hall starts at (0, 0), so these are screen positions too. They mirror about x = 320: the
// arrows' outer edges give 256 + 384 = 640.
const SHallButton kButtons[] = {
    {CExtraHall::kPreviousKey, {256, 312, 280, 328}},
    {CExtraHall::kNextKey, {360, 312, 384, 328}},
    {CExtraHall::kViewKey, {297, 289, 343, 303}},
    {CExtraHall::kCloseKey, {297, 337, 343, 351}},
};

} // namespace

// A draw outside 0-10 falls back to row 0.
SBackEffectParams CExtraHall::GetTransition(int draw)
{
    return draw >= 0 && draw < 11 ? kTransitions[draw] : kTransitions[0];
}

const char* CExtraHall::GetTitle(int row) { return row >= 0 && row < kRowCount ? kRows[row].title : ""; }
// Null, not an empty string, means no second line: DrawCard picks its layout by it.
const char* CExtraHall::GetSecondLine(int row) { return row >= 0 && row < kRowCount ? kRows[row].second : nullptr; }
const char* CExtraHall::GetArtist(int row) { return row >= 0 && row < kRowCount ? kRows[row].artist : ""; }

CExtraHall::~CExtraHall() { Release(); }

// A failure after the view exists goes through Release, so a caller getting 0 has no half-built
// hall to undo.
int CExtraHall::Create()
{
    if (!CRectView::Create(RECT{0, 0, 640, 480}, -1, nullptr))
        return 0;
    m_row = 0;
    if (!m_card.LoadBitmapEntry(kArchive, 0, 0)) {
        Release();
        return 0;
    }
    // The corner pixel's colour becomes the transparent one, so the card's picture must be loaded
    // first.
    m_card.SetColourKey(uint32_t(m_card.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    SIZE size = m_card.GetSize();
    RECT at{kCardAt.x, kCardAt.y, kCardAt.x + size.cx, kCardAt.y + size.cy};
    m_card.CModelFlatSprite::Show(at, kCardOrder, nullptr);
    if (!m_overlay.Create(size)) {
        Release();
        return 0;
    }
    // Magenta is transparent here: wherever DrawCard writes no text, the card shows through.
    m_overlay.SetColourKey(m_overlay.MakePixel(MakeColourRef(255, 0, 255)));
    m_overlay.CModelFlatSprite::Show(at, kCardOrder, nullptr);
    DrawCard();
    for (const SHallButton& b : kButtons) {
        // No pointer is kept: the buttons hang on the hall as children until Release calls
        // DeleteChildren.
        auto* button = new CPushButton;
        button->Create(b.rect, b.key, this);
        button->Show();
    }
    Show();
    FocusChildByKey(kViewKey, 0);
    return 1;
}

void CExtraHall::DrawCard()
{
    // Filling with the key colour wipes the previous row's text before the new one is written.
    m_overlay.FillRect(nullptr, m_overlay.MakePixel(MakeColourRef(255, 0, 255)));
    CSurfaceTextArea area(&m_overlay);
    area.SetFontSize(&kTitleCell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    const char* second = GetSecondLine(m_row);
    area.SetCursor(0, second ? kTwoLineTitleY : kTitleY);
    area.WriteCentredLine(Cp949(GetTitle(m_row)));
    if (second) {
        area.SetCursor(0, kSecondLineY);
        area.WriteCentredLine(Cp949(second));
    }
    char credit[128];
    FormatText(credit, sizeof credit, Cp949("작: %s"), Cp949(GetArtist(m_row)));
    area.SetCursor(0, kArtistY);
    area.WriteCentredLine(credit);
    area.EndDraw();
    m_overlay.Invalidate();
}

// Can run twice for one hall, since the destructor calls it again after RunBonusGallery or a
// failed Create. ClosePicture comes first because the picture is a child too: it must be gone, and
// m_picture null, before DeleteChildren.
int CExtraHall::Release()
{
    ClosePicture();
    DeleteChildren();
    m_card.Hide();
    m_card.Release();
    m_overlay.Hide();
    m_overlay.Release();
    Detach();
    return 1;
}

CSurfaceSpriteView* CExtraHall::GetPicture() const { return m_picture; }

void CExtraHall::ShowButtons(int shown)
{
    // The open picture is a child like the buttons and is passed over; with m_picture null, every
    // child is switched.
    for (CView* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (child != static_cast<CView*>(m_picture))
            shown ? child->Show() : child->Hide();
    // The card lies under the picture's layer too: it goes with the buttons.
    RECT at;
    m_card.GetRect(&at);
    if (shown) {
        m_card.CModelFlatSprite::Show(at, kCardOrder, nullptr);
        m_overlay.CModelFlatSprite::Show(at, kCardOrder, nullptr);
    } else {
        m_card.Hide();
        m_overlay.Hide();
    }
}

// Hides the card, lays a black full-screen view over it, then plays the transition from the loaded
// picture into that view.
void CExtraHall::OpenPicture()
{
    ShowButtons(0);
    auto* picture = new CExtraPicture;
    if (!picture->CSurfaceSpriteView::Create(kPictureLayer, RECT{0, 0, 640, 480}, kPictureKey, this)) {
        delete picture;
        ShowButtons(1);
        return;
    }
    // Black is what the transition starts from, and what stays if the archive entry cannot be
    // loaded.
    picture->FillRect(nullptr, picture->MakePixel(MakeColourRef(0, 0, 0)));
    picture->Invalidate();
    m_picture = picture;
    picture->Show();
    SetFocus(picture);
    CSurface source;
    // Entry 0 is the card, so row 0 shows entry 1 and row 9 entry 10.
    if (source.LoadBitmapEntry(kArchive, m_row + 1, 0)) {
        CEventBackEffect effect;
        effect.SetTarget(static_cast<CSurfaceSprite*>(picture));
        effect.SetSource(&source);
        // Input stays off while the effect draws into the picture: a click handled then would lead
        // to ClosePicture, which deletes it.
        g_viewManager.SuspendInput(1);
        effect.Play(GetTransition(GetRandom(11)));
        g_viewManager.SuspendInput(0);
    }
    source.Release();
}

void CExtraHall::ClosePicture()
{
    if (!m_picture)
        return;
    CExtraPicture* picture = m_picture;
    // Cleared before the delete, so GetPicture and ShowButtons never see a dead view.
    m_picture = nullptr;
    picture->Hide();
    picture->CSurfaceSpriteView::Release();
    delete picture;
}

void CExtraHall::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    switch (key) {
    case kPreviousKey:
        // Paging wraps: back from row 0 leads to row 9, and forward from row 9 to row 0.
        m_row = m_row == 0 ? kRowCount - 1 : m_row - 1;
        DrawCard();
        break;
    case kNextKey:
        m_row = m_row == kRowCount - 1 ? 0 : m_row + 1;
        DrawCard();
        break;
    case kCloseKey:
        EndModal(key);
        break;
    case kViewKey:
        OpenPicture();
        break;
    case kPictureKey:
        // The picture goes first, so that ShowButtons finds m_picture null; the focus it held then
        // returns to the view button.
        ClosePicture();
        ShowButtons(1);
        FocusChildByKey(kViewKey, 0);
        break;
    default:
        break;
    }
}

void RunBonusGallery()
{
    g_soundManager.StopMusic(0);
    g_soundManager.StopAllSounds();
    g_soundManager.PlayMusic(kGalleryMusic, 0, 1);
    auto* hall = new CExtraHall;
    // If Create fails the modal loop is skipped, but the hall is still released and deleted.
    if (hall->Create())
        hall->RunModal(CExtraHall::kCloseKey);
    hall->Release();
    delete hall;
}

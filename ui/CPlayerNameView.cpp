/*
 * Shows a window with a portrait and three name fields, and runs the dialogue that edits them. The
 * window picture and portrait form the backdrop, while the names are drawn on the view's own keyed
 * surface above it, so redrawing them leaves the picture intact. EnterPlayerName drives it all: it
 * marks a field, draws the names, lets the text pad edit a copy and moves between fields by the
 * outcome.
 */
#include "ui/CPlayerNameView.h"

#include "engine/CSurfaceTextArea.h"
#include "ui/CMessagePersons.h"
#include "ui/CTargetStringView.h"
#include "ui/CTextPadView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/PadParts.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kWindowArchive = "infobox2.tv4";
constexpr int kWindowImage = 39;
constexpr const char* kPortraitArchive = "FirstGrp.tv4";
constexpr int kFirstPortrait = 6;
constexpr RECT kPortraitRect{16, 16, 96, 112};
constexpr SIZE kDefaultSize{240, 128};
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr COLORREF kMarkerGreen = MakeColourRef(0, 255, 0);
constexpr int kConfirmMessage = 125;
constexpr int kCurrentProtagonist = 8;

// The text in a buffer of limit + 1 bytes, cut before a character that
// does not fit.
void CopyFitting(char* out, const char* text, int limit)
{
    // With limit 5, three two-byte characters are cut to two, 4 bytes. A null text gives an empty
    // string.
    int n = text ? Cp949FittingLength(text, limit) : 0;
    std::memcpy(out, text ? text : "", size_t(n));
    out[n] = 0;
}

} // namespace

CPlayerNameView::~CPlayerNameView() { Release(); }

// Fields are 16 high and 32 apart: field 0 spans y 32 to 48, field 1 64 to 80, field 2 96 to 112.
RECT CPlayerNameView::GetFieldRect(int field) { return RECT{112, 32 * (field + 1), 224, 32 * field + 48}; }

int CPlayerNameView::Create(uint32_t layer, int protagonist, const POINT* topLeft)
{
    // Made before the view: creating the view's surface releases what the
    // view held.
    std::unique_ptr<CSurface> picture = LoadPadPicture(kWindowArchive, kWindowImage);
    if (!picture)
        picture = std::make_unique<CSurface>();
    // Without the window picture a black one of the default size stands in. If that cannot be made
    // either, the window still opens, with no backdrop.
    if (!picture->IsCreated() && picture->Create(kDefaultSize))
        picture->FillRect(nullptr, picture->MakePixel(MakeColourRef(0, 0, 0)));
    CSurface portrait;
    // Protagonists 0 to 6 select images 6 to 12; other numbers are clamped to the nearest end.
    int image = kFirstPortrait + std::clamp(protagonist, 0, 6);
    if (picture->IsCreated() && portrait.LoadIndexedEntry(kPortraitArchive, image, image, 0))
        picture->BltFrom(portrait.GetSurface(), 0, &kPortraitRect, nullptr);

    POINT at = topLeft ? *topLeft : kDefaultTopLeft;
    SIZE size = picture->IsCreated() ? picture->GetSize() : kDefaultSize;
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    if (picture->IsCreated()) {
        // The backdrop pointer does not own the picture, so m_picture keeps it alive as long as
        // the view draws it.
        m_picture = std::move(picture);
        SetBackdrop(m_picture.get());
    }
    // Magenta is the transparent colour, so the backdrop shows wherever no name is written.
    uint32_t magenta = MakePixel(kMagenta);
    FillRect(nullptr, magenta);
    SetColourKey(magenta);
    Invalidate();
    m_marker = std::make_unique<CIndicateMarker>();
    return 1;
}

void CPlayerNameView::DrawNames(const char* first, const char* second, const char* third)
{
    // Erases all three names back to transparent first; shorter names would otherwise leave
    // remains of longer ones.
    FillRect(nullptr, MakePixel(kMagenta));
    const char* parts[kFieldCount] = {first, second, third};
    CSurfaceTextArea area(this);
    area.BeginDraw();
    for (int i = 0; i < kFieldCount; ++i) {
        RECT r = GetFieldRect(i);
        area.SetCursor(r.left + 4, r.top + 2);
        area.Write(parts[i]);
    }
    area.EndDraw();
    Invalidate();
}

void CPlayerNameView::MarkField(int field)
{
    m_markedField = field;
    if (!m_marker)
        return;
    // A number outside the fields takes the marker away.
    if (field < 0 || field >= kFieldCount) {
        m_marker->Hide();
        return;
    }
    RECT r = GetFieldRect(field);
    // Field rectangles are relative to the window, the marker's to the screen, so the window's
    // origin is added.
    POINT o = GetScreenOrigin();
    m_marker->Show(RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}, kMarkerGreen, this, kFrameOrder);
}

int CPlayerNameView::Release()
{
    m_markedField = -1;
    if (m_marker)
        m_marker->Hide();
    m_marker.reset();
    DeleteChildren();
    // The backdrop is dropped before its picture is freed, so the view never holds a dangling
    // pointer.
    SetBackdrop(nullptr);
    m_picture.reset();
    return CSurfaceSpriteView::Release();
}

// Edits copies and writes the caller's buffers only on acceptance, so a cancelled entry leaves
// them unchanged. Each buffer must hold kPartLimit + 1 bytes. Returns 1 when the names were
// accepted, else 0.
int EnterPlayerName(char* first, char* second, char* third, int confirm, int protagonist, uint32_t layer)
{
    if (!first || !second || !third)
        return 0;
    if (protagonist == kCurrentProtagonist)
        protagonist = GetMessagePersons().GetProtagonist();
    CPlayerNameView window;
    if (!window.Create(layer, protagonist, nullptr)) {
        window.Release();
        return 0;
    }
    window.Show();
    // The pad goes 16 px beyond the window's width: at x = 256 for the default 240.
    POINT padAt{window.GetWidth() + 16, 16};
    constexpr int kLimit = CPlayerNameView::kPartLimit;
    char copies[CPlayerNameView::kFieldCount][kLimit + 1];
    CopyFitting(copies[0], first, kLimit);
    CopyFitting(copies[1], second, kLimit);
    CopyFitting(copies[2], third, kLimit);

    int accepted = 0;
    int field = 0;
    // `field` is the dialogue's state: 0 to 2 for the part being edited, -1 for giving up. A
    // quitting game ends the loop as well, with nothing accepted.
    while (field >= 0 && field < CPlayerNameView::kFieldCount && g_gameState != kGameQuit) {
        window.MarkField(field);
        window.DrawNames(copies[0], copies[1], copies[2]);
        int ok = EditText(copies[field], kLimit, layer, &padAt);
        if (field == 0) {
            // Cancelling or emptying the first name abandons the whole entry.
            field = ok && copies[0][0] ? 1 : -1;
        } else if (field == 1) {
            // The middle name may stay empty.
            field = ok ? 2 : 0;
        } else if (!ok || !copies[2][0]) {
            // A cancelled or empty last part leads back to the middle one.
            field = 1;
        } else {
            // The third part has changed since the last drawing, so the window is brought up to
            // date before the question.
            window.DrawNames(copies[0], copies[1], copies[2]);
            if (confirm && !AskYesNoById(kConfirmMessage)) {
                // A "no" returns to the first field with the names typed so far kept in the
                // copies.
                field = 0;
                continue;
            }
            // The extra byte carries the terminating zero.
            std::memcpy(first, copies[0], std::strlen(copies[0]) + 1);
            std::memcpy(second, copies[1], std::strlen(copies[1]) + 1);
            std::memcpy(third, copies[2], std::strlen(copies[2]) + 1);
            accepted = 1;
            break;
        }
    }
    window.Hide();
    window.Release();
    return accepted;
}

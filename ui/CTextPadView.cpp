/*
 * Puts a modal text pad on screen and hands the edited line back to the caller. EditText creates
 * the pad, loads the text, runs it until accept or cancel ends the modal loop, and copies the line
 * out only on accept. While it runs, OnChildTrigger turns button keys into edits of the line or
 * opens the grid on the chosen set. The pad owns its parts in three ways: the line is a member,
 * the buttons are heap children, and the grid is a separate heap view, so Release treats them
 * separately.
 */
#include "ui/CTextPadView.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/TextMetrics.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteStringButton.h"
#include "ui/CViewManager.h"
#include "ui/CViewSeeker.h"
#include "ui/PadParts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kBackgroundImage = 36;
constexpr RECT kLineRect{16, 16, 208, 32};
constexpr int kNameLimit = 18;

struct SCommand {
    const char* label;
    RECT rect;
    int key;
};
const SCommand kCommands[] = {
    {"결정", {64, 208, 128, 224}, kPadAccept},     {"취소", {144, 208, 208, 224}, kPadCancel},
    {"삭제", {96, 40, 128, 56}, kPadDelete},       {"◁", {16, 40, 48, 56}, kPadCaretLeft},
    {"▷", {56, 40, 88, 56}, kPadCaretRight},
};

// Set key i: the consonants five to a row, "기호" apart.
RECT SetKeyRect(int i)
{
    if (i == CTextPadView::kSetKeyCount - 1)
        return RECT{168, 160, 202, 180};
    // Key 7 is column 2 of row 1: x = 34 + 68 = 102, y = 70 + 30 = 100. Key 18 ends the last row
    // at (136, 160), just left of the symbol key.
    int x = 34 + 34 * (i % 5), y = 70 + 30 * (i / 5);
    return RECT{x, y, x + 20, y + 20};
}

// The set that key i chooses: the consonants 0-18, then the symbols.
int SetOfKey(int i) { return i == CTextPadView::kSetKeyCount - 1 ? CTv4KanjiManager::kSymbolSet : i; }

// The widest double-byte character: a line with less room than this is full.
constexpr int kCharacterBytes = 2;

} // namespace

CTextPadView::~CTextPadView() { Release(); }

const char* CTextPadView::GetSetKeyLabel(int i)
{
    return i >= 0 && i < kSetKeyCount ? GetSetName(SetOfKey(i)) : nullptr;
}

int CTextPadView::Create(const POINT* topLeft, uint32_t layer)
{
    POINT at = topLeft ? *topLeft : kDefaultTopLeft;
    // No parent and key -1: the pad stands alone on screen and reports to nobody but its modal
    // loop.
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + kWidth, at.y + kHeight}, -1, nullptr))
        return 0;
    PaintPadBackground(*this, LoadPadPicture(kArchive, kBackgroundImage).get());

    if (m_line.Create(layer, kLineRect, kPadLine, this))
        m_line.Show();

    {
        CSurfaceTextArea labels(this);
        labels.BeginDraw();
        for (int i = 0; i < kSetKeyCount; ++i) {
            RECT r = SetKeyRect(i);
            SIZE cell = i == kSetKeyCount - 1 ? SIZE{8, 16} : SIZE{10, 20};
            labels.SetFontSize(&cell);
            labels.SetRect(&r);
            labels.WriteCentred(GetSetKeyLabel(i));
            // The label is painted on the pad's own surface, so a plain push button over the same
            // rectangle is enough to take the click.
            auto* key = new CPushButton;
            key->Create(r, kPadFirstSetKey + i, this);
            key->Show();
        }
        labels.EndDraw();
    }
    Invalidate();

    for (const SCommand& c : kCommands) {
        auto* button = new CSurfaceSpriteStringButton;
        // The button copies its label, so the converted text need not outlive this call.
        if (!button->Create(layer, c.rect, c.key, this, Cp949(c.label), 1)) {
            delete button;
            // A button that cannot be made is left out and the pad still opens.
            continue;
        }
        button->Show();
    }

    // The grid below the pad, a view of its own.
    m_grid = new CLetterSelectView;
    // The grid starts 8 px left of the pad but never off the screen's left edge: the default (208,
    // 16) gives (200, 272).
    POINT gridAt{std::max(at.x - 8, 0), at.y + 256};
    if (!m_grid->Create(this, layer, gridAt, kPadGrid, nullptr)) {
        delete m_grid;
        m_grid = nullptr;
    } else {
        m_grid->Show();
    }
    return 1;
}

void CTextPadView::SetText(int limit, const char* text) { m_line.SetLimit(limit, text); }

// Runs twice in EditText, once by the explicit call and once from the destructor; clearing m_grid
// keeps the second run from deleting it again.
int CTextPadView::Release()
{
    // The line is a member: out of the tree before the children go.
    m_line.Release();
    DeleteChildren();
    if (m_grid) {
        m_grid->Hide();
        m_grid->Release();
        delete m_grid;
        m_grid = nullptr;
    }
    return CSurfaceSpriteView::Release();
}

int CTextPadView::Detach() { return Release(); }

CView* CTextPadView::GetDefaultFocus()
{
    CView* cancel = FindChild(kPadCancel);
    // Cancel takes the first focus, so an immediate confirm changes nothing; the base class
    // chooses if that button is missing or hidden.
    return cancel && cancel->IsShown() ? cancel : CSurfaceSpriteView::GetDefaultFocus();
}

CView* CTextPadView::SeekFocus(CView* from, int direction)
{
    CStraightViewSeeker seeker;
    return SeekView(seeker, from, direction);
}

void CTextPadView::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    switch (key) {
    case kPadAccept:
    case kPadCancel:
        // The key doubles as the modal result, which EditText compares with kPadAccept.
        EndModal(key);
        return;
    case kPadDelete:
        m_line.DeleteAtCaret();
        return;
    case kPadCaretLeft:
        m_line.CaretLeft();
        return;
    case kPadCaretRight:
        m_line.CaretRight();
        return;
    default:
        break;
    }
    // Lets through keys 6 to 25, the set keys; without a grid there is nothing to open.
    if (key < kPadFirstSetKey || key > kPadSymbolKey || !m_grid)
        return;
    // Hidden before the room check, so pressing a set key on a full line also closes a grid left
    // open. With a limit of 18, a line of 16 bytes still opens it and one of 17 does not.
    m_grid->Hide();
    // Every character of the sets takes two bytes: a line without room for
    // two more is full.
    if (m_line.GetLength() + kCharacterBytes > m_line.GetLimit())
        return;
    m_grid->SetSet(GetSetKeyLabel(key - kPadFirstSetKey));
    m_grid->Show();
}

int EditText(char* text, int limit, uint32_t layer, const POINT* topLeft)
{
    if (!text || limit < 0)
        return 0;
    // Full-width letters keep their width in the line and the grid.
    g_halfWidthLatin = 0;
    int accepted = 0;
    {
        CTextPadView pad;
        if (pad.Create(topLeft, layer)) {
            pad.SetText(limit, text);
            pad.Show();
            int result = pad.RunModal(-1);
            pad.Hide();
            if (result == kPadAccept) {
                // The line never holds more than the limit, and never part of
                // a character.
                const char* line = pad.GetLine().GetText();
                // Copied before the pad is released, as the pointer leads into the line's own
                // buffer.
                size_t n = std::min(std::strlen(line), size_t(limit));
                std::memcpy(text, line, n);
                text[n] = 0;
                accepted = 1;
            }
        }
        pad.Release();
    }
    // Reached whether the pad failed, was cancelled or was accepted, and after its destruction, so
    // the global never stays 0.
    g_halfWidthLatin = 1;
    return accepted;
}

int EditNameInPlace(char* name, uint32_t layer)
{
    if (!name)
        return 0;
    // The pad works on a copy, so the name is untouched until a non-empty result is accepted. A
    // longer name is cut to 18 bytes or fewer, at a character boundary, in the copy alone.
    char edited[kNameLimit + 1];
    int n = Cp949FittingLength(name, kNameLimit);
    std::memcpy(edited, name, size_t(n));
    edited[n] = 0;
    if (!EditText(edited, kNameLimit, layer, nullptr) || !edited[0])
        return 0;
    // At most 18 bytes and the terminator, which is the 19 that the name must have room for.
    std::memcpy(name, edited, std::strlen(edited) + 1);
    return 1;
}

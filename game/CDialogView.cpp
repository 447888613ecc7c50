/*
 * Shows a modal dialog described by a constant table of controls, while the text, check marks and
 * enabled flags that change are kept in a second array under the same index. RunDialog creates the
 * view, picks the first focus and runs the modal loop. Mouse and keyboard both lead to Click,
 * which updates the marks and then calls OnControl, where a derived class acts and may call
 * EndDialog. The setters redraw only once the view exists, so they can also prepare the dialog
 * before it runs.
 */
#include "game/CDialogView.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/CInputManager.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"


namespace {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kCaptionHeight = 18;
constexpr int kMark = 9; // the side of a radio button's or check box's mark

// Dialog units to pixels: a quarter of the font's 6-pixel cell across, an
// eighth of its 12-pixel cell down.
constexpr int UnitsX(int units) { return units * 6 / 4; }
// The division truncates: 7 units down are 84 / 8 = 10 pixels.
constexpr int UnitsY(int units) { return units * 12 / 8; }

const COLORREF kFace = MakeColourRef(212, 208, 200);
const COLORREF kLight = MakeColourRef(255, 255, 255);
const COLORREF kShade = MakeColourRef(128, 128, 128);
const COLORREF kDark = MakeColourRef(64, 64, 64);
const COLORREF kText = MakeColourRef(0, 0, 0);
const COLORREF kGreyText = MakeColourRef(150, 150, 150);
const COLORREF kCaption = MakeColourRef(10, 36, 106);
const COLORREF kFocus = MakeColourRef(0, 0, 160);

// A label as it shows: "&&" is an ampersand, a single '&' underlines the
// character after it (its byte offset in `mnemonic`, -1 for none).
std::string ShownLabel(const std::string& text, int* mnemonic)
{
    std::string out;
    *mnemonic = -1;
    // Working byte by byte is possible because no valid CP949 trail byte equals '&'.
    for (size_t i = 0; i < text.size(); ++i) {
        // An '&' at the very end has nothing to mark and is kept. "R&&D &Go" shows as "R&D Go"
        // with the mnemonic at offset 4.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // Only the first marked character counts; later single ampersands are just dropped.
            if (text[i] != '&' && *mnemonic < 0)
                *mnemonic = int(out.size());
        }
        out += text[i];
    }
    return out;
}

bool IsButton(DialogControlKind k) { return k == DialogControlKind::DefaultButton || k == DialogControlKind::Button; }

} // namespace

// The table is kept by pointer and not copied, so it must outlive the dialog. The height gains the
// caption bar only when a caption is given.
CDialogView::CDialogView(const SDialogControl* controls, int count, const char* caption, int width, int height)
    : m_controls(controls), m_count(count), m_caption(caption ? Cp949(caption) : ""), m_width(UnitsX(width)),
      m_height(UnitsY(height) + (caption ? kCaptionHeight : 0)), m_states(size_t(count))
{
    for (int i = 0; i < count; ++i)
        if (controls[i].text)
            m_states[size_t(i)].text = Cp949(controls[i].text);
}

// The first match wins, so entries that share an id, such as labels with -1, cannot be told apart
// through it.
int CDialogView::IndexOf(int id) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_controls[i].id == id)
            return i;
    return -1;
}

int CDialogView::IsChecked(int id) const
{
    int i = IndexOf(id);
    return i >= 0 && m_states[size_t(i)].checked;
}

void CDialogView::SetChecked(int id, int on)
{
    int i = IndexOf(id);
    if (i < 0)
        return;
    // A group ends at the first entry of another kind, so two groups need some other control
    // between them in the table. Switching a radio button off touches no neighbour and can leave
    // its group without a choice.
    if (on && m_controls[i].kind == DialogControlKind::Radio) {
        // The radio buttons of one group box follow each other in the table.
        for (int j = i - 1; j >= 0 && m_controls[j].kind == DialogControlKind::Radio; --j)
            m_states[size_t(j)].checked = 0;
        for (int j = i + 1; j < m_count && m_controls[j].kind == DialogControlKind::Radio; ++j)
            m_states[size_t(j)].checked = 0;
    }
    m_states[size_t(i)].checked = on ? 1 : 0;
    if (IsCreated())
        Redraw();
}

int CDialogView::IsEnabled(int id) const
{
    int i = IndexOf(id);
    return i >= 0 && m_states[size_t(i)].enabled;
}

void CDialogView::EnableControl(int id, int on)
{
    int i = IndexOf(id);
    if (i < 0)
        return;
    m_states[size_t(i)].enabled = on ? 1 : 0;
    // The flag is cleared first, so that MoveFocus already passes over this control.
    if (!on && m_focus == i)
        MoveFocus(1);
    if (IsCreated())
        Redraw();
}

int CDialogView::IsShownControl(int id) const
{
    int i = IndexOf(id);
    return i >= 0 && m_controls[i].shown;
}

// Unlike the constructor, this stores the text without converting it, so it must already be CP949;
// null clears it.
void CDialogView::SetControlText(int id, const char* text)
{
    int i = IndexOf(id);
    if (i >= 0)
        m_states[size_t(i)].text = text ? text : "";
    if (IsCreated())
        Redraw();
}

// Mouse, keyboard and focus all ask this one test, so a hidden or disabled control is out of reach
// for each of them.
int CDialogView::CanClick(int index) const
{
    const SDialogControl& c = m_controls[index];
    return c.shown && m_states[size_t(index)].enabled &&
           (IsButton(c.kind) || c.kind == DialogControlKind::Radio || c.kind == DialogControlKind::Check);
}

// The mark changes before OnControl runs, so the handler reads the new state. A radio button that
// is already on stays on, while a check box toggles.
void CDialogView::Click(int id)
{
    int i = IndexOf(id);
    if (i < 0 || !CanClick(i))
        return;
    if (m_controls[i].kind == DialogControlKind::Radio)
        SetChecked(id, 1);
    else if (m_controls[i].kind == DialogControlKind::Check)
        SetChecked(id, !IsChecked(id));
    OnControl(id);
}

int CDialogView::GetFocusedControl() const { return m_focus >= 0 ? m_controls[m_focus].id : -1; }

// Tries each control at most once, in the direction of `step` and around the ends; when none can
// be clicked the focus stays as it was. Without a focus, a forward search begins at the first
// entry and a backward one at the last.
void CDialogView::MoveFocus(int step)
{
    for (int n = 1; n <= m_count; ++n) {
        int base = m_focus >= 0 ? m_focus : (step > 0 ? -1 : 0);
        // A C++ remainder can be negative, hence the added m_count: with five controls, three
        // steps back from 1 give -2, which becomes 3.
        int i = ((base + step * n) % m_count + m_count) % m_count;
        if (CanClick(i)) {
            m_focus = i;
            break;
        }
    }
    if (IsCreated())
        Redraw();
}

void CDialogView::EndDialog(int result)
{
    m_result = result;
    EndModal(result);
}

// Returns when the dialog has closed. 0 stands for a failed creation, a cancel and a quitting game
// alike, so a button that must be told apart needs another result.
int CDialogView::RunDialog()
{
    // Centres the dialog: 239 by 172 units without a caption are 358 by 258 pixels, placed at
    // (141, 111).
    RECT rect{(kScreenWidth - m_width) / 2, (kScreenHeight - m_height) / 2, 0, 0};
    rect.right = rect.left + m_width;
    rect.bottom = rect.top + m_height;
    if (!Create(kLayer, rect, -1, nullptr))
        return 0;
    // The default push button takes the focus first.
    m_focus = -1;
    for (int i = 0; i < m_count && m_focus < 0; ++i)
        if (m_controls[i].kind == DialogControlKind::DefaultButton && CanClick(i))
            m_focus = i;
    if (m_focus < 0)
        MoveFocus(1);
    // Buttons already held count as old input, so the press that opened the dialog does not act
    // inside it.
    m_lastInput = g_inputManager.GetButtons(1);
    m_result = 0;
    Redraw();
    Show();
    int result = RunModal(0);
    Hide();
    Release();
    WaitForInputRelease();
    return g_gameState == kGameQuit ? 0 : result;
}

// Both edges are converted, not the width, so controls that touch in units also touch in pixels: x
// 1 with width 1 spans pixels 1 to 3.
RECT CDialogView::ControlRect(int index) const
{
    const SDialogControl& c = m_controls[index];
    int top = m_caption.empty() ? 0 : kCaptionHeight;
    return RECT{UnitsX(c.x), top + UnitsY(c.y), UnitsX(c.x + c.width), top + UnitsY(c.y + c.height)};
}

// The first clickable entry under the point wins. Labels and group boxes fail CanClick, so they do
// not shield the buttons drawn inside them.
int CDialogView::OnMouseDown(POINT point)
{
    for (int i = 0; i < m_count; ++i) {
        RECT r = ControlRect(i);
        if (CanClick(i) && point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) {
            m_focus = i;
            Click(m_controls[i].id);
            return 1;
        }
    }
    return 1; // a modal dialog keeps its clicks
}

int CDialogView::OnInput(uint32_t input)
{
    // Each key acts when it goes down.
    uint32_t pressed = input & ~m_lastInput;
    // Stored before anything acts, so each way out below leaves it up to date; a key that stays
    // down is then masked out of the next call.
    m_lastInput = input;
    // One call does one thing: cancel comes before moving the focus, and moving comes before a
    // click.
    if (pressed & InputMask(kInputCancel))
        return OnCancel();
    if (pressed & (InputMask(kInputNext) | InputMask(kInputDown) | InputMask(kInputRight) | InputMask(kInputRightArrow)))
        MoveFocus(1);
    else if (pressed & (InputMask(kInputPrevious) | InputMask(kInputUp) | InputMask(kInputLeft) |
                        InputMask(kInputLeftArrow)))
        MoveFocus(-1);
    else if ((pressed & InputMask(kInputDecide)) && m_focus >= 0)
        Click(m_controls[m_focus].id);
    return 1;
}

// A usable cancel control is clicked as the player would, leaving the outcome to OnControl;
// otherwise the dialog ends with 0.
int CDialogView::OnCancel()
{
    int i = IndexOf(kCancelId);
    if (i >= 0 && CanClick(i))
        Click(kCancelId);
    else
        EndDialog(0);
    return 1;
}

// Paints the whole dialog again from the table and the states, so a change to one control needs no
// erasing of its old look.
int CDialogView::Redraw()
{
    if (!IsCreated())
        return 0;
    RECT whole = Whole();
    FillRect(&whole, MakePixel(kFace));
    FrameRect(&whole, MakePixel(kDark), 1);
    if (!m_caption.empty()) {
        RECT bar{1, 1, whole.right - 1, kCaptionHeight};
        FillRect(&bar, MakePixel(kCaption));
        CSurfaceTextArea area(this);
        area.SetTextColour(kLight);
        area.SetCursor(6, 3);
        area.Write(m_caption.c_str());
    }
    // Table order is painting order: a later control covers an earlier one where they overlap.
    for (int i = 0; i < m_count; ++i)
        if (m_controls[i].shown)
            DrawControl(i);
    Invalidate();
    return 1;
}

void CDialogView::DrawControl(int index)
{
    const SDialogControl& c = m_controls[index];
    const State& s = m_states[size_t(index)];
    RECT r = ControlRect(index);
    CSurfaceTextArea area(this);
    area.SetTextColour(s.enabled ? kText : kGreyText);
    int mnemonic = -1;
    std::string label = ShownLabel(s.text, &mnemonic);
    const char* text = label.c_str();
    // Bytes serve as cells here: a Korean syllable has two bytes and takes two 6-pixel cells.
    int textWidth = int(label.size()) * 6;
    switch (c.kind) {
    case DialogControlKind::DefaultButton:
    case DialogControlKind::Button: {
        FillRect(&r, MakePixel(kFace));
        FrameRect(&r, MakePixel(c.kind == DialogControlKind::DefaultButton ? kText : kShade), 1);
        RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
        FrameRect(&inner, MakePixel(kLight), 1);
        // "OK" in a button from 141 to 216 starts at (357 - 12) / 2 = 172; the other 12 is the
        // height of the text.
        area.SetCursor((r.left + r.right - textWidth) / 2, (r.top + r.bottom - 12) / 2);
        area.Write(text);
        break;
    }
    case DialogControlKind::GroupBox: {
        // The frame starts half a text line down, so its top edge runs through the middle of the
        // label.
        RECT frame{r.left, r.top + 6, r.right, r.bottom};
        FrameRect(&frame, MakePixel(kShade), 1);
        // Painted after the frame to break its line behind the label, with two pixels to spare on
        // each side of the text.
        RECT label{r.left + 6, r.top, r.left + 10 + textWidth, r.top + 12};
        FillRect(&label, MakePixel(kFace));
        area.SetCursor(r.left + 8, r.top);
        area.Write(text);
        break;
    }
    case DialogControlKind::Radio:
    case DialogControlKind::Check: {
        int top = (r.top + r.bottom - kMark) / 2;
        RECT box{r.left, top, r.left + kMark, top + kMark};
        FillRect(&box, MakePixel(kLight));
        FrameRect(&box, MakePixel(kDark), 1);
        if (s.checked) {
            RECT mark{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
            FillRect(&mark, MakePixel(s.enabled ? kText : kGreyText));
        }
        POINT at{r.left + kMark + 4, (r.top + r.bottom - 12) / 2};
        area.SetCursor(at.x, at.y);
        area.Write(text);
        // Only radio buttons and check boxes draw the underline; the other kinds just lose the
        // '&'.
        if (mnemonic >= 0) {
            RECT line{at.x + mnemonic * 6, at.y + 12, at.x + mnemonic * 6 + 6, at.y + 13};
            FillRect(&line, MakePixel(s.enabled ? kText : kGreyText));
        }
        break;
    }
    case DialogControlKind::Text:
        area.SetCursor(r.left, r.top);
        area.Write(text);
        break;
    case DialogControlKind::Centred:
        area.SetCursor((r.left + r.right - textWidth) / 2, r.top);
        area.Write(text);
        break;
    case DialogControlKind::List: {
        RECT box{r.left, r.top, r.right, r.top + 14};
        FillRect(&box, MakePixel(kLight));
        FrameRect(&box, MakePixel(kDark), 1);
        break;
    }
    case DialogControlKind::Picture:
        DrawPicture(c.id, r);
        break;
    }
    // The focus frame lies outside the control's own rectangle, so entries need a little room
    // around them, or a later one paints over it.
    if (index == m_focus) {
        RECT f{r.left - 2, r.top - 1, r.right + 2, r.bottom + 1};
        FrameRect(&f, MakePixel(kFocus), 1);
    }
}

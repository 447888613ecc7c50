#pragma once
// A small dialog of the program drawn by the game itself: a caption bar over
// a grey panel with its controls (push buttons, radio buttons, check boxes,
// group boxes, texts and one owner-drawn picture) laid out in dialog units
// of the program's font (1.5 pixels each way). The mouse clicks a control;
// the keys move the focus among the controls (next and previous, up and
// down), decide presses or ticks the focused one, cancel presses "cancel".
#include "ui/CSurfaceSpriteView.h"

#include <string>
#include <vector>

enum class DialogControlKind {
    DefaultButton,
    Button,
    GroupBox,
    Radio,  // ticks itself and clears the other radio buttons of its group box
    Check,
    Text,   // left aligned
    Centred,
    List,   // a drop-down list, only shown
    Picture, // drawn by DrawPicture
};

struct SDialogControl {
    int id;                 // -1: no id
    DialogControlKind kind;
    const char* text;       // UTF-8
    int x, y, width, height; // dialog units
    int shown;
};

class CDialogView : public CSurfaceSpriteView {
public:
    static constexpr int kCancelId = 2;
    static constexpr uint32_t kLayer = 901; // over every screen

    // The dialog's controls, its caption (UTF-8, null for none) and its
    // size in dialog units.
    CDialogView(const SDialogControl* controls, int count, const char* caption, int width, int height);

    // Shows the dialog centred on the screen and runs it until a button ends
    // it (EndDialog); the result, or 0 when the game quits.
    int RunDialog();
    void EndDialog(int result);

    int IsChecked(int id) const;
    void SetChecked(int id, int on);
    int IsEnabled(int id) const;
    void EnableControl(int id, int on);
    int IsShownControl(int id) const;
    // The control's text replaced (CP949).
    void SetControlText(int id, const char* text);
    // What clicking control `id` does; DialogControlKind::Radio and Check
    // are ticked before.
    virtual void OnControl(int id) = 0;
    // Clicks the control as the player would: nothing for a hidden or
    // disabled one or one that cannot be clicked.
    void Click(int id);
    // The control with the focus, -1 for none.
    int GetFocusedControl() const;

    int IsModal() const override { return 1; }
    int OnMouseDown(POINT point) override;
    int OnInput(uint32_t input) override;
    int OnCancel() override;
    int Redraw() override;

protected:
    virtual void DrawPicture(int id, const RECT& rect) {}
    // The pixel rectangle of a control inside the view.
    RECT ControlRect(int index) const;

private:
    struct State {
        int checked = 0;
        int enabled = 1;
        std::string text; // CP949
    };
    int IndexOf(int id) const;
    int CanClick(int index) const;
    void MoveFocus(int step);
    void DrawControl(int index);

    const SDialogControl* m_controls;
    int m_count;
    std::string m_caption; // CP949
    int m_width, m_height; // pixels, the caption bar included
    std::vector<State> m_states;
    int m_focus = -1;
    uint32_t m_lastInput = 0;
    int m_result = 0;
};

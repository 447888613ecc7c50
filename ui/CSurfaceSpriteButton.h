#pragma once
// Buttons that draw their own face on the surface they own. The model
// button keeps the face's state (normal, hovered, pressed) and draws its
// normal or pressed picture, or without pictures the default frame of the
// shared pieces (ui/CButtonFramePieces.h); the button classes below join it
// with the mouse behaviours of ui/CButton.h and ui/CSlideButton.h. Hovering
// and focus show through the hover and focus frames, not the face.
#include "ui/CPushButton.h"
#include "ui/CRepeatButton.h"
#include "ui/CSlideButton.h"
#include "ui/CSurfaceSpriteView.h"

enum ButtonFaceState : int {
    kFaceNormal = 0,
    kFaceHovered = 1,
    kFacePressed = 2,
    kFaceNotDrawn = 3,
};

class CSurfaceSpriteModelButton : public CSurfaceSpriteView {
public:
    CSurfaceSpriteModelButton() = default;
    ~CSurfaceSpriteModelButton() override = default;

    // Stores `enabled`, creates the view, then draws the normal face; 0 on
    // failure. A disabled button cannot take the focus and ignores the mouse.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent, int enabled);

    int CanFocus() const override { return m_enabled; }
    int HitTest(POINT point) const override;
    // Passed on to the focused child, then redrawn.
    int SetFocusHighlight(int on) override;
    // As the view's, then the face is not drawn.
    int Release() override;
    // The pressed picture in the pressed state when there is one, else the
    // normal picture, stretched over the surface; without a picture the
    // default frame. 0 while the surface is not created.
    int Redraw() override;

    // Redraws when the state changes.
    void SetState(int state);
    // Both held, not owned; redrawn.
    void SetImages(CSurface* normal, CSurface* pressed);
    // The dimmed frame style (for buttons no taller than 16 px); redrawn on a change.
    void SetDimmed(int dimmed);
    // Makes the button usable (or not) without creating it again; redrawn on a change.
    void SetEnabled(int enabled);

    int GetState() const { return m_state; }
    int IsEnabled() const { return m_enabled; }
    int IsDimmed() const { return m_dimmed; }
    CSurface* GetNormalImage() const { return m_normal; }
    CSurface* GetPressedImage() const { return m_pressed; }

protected:
    // The pictures set without drawing (before the surface exists).
    void StoreImages(CSurface* normal, CSurface* pressed)
    {
        m_normal = normal;
        m_pressed = pressed;
    }

private:
    int m_enabled = 1;
    int m_dimmed = 0;
    CSurface* m_normal = nullptr;
    CSurface* m_pressed = nullptr;
    int m_state = kFaceNotDrawn;
};

// The face with the button's mouse behaviour: pressed while the mouse holds
// it, hovered while the pointer is over it.
class CSurfaceSpriteButton : public CSurfaceSpriteModelButton, public virtual CButton {
public:
    void SetPressed(int on) override;
    void OnHover(int on) override;
    // The focus frame, then redrawn.
    int SetFocusHighlight(int on) override;
};

class CSurfaceSpritePushButton : public CSurfaceSpriteButton, public CPushButton {
public:
    CSurfaceSpritePushButton() = default;
    ~CSurfaceSpritePushButton() override = default;
};

class CSurfaceSpriteRepeatButton : public CSurfaceSpriteButton, public CRepeatButton {
public:
    CSurfaceSpriteRepeatButton() = default;
    ~CSurfaceSpriteRepeatButton() override = default;
};

// The face of a slide button: the hover frame goes round it whenever the
// pointer is over it (yellow; orange when it is the innermost focus).
class CSurfaceSpriteSlideButton : public CSurfaceSpriteModelButton, public CSlideButton {
public:
    void SetPressed(int on) override;
    void OnHover(int on) override;
};

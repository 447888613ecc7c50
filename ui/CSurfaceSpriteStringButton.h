#pragma once
// The text button of every menu: a push button whose label is written over
// its face, white while hovered, light grey otherwise, black when disabled.
#include "engine/CString.h"
#include "ui/CSurfaceSpriteButton.h"

class CSurfaceSpriteStringButton : public CSurfaceSpritePushButton {
public:
    CSurfaceSpriteStringButton() = default;
    ~CSurfaceSpriteStringButton() override = default;

    // Copies the label, then creates the button over the default frame.
    // `cell` null: 6 × 12.
    int Create(uint32_t layer, const RECT& rect, int key, CView* parent, const char* label, int enabled,
               const SIZE* cell = nullptr);
    // The same over the given state pictures (held, not owned).
    int CreateWithImages(uint32_t layer, const RECT& rect, CSurface* normal, CSurface* pressed, int key,
                         CView* parent, const char* label, int enabled, const SIZE* cell = nullptr);
    // A new label, redrawn.
    void SetText(const char* text);
    // 0: the label starts half a cell in from the left and top instead of
    // centred. Set before Create.
    void SetCentred(int centred) { m_centred = centred ? 1 : 0; }

    // The face, then the label.
    int Redraw() override;

    const char* GetText() const { return m_label.GetText(); }

private:
    CString m_label;
    int m_centred = 1;
    SIZE m_cell{6, 12};
};

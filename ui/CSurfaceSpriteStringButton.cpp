#include "ui/CSurfaceSpriteStringButton.h"

#include "engine/CSurfaceTextArea.h"

int CSurfaceSpriteStringButton::Create(uint32_t layer, const RECT& rect, int key, CView* parent, const char* label,
                                       int enabled, const SIZE* cell)
{
    return CreateWithImages(layer, rect, nullptr, nullptr, key, parent, label, enabled, cell);
}

int CSurfaceSpriteStringButton::CreateWithImages(uint32_t layer, const RECT& rect, CSurface* normal, CSurface* pressed,
                                                 int key, CView* parent, const char* label, int enabled, const SIZE* cell)
{
    m_label.Assign(label ? label : "");
    if (cell)
        m_cell = *cell;
    StoreImages(normal, pressed);
    return CSurfaceSpriteModelButton::Create(layer, rect, key, parent, enabled);
}

void CSurfaceSpriteStringButton::SetText(const char* text)
{
    m_label.Assign(text ? text : "");
    Redraw();
}

int CSurfaceSpriteStringButton::Redraw()
{
    if (!CSurfaceSpriteModelButton::Redraw())
        return 0;
    const char* label = m_label.GetText();
    if (!*label)
        return 1;
    COLORREF colour = !IsEnabled()                  ? MakeColourRef(0, 0, 0)
                      : GetState() == kFaceHovered ? MakeColourRef(255, 255, 255)
                                                    : MakeColourRef(240, 240, 240);
    CSurfaceTextArea area(this);
    area.SetFontSize(&m_cell);
    area.SetTextColour(colour);
    if (m_centred) {
        area.WriteCentred(label);
    } else {
        area.SetCursor(m_cell.cx / 2, m_cell.cy / 2);
        area.Write(label);
    }
    Invalidate();
    return 1;
}

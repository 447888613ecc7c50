#pragma once
// The mouse pointer, drawn by the program itself into every frame on top of
// all sprites. The screen under it is kept in a second surface, so that in
// dirty-rectangle mode the pointer can be taken off again without redrawing
// the sprites under it.
#include "engine/CSurface.h"
#include "platform/Types.h"
#include "platform/image/PixelSurface.h"

#include <memory>

class CTv4Mouse : public CSurface {
public:
    static constexpr int kSize = 32;

    CTv4Mouse() = default;
    ~CTv4Mouse() override;

    using CSurface::Create;
    // The pointer's picture and the black save-under surface, both 32 × 32.
    int Create();
    // The pointer's cursor over magenta; the colour key is the pixel at (0, 0).
    int DrawImage();
    // The surface back after a display loss, and its picture drawn again.
    int Restore() override;
    int Release() override;

    // The previous position becomes the old current one.
    void SetPosition(POINT point);
    // The pointer's rectangle at `position` on the screen and the matching
    // part of its picture; 0 when nothing of it is on the screen.
    int GetRects(POINT position, RECT* screen, RECT* source) const;
    // Puts back what the pointer covered where it was drawn last.
    void Erase(plat::PixelSurface& backBuffer);
    // Saves what lies under the pointer at its current position, then draws it.
    void Draw(plat::PixelSurface& backBuffer);

    POINT GetPosition() const { return m_current; }
    POINT GetPreviousPosition() const { return m_previous; }
    void SetShown(int shown) { m_shown = shown ? 1 : 0; }
    int IsShown() const { return m_shown; }
    // Screens that draw over everything (movies) forget the drawn pointer.
    void SetDrawn(int drawn) { m_drawn = drawn ? 1 : 0; }
    int IsDrawn() const { return m_drawn; }
    // Where the pointer was drawn last, on the screen and in the save-under.
    const RECT& GetDrawnRect() const { return m_drawnScreen; }
    const RECT& GetDrawnSource() const { return m_drawnSource; }
    CSurface* GetSaveUnder() const { return m_saveUnder.get(); }

private:
    POINT m_previous{0, 0};
    POINT m_current{0, 0};
    std::unique_ptr<CSurface> m_saveUnder;
    int m_shown = 1;
    int m_drawn = 0;
    RECT m_drawnScreen{0, 0, 0, 0};
    RECT m_drawnSource{0, 0, 0, 0};
};

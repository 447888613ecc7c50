#pragma once
// The band of sky above the sea of the sea view: the picture of the world's
// weather ("Sky.tv4"), its bottom row on the horizon of the projection. A
// change of weather fades the new picture in over 17 frames through a
// dithered 4 x 4 pattern; the sky slides east-west with the flagship (one
// pixel for 32 map units), never north-south; the aurora's picture pans once
// to its right end and stays there.
#include "engine/CFlatSprite.h"
#include "engine/CSurface.h"

#include <memory>

class C3DMapData;

class CSkySprite : public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 1;
    static constexpr int kAuroraPicture = 13;
    static constexpr int kNoPicture = 15;
    static constexpr int kFadeSteps = 17;

    ~CSkySprite() override;

    // The rectangle, in the sprite screen at order 1; 0, released, when the
    // sprite cannot be added.
    int Create(const RECT& rect);
    void Release();
    // Once a frame from the map view: the picture for the weather (and the
    // haze of the sea with it), one step of a fade, the aurora's pan, the
    // bottom on the horizon. Not the sprite's own Update, which the display
    // runs and which does nothing here.
    int Update(C3DMapData* projection);
    using CFlatSimpleSprite::Update;
    // The flagship moved `a` fine units west (the negated east-west step):
    // the sky's column follows, except under the aurora. Returns the column.
    int Scroll(int a);
    int Draw(CRenderTarget& target) override;

    // While set the sky shows the aurora, whatever the weather.
    void SetAurora(int on) { m_aurora = on; }
    int GetAurora() const { return m_aurora; }
    int GetPictureKind() const { return m_kind; }
    int GetColumn() const { return m_column; }
    int GetFadeStep() const { return m_fadeStep; }
    CSurface* GetPicture() const { return m_picture.get(); }
    CSurface* GetIncomingPicture() const { return m_incoming.get(); }

private:
    // "Sky.tv4" image k with palette k, null when it cannot be read.
    static std::unique_ptr<CSurface> LoadPicture(int kind);
    // One step of the fade: the cells of step s of the pattern copied in;
    // after the last, the incoming picture becomes the one in use.
    void FadeStep();
    void FinishFade();

    int m_aurora = 0;
    int m_column = 0;
    int m_scroll = 64; // the column in 1/128 pixel
    int m_kind = kNoPicture;
    std::unique_ptr<CSurface> m_picture;
    std::unique_ptr<CSurface> m_incoming;
    int m_fadeStep = 0;
};

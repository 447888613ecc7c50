#pragma once
// The flat pieces round the ocean screen's sea view, all from "OcFrm.tv4":
// the frame pieces, the right-hand panel (one picture sailing, one in
// battle), the speed bar, the pause sign, and a still picture shown over
// the view (search results, battle outcomes).
#include "engine/CFlatSprite.h"

#include <memory>

class CSurface;
class CSurfaceBase;

// The archive of the frame's pictures.
inline constexpr const char* kOceanFrameArchive = "OcFrm.tv4";

// A picture copied without colour key.
class CFrameSprite : public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 1;

    CFrameSprite();
    ~CFrameSprite() override;
    int Create(const RECT& rect, int imageEntry, int paletteEntry);
    void Release();
    int Draw(CRenderTarget& target) override;

private:
    std::unique_ptr<CSurface> m_picture;
};

// The panel right of the view: its battle picture while a battle is on.
class CRightFrameSprite : public CFlatSimpleSprite {
public:
    static constexpr RECT kRect{480, 0, 640, 480};
    static constexpr uint32_t kOrder = 1;
    static constexpr int kSailingEntry = 7;
    static constexpr int kBattleEntry = 8;

    CRightFrameSprite();
    ~CRightFrameSprite() override;
    int Create(const RECT& rect);
    void Release();
    // Every frame: a battle that began or ended redraws the panel.
    void Update() override;
    int Draw(CRenderTarget& target) override;
    int IsBattleShown() const { return m_battle; }

private:
    std::unique_ptr<CSurface> m_sailing;
    std::unique_ptr<CSurface> m_battlePicture;
    int m_battle = 0;
};

// The fleet's speed as a bar of up to its full width: 8 units a pixel.
class CSpeedBarSprite : public CFlatSimpleSprite {
public:
    static constexpr RECT kRect{496, 464, 640, 480};
    static constexpr uint32_t kOrder = 101;
    static constexpr int kEntry = 3;

    CSpeedBarSprite();
    ~CSpeedBarSprite() override;
    int Create(const RECT& rect);
    void Release();
    void SetSpeed(int speed);
    // The speed that fills the bar.
    int GetFullScale() const { return (m_rect.right - m_rect.left) * 8; }
    int GetShownWidth() const { return m_width; }
    int Draw(CRenderTarget& target) override;

private:
    std::unique_ptr<CSurface> m_picture;
    int m_width = 0;
};

// "PAUSE" over the sea view while the game stands.
class CPauseSprite : public CFlatSimpleSprite {
public:
    static constexpr RECT kRect{216, 240, 296, 256};
    static constexpr uint32_t kOrder = 203;

    CPauseSprite();
    ~CPauseSprite() override;
    int Create(const RECT& rect);
    void Release();
    void SetShown(int shown);
    int IsShown() override { return m_shown; }
    int Draw(CRenderTarget& target) override;

private:
    std::unique_ptr<CSurface> m_picture;
    int m_shown = 0;
};

// A picture centred on (256, 160), over everything of the view.
class COceanStillSprite : public CFlatSimpleSprite {
public:
    static constexpr POINT kCentre{256, 160};
    static constexpr uint32_t kOrder = 400;

    COceanStillSprite();
    ~COceanStillSprite() override;
    // A bitmap-file entry of the archive; 0 when it cannot be read.
    int Show(const char* archive, int entry);
    // A picture it takes over.
    int ShowSurface(CSurface* picture);
    void Hide();
    int Draw(CRenderTarget& target) override;

private:
    std::unique_ptr<CSurface> m_picture;
};

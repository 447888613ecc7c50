#pragma once
// A cover over the whole screen: Mask shows it (with the cover effect of the
// class), Unmask takes it away (with the uncover effect). While the screen
// is covered, screens can be torn down and built behind the cover.
#include "platform/Types.h"

#include <cstdint>
#include <memory>

class CSurfaceSprite;

// The draw order of the cover: after every sprite of an ordinary order.
constexpr uint32_t kMaskOrder = uint32_t(-3);

class CScreenMasker {
public:
    CScreenMasker() = default;
    virtual ~CScreenMasker();
    CScreenMasker(const CScreenMasker&) = delete;
    CScreenMasker& operator=(const CScreenMasker&) = delete;

    // A cover sprite of the display's size (system memory, so that the
    // effects can work on its pixels); 0 when it cannot be made.
    virtual int Create();
    // Hides, releases and deletes the cover sprite.
    virtual void Release();
    // The effects, run while the cover is shown over a layer of its own;
    // nothing here.
    virtual void OnMask() {}
    virtual void OnUnmask() {}

    // Covers the screen: the picture now on screen goes into the cover, the
    // effect runs, and the cover stays filled with the mask colour. 1.
    int Mask();
    // Uncovers: the scene behind the cover is composed into it, the effect
    // runs, and the cover goes.
    void Unmask();

    int IsMasked() const { return m_masked; }
    COLORREF GetMaskColour() const { return m_colour; }
    void SetMaskColour(COLORREF colour) { m_colour = colour; }
    CSurfaceSprite* GetCover() const { return m_cover.get(); }

private:
    // The cover over the whole screen at its order, in the top layer.
    void ShowCover();
    // Runs an effect over the cover shown in a layer of its own.
    void RunEffect(void (CScreenMasker::*effect)());

    int m_masked = 0;
    COLORREF m_colour = 0;
    std::unique_ptr<CSurfaceSprite> m_cover;
};

// The fade to black or white and back over a number of frames.
class CSimpleScreenMasker : public CScreenMasker {
public:
    static constexpr int kFrameMs = 33;

    CSimpleScreenMasker(int toBlack, int frames);

    void OnMask() override { Fade(1); }
    void OnUnmask() override { Fade(0); }

    // Also sets the colour: black, or white.
    void SetToBlack(int toBlack);
    void SetFrameCount(int frames) { m_frames = frames; }
    int GetFrameCount() const { return m_frames; }
    int IsToBlack() const { return m_toBlack; }

private:
    // Fewer than two frames: nothing (the cover comes or goes at once).
    // Else up to N - 1 steps, one a frame, bounded by N × 33 ms of clock.
    void Fade(int fadingOut);

    int m_frames;
    int m_toBlack;
};

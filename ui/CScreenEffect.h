#pragma once
// The screen-wide objects that every screen shares: the tooltip and speech
// balloons, the hover and focus frames, the rising notices, the caption
// strip, the fade to black or white and back, and a few shared pictures
// (the buttons' default frame, the click-wait cursor, two digit fonts).
//
// Load once the display has started, Release before it stops. Load also
// hands the frames and the frame pieces to the view manager and the rising
// notices to the display's frame-rate text; Release takes them back.
#include "engine/CSurface.h"
#include "ui/CBalloon.h"
#include "ui/CButtonFramePieces.h"
#include "ui/CCaptionSurfaceSprite.h"
#include "ui/CIndicateMarker.h"
#include "ui/CMesBalloon.h"
#include "ui/CScreenMasker.h"
#include "ui/CSmokeManager.h"
#include "ui/MessageEffects.h"

#include <memory>

class CScreenEffect {
public:
    static constexpr int kFadeFrames = 25;
    static constexpr int kDigitCell = 12;
    static constexpr int kCursorFrame = 32;
    static constexpr int kCursorFrames = 4;

    CScreenEffect();
    virtual ~CScreenEffect();
    CScreenEffect(const CScreenEffect&) = delete;
    CScreenEffect& operator=(const CScreenEffect&) = delete;

    // 1, also when a picture is missing (its surface stays empty).
    int Load();
    // Everything Load made goes; a mask in force is lifted (with its fade).
    // A second call does nothing.
    void Release();

    // Lifts the current mask, then covers the screen with this one (null:
    // only lifts).
    void Mask(CScreenMasker* masker);
    void Unmask();
    // Fades to black (toBlack 1) or white over `frames` frames (below 0:
    // the count last set, 25 at first) and stays covered; 0 or 1 frames
    // cover at once.
    void FadeOut(int toBlack, int frames);
    // The covered screen fades back in from the colour; nothing when
    // nothing is covered.
    void FadeIn(int toBlack, int frames);

    // Digits of the text in 12 × 12 cells from `at` (null: (0, 0)), 12 px a
    // character; any other character leaves its cell empty. 1.
    int DrawDigits(CSurfaceBase* target, const char* text, int font, const POINT* at);

    CBalloon& GetBalloon() { return m_balloon; }
    CMesBalloon& GetMesBalloon() { return m_mesBalloon; }
    CIndicateMarker& GetHoverFrame() { return m_hoverFrame; }
    CIndicateMarker& GetFocusFrame() { return m_focusFrame; }
    CViewFrames& GetViewFrames() { return m_viewFrames; }
    CSmokeManager& GetSmokeManager() { return m_smoke; }
    CSimpleScreenMasker& GetMasker() { return m_masker; }
    CScreenMasker* GetCurrentMask() const { return m_mask; }
    CCaptionSurfaceSprite* GetCaption() const { return m_caption.get(); }
    CButtonFramePieces& GetFramePieces() { return m_framePieces; }
    // The four 32 × 32 frames of the click-wait cursor, frame f at y = 32f.
    CSurface* GetCursorStrip() const { return m_cursorStrip.get(); }
    CSurface* GetDigitFont(int font) const { return font == 0 || font == 1 ? m_digits[font].get() : nullptr; }

private:
    // The message window writes captions through its own small interface;
    // this hands it the strip.
    class CCaptionLink : public CMessageCaption {
    public:
        explicit CCaptionLink(CCaptionSurfaceSprite& strip) : m_strip(strip) {}
        void Show() override { m_strip.Show(); }
        void Hide() override { m_strip.Hide(); }
        const char* WriteText(const char* text) override { return m_strip.WriteText(text); }
        RECT GetScreenRect() const override;

    private:
        CCaptionSurfaceSprite& m_strip;
    };

    void Connect(int on);

    CBalloon m_balloon;
    CMesBalloon m_mesBalloon;
    CIndicateMarker m_hoverFrame;
    CIndicateMarker m_focusFrame;
    CMarkerFrames m_viewFrames{m_hoverFrame, m_focusFrame};
    CSmokeManager m_smoke;
    CSimpleScreenMasker m_masker{1, kFadeFrames};
    CScreenMasker* m_mask = nullptr;
    std::unique_ptr<CCaptionSurfaceSprite> m_caption;
    std::unique_ptr<CCaptionLink> m_captionLink;
    CButtonFramePieces m_framePieces;
    std::unique_ptr<CSurface> m_cursorStrip;
    std::unique_ptr<CSurface> m_digits[2];
    int m_loaded = 0;
};

extern CScreenEffect g_screenEffect;

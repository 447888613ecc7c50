#pragma once
// The two outlines that buttons put around the view under the pointer (the
// hover frame) and around the focused one (the focus frame). This keeps
// where each is, in which colour and draw order, and which view it frames;
// whatever draws them (the screen effects) derives from it and is handed to
// the view manager. A view that goes away takes its frames with it.
#include "platform/Types.h"

#include <cstdint>

class CView;

enum ViewFrame : int { kHoverFrame = 0, kFocusFrame = 1, kViewFrameCount = 2 };

constexpr COLORREF kFrameRed = MakeColourRef(255, 0, 0);
constexpr COLORREF kFrameYellow = MakeColourRef(255, 255, 0);
constexpr COLORREF kFrameOrange = MakeColourRef(255, 128, 0);
// The draw order of both frames.
constexpr uint32_t kFrameOrder = 601;

class CViewFrames {
public:
    virtual ~CViewFrames() = default;

    // The frame around `rect` (screen pixels), framing `owner` (may be null).
    virtual void Show(int frame, const RECT& rect, COLORREF colour, CView* owner, uint32_t order);
    // Hidden; the owner is forgotten.
    virtual void Hide(int frame);
    // Its top-left at `corner`, its size kept.
    virtual void MoveTo(int frame, POINT corner);

    // Every frame that `view` owns is hidden.
    void Forget(const CView* view);

    int IsShown(int frame) const { return Valid(frame) && m_frames[frame].shown; }
    CView* GetOwner(int frame) const { return Valid(frame) ? m_frames[frame].owner : nullptr; }
    RECT GetRect(int frame) const { return Valid(frame) ? m_frames[frame].rect : RECT{0, 0, 0, 0}; }
    COLORREF GetColour(int frame) const { return Valid(frame) ? m_frames[frame].colour : 0; }
    uint32_t GetOrder(int frame) const { return Valid(frame) ? m_frames[frame].order : 0; }

private:
    static bool Valid(int frame) { return frame >= 0 && frame < kViewFrameCount; }

    struct Frame {
        int shown = 0;
        RECT rect{0, 0, 0, 0};
        COLORREF colour = 0;
        CView* owner = nullptr;
        uint32_t order = 0;
    };
    Frame m_frames[kViewFrameCount];
};

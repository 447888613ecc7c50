#pragma once
// The views of a showcase program at work: its background with its title,
// the hover and focus frames drawn, the buttons' frame pieces loaded and a
// limit of frames, with the frame pump started, for as long as the object
// lives; at the end a run stopped by the limit says so on the standard
// output.
#include "tools/showcase/DrawnFrames.h"
#include "tools/showcase/Showcase.h"
#include "tools/showcase/ShowcaseBackground.h"
#include "ui/CButtonFramePieces.h"

class ShowcaseViews {
public:
    // `frames` 0: no limit. The title (CP949) at `titleAt` on the background.
    ShowcaseViews(int frames, const char* title, POINT titleAt);
    ~ShowcaseViews();
    ShowcaseViews(const ShowcaseViews&) = delete;
    ShowcaseViews& operator=(const ShowcaseViews&) = delete;

    // Whether the run ended at the limit.
    bool LimitReached() const { return m_limit.reached; }

private:
    ShowcaseBackground m_background;
    DrawnFrames m_frames;
    CButtonFramePieces m_pieces;
    FrameLimit m_limit;
    int m_frameCount;
};

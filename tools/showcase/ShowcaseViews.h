#pragma once
// The views of a showcase program at work: the hover and focus frames
// drawn, the buttons' frame pieces loaded and a limit of frames, with the
// frame pump started, for as long as the object lives.
#include "tools/showcase/DrawnFrames.h"
#include "tools/showcase/Showcase.h"
#include "ui/CButtonFramePieces.h"

class ShowcaseViews {
public:
    // `frames` 0: no limit.
    explicit ShowcaseViews(int frames);
    ~ShowcaseViews();
    ShowcaseViews(const ShowcaseViews&) = delete;
    ShowcaseViews& operator=(const ShowcaseViews&) = delete;

    // Whether the run ended at the limit.
    bool LimitReached() const { return m_limit.reached; }

private:
    DrawnFrames m_frames;
    CButtonFramePieces m_pieces;
    FrameLimit m_limit;
};

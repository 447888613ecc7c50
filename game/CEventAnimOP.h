#pragma once
// The animation player of the opening and the endings: it runs whatever the
// game's state, following the main window only (a quit ends it and marks
// the window closed, leaving the state to the caller), plays its music
// forced and once, and waits at its end until every music record has been
// carried out. When skippable, any key or mouse button ends it and fades
// the music out.
#include "game/CEventAnimation.h"

class CEventAnimOP : public CEventAnimation {
public:
    static constexpr int kSkipFade = 33; // milliseconds

    void SetSkippable(int skippable) { m_skippable = skippable ? 1 : 0; }
    int IsSkippable() const { return m_skippable; }
    // Cleared by a skip.
    int IsPlaying() const { return m_running; }

    int IsRunning() override;
    void PlayMusic(int track) override;
    void RunToEnd() override;

protected:
    int PumpAnimationEvents() override;
    int CheckSkip() override;

private:
    int m_running = 1;
    int m_skippable = 0;
};

#pragma once
// A hero's portrait in its frame as a push button: the choice of the hero
// before a new game and of the hero in the event gallery. On the hero choice
// a speech balloon beside the portrait tells the hero's story while the
// pointer rests on it.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteButton.h"

class CScenarioButton : public CSurfaceSpritePushButton {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 176;
    static constexpr uint32_t kOrder = 101;

    CScenarioButton() = default;
    ~CScenarioButton() override;

    // The frame ("FirstGrp.tv4" entry 0, keyed by its top-left pixel) with
    // hero h's portrait (entry h + 6) in it, at `topLeft`; the key is the
    // hero. A missing picture leaves the default frame.
    int Create(int hero, int balloon, POINT topLeft, CView* parent, int enabled);
    int Release() override;

    // The balloon (with the balloon flag) follows the hover.
    void OnHover(int on) override;

    int GetHero() const { return m_hero; }
    int HasBalloon() const { return m_balloon; }

private:
    CSurface m_picture;
    int m_hero = 0;
    int m_balloon = 0;
    int m_balloonShown = 0;
};

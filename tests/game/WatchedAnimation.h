#pragma once
// An animation player that reports every frame it shows, for the tests that
// look at the screen at chosen frames.
#include "game/CEventAnimation.h"

#include <functional>

template <class Player>
class TWatchedAnimation : public Player {
public:
    std::function<void(int frame)> onFrame;

protected:
    int CheckSkip() override
    {
        if (onFrame)
            onFrame(this->CurrentFrame());
        return Player::CheckSkip();
    }
};

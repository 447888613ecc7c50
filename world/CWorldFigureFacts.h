#pragma once
// The world's answers to the animated figures: the protagonist and the
// items the player holds.
#include "ui/CCharacter.h"

class CWorldFigureFacts : public CFigureFacts {
public:
    int GetProtagonist() const override;
    bool IsItemHeldByPlayer(int item) const override;
};

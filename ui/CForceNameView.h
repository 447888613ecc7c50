#pragma once
// The window of the player's force name at the top left of the screen, the
// text pad beside it.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CForceNameView : public CSurfaceSpriteView {
public:
    static constexpr int kNameLimit = 18;

    CForceNameView() = default;
    ~CForceNameView() override;

    int Create(const char* name, POINT topLeft, uint32_t layer);
    void DrawName(const char* name);
    int Release() override;

private:
    std::unique_ptr<CSurface> m_picture;
};

// The force name typed on the pad (the string holds 19 bytes: 18 and the
// terminator). With `confirm`, message 125 is asked; "no" edits again.
// 1 when accepted (the string replaced), 0 on cancel or an empty name.
int EnterForceName(char* name, int confirm, uint32_t layer);

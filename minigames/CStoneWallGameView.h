#pragma once
// The stone wall: nine hidden stones to be pressed in one fixed order. Each
// right press shows or hides the pressed stone, a wrong one ends the game at
// once, the ninth right press wins; the wall then fades out.
#include "minigames/CMiniGameView.h"
#include "ui/CPushButton.h"

#include <array>
#include <memory>
#include <vector>

// One stone: a button over its picture's rectangle, pressable while the
// picture is hidden, and the picture as a sprite of its own.
class CStonePushButton : public CPushButton {
public:
    ~CStonePushButton() override;
    int Create(uint32_t layer, POINT topLeft, int index, CView* parent);
    // Out of the tree, the sprite off the screen, the picture freed.
    void ReleaseStone();

    void ToggleShown() { m_picture.SetVisible(!m_picture.IsVisible()); m_picture.Invalidate(); }
    int IsStoneShown() const { return m_picture.IsVisible(); }
    CSurface* GetPicture() { return &m_picture; }

private:
    CSurfaceSprite m_picture;
};

class CStoneWallGameView : public CMiniGameView {
public:
    static constexpr int kStones = 9;
    static constexpr int kQuitKey = 20;
    // The order of the presses: stone 4 twice, stone 8 never.
    static constexpr std::array<int, 9> kOrder{4, 7, 6, 4, 0, 3, 1, 5, 2};

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // The shown stones kept in the picture, the stones and the button gone,
    // and the wall faded out: slowly to black on success, in blocks on failure.
    void FinishWall(int success);

    int GetPresses() const { return m_presses; }
    CStonePushButton* GetStone(int i) const { return m_stones[size_t(i)]; }

protected:
    int GetBackground() const override { return 29; }
    int CreateParts() override;
    void ReleaseParts() override { m_released.clear(); }

private:
    std::vector<std::unique_ptr<CView>> m_released;
    std::array<CStonePushButton*, kStones> m_stones{};
    CView* m_quit = nullptr;
    int m_presses = 0;
};

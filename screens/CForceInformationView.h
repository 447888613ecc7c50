#pragma once
// The force card: a small modal card of one force (its name, home port, its
// share in a region and in all, its gold, its relation and friendship to
// the player's force, its leader's face), telling as much as the player
// knows of the leader. It can be dragged with the mouse.
#include "platform/Types.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

// The button over the leader's face, named by a tooltip below it.
class CFaceView : public CPushButton {
public:
    void SetPerson(int person) { m_person = person; }
    int GetPerson() const { return m_person; }
    void OnHover(int on) override;

private:
    int m_person = 244;
};

class CForceInformationView : public CSurfaceSpriteView {
public:
    static constexpr int kWidth = 336;
    static constexpr int kHeight = 192;
    // The buttons' keys.
    static constexpr int kFaceKey = 0;
    static constexpr int kInformationKey = 1;
    static constexpr int kCloseKey = 2;

    CForceInformationView() = default;
    ~CForceInformationView() override;

    // How well the player knows the force's leader: the leader's
    // acquaintance (0 not met, 1 met, 2 well known), 2 for the hero; 0
    // without a leader.
    static int GetKnowledge(int force);
    // The card of force 0-24 at `topLeft`, with the share of region 0-6 (8:
    // no such line). 0 when it cannot be made.
    int Create(int force, POINT topLeft, uint32_t layer, int region);
    // Shown, run until closed, hidden.
    void Run();

    int GetForce() const { return m_force; }

    int IsModal() const override { return 1; }
    int IsDraggable() const override { return 1; }
    void OnShow() override;
    void OnHide() override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int Detach() override;

private:
    void Draw(int region);

    int m_force = 26;
    uint32_t m_layer = 0;
};

// The card of the force with its top-left at the point, modal.
void ShowForceInformation(int force, POINT topLeft, uint32_t layer, int region);

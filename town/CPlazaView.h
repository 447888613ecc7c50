#pragma once
// The plaza (place 0): a street of one to five shops, the player's own
// figure walking between them, a crowd of townspeople and the fleet's two
// commands, advertising the goods in fashion and handing out trade goods.
// The view runs modally over the town scene until the player leaves.
#include "engine/CSurfaceSprite.h"
#include "engine/CVivizad.h"
#include "town/PlazaShops.h"
#include "ui/CCharacter.h"
#include "ui/CPushButton.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CTownScene;
class CPlazaView;

// A shop front; its goods' kind in a balloon while the pointer is on it.
class CShopButton : public CSurfaceSpriteView, public CPushButton {
public:
    // The front of the picture set with the goods' icon in its window.
    int Create(int shop, int set, int goods, uint32_t order, CView* parent);
    void SetGoods(int goods, int set);
    int GetGoods() const { return m_goods; }
    void OnHover(int on) override;
    int HasHoverFrame() const override { return 0; }

private:
    int m_goods = 106;
};

// A command of the plaza, its label in a balloon while the pointer is on it.
class CPlazaButton : public CStandardGraphicalButton {
public:
    void SetLabel(const char* label) { m_label = label; }
    void OnHover(int on) override;

private:
    const char* m_label = "";
};

// The townspeople walking between the shops, or standing during plague and
// famine.
class CPlazaVivizad : public CVivizad {
public:
    static constexpr int kMaxFigures = 10;
    enum Mode : int { kUp, kRight, kDown, kLeft, kStanding };
    struct SWalker {
        int mode = kStanding, targetX = 0, targetY = 0, wait = 0;
        POINT at{0, 0};
    };

    // `count` figures; `walking` 0 during plague and famine (`status`).
    void Start(int count, int walking, int status, int shops, uint32_t order);
    void Stop();
    void Run() override;
    // The figures round a formation's points in 16 frames, then standing.
    void Gather(const POINT* points, int count);
    // Off to either side at their own height (only while walking).
    void Disperse();

    int GetCount() const { return m_count; }
    int IsWalking() const { return m_walking; }
    const SWalker& GetWalker(int i) const { return m_state[i]; }

private:
    void Spawn(int i, int anywhere);
    void Place(int i);

    int m_count = 0, m_walking = 1, m_shops = 1;
    uint32_t m_order = 0;
    CCharacter m_figures[kMaxFigures];
    SWalker m_state[kMaxFigures];
};

class CPlazaView : public CView {
public:
    static constexpr uint32_t kBaseOrder = 0;
    enum Key : int { kKeyLeave = 1, kKeyAdvertise = 2, kKeyHandOut = 3, kKeyFirstShop = 4 };

    CPlazaView();
    ~CPlazaView() override;

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int OnCancel() override;

    void Run(CTownScene* scene);

    // The goods of every shop from the town now.
    void Restock();
    // The commands the fleet can give here.
    static int OffersAdvertising();
    static int OffersHandOut();
    // The keeper's words at shop n.
    void TalkAtShop(int shop);
    // 1 when the share rose or a demand was made.
    int Advertise();

    int GetShopCount() const { return m_shops; }
    CShopButton* GetShop(int n) { return n >= 0 && n < m_shops ? &m_shopButtons[n] : nullptr; }
    CPlazaVivizad& GetCrowd() { return m_crowd; }
    POINT GetPlayerAt() const { return m_playerAt; }
    // Waiting for the player's command (no walk or talk under way).
    int IsWaitingForCommand() const { return m_running && !m_busy; }

private:
    int Build();
    void TearDown();
    void RunCommand(int key);
    // The player's figure along the street: down or up to y 183, along,
    // then up to `y`; `steps` frames for each leg.
    void WalkTo(int x, int y, int steps);
    void WalkLeg(POINT to, int steps);

    CTownScene* m_scene = nullptr;
    int m_set = 0;
    int m_shops = 1;
    int m_running = 0;
    int m_busy = 0;
    int m_built = 0;
    std::unique_ptr<CSurfaceSprite> m_street, m_foreground, m_frame;
    CShopButton m_shopButtons[kPlazaShopMax];
    CPlazaButton m_leave, m_advertise, m_handOut;
    CCharacter m_player;
    POINT m_playerAt{536, 183};
    CPlazaVivizad m_crowd;
};

#pragma once
// The plaza (place 0): a street of one to five shops, the player's own
// figure walking between them, a crowd of townspeople and the fleet's two
// commands, advertising the goods in fashion and handing out trade goods.
// The view runs modally over the town scene until the player leaves.
#include "engine/CSurfaceSprite.h"
#include "engine/CVivizad.h"
#include "town/PlazaShops.h"
#include "ui/CCharacter.h"
#include "ui/CCharacterPushButton.h"
#include "ui/CPushButton.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CPerson;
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

    enum VisitorDirection : int { kVisitorRight = 1, kVisitorLeft = 3, kVisitorStopped = 4 };
    static constexpr int kVisitorKey = 10;

    // `count` figures; `walking` 0 during plague and famine (`status`). The
    // visitor's button is a child of `view`.
    void Start(int count, int walking, int status, int shops, uint32_t order, CView* view);
    void Stop();
    void Run() override;
    // The figures round a formation's points in 16 frames, then standing.
    void Gather(const POINT* points, int count);
    // Off to either side at their own height (only while walking).
    void Disperse();
    // Every figure plays `action`, facing x `towardX`.
    void Cheer(int action, int towardX);

    int GetCount() const { return m_count; }
    int IsWalking() const { return m_walking; }
    const SWalker& GetWalker(int i) const { return m_state[i]; }

    // A visitor comes now and then while enabled.
    void EnableVisitor(int on) { m_visitorEnabled = on; }
    int IsVisitorEnabled() const { return m_visitorEnabled; }
    // A visitor enters at once from a random side, of figure kind 49-52 (0:
    // a random one).
    void SendVisitor(int kind = 0);
    int HasVisitor() const { return m_visitorShown; }
    // Talked to and walking off: no longer to be clicked.
    int IsVisitorLeaving() const { return m_visitorLeaving; }
    int GetVisitorPerson() const { return m_visitorPerson; }
    int GetVisitorKind() const { return m_visitorKind; }
    POINT GetVisitorAt() const { return m_visitorAt; }
    CCharacterPushButton& GetVisitorFigure() { return m_visitor; }
    void StopVisitor() { m_visitorDirection = kVisitorStopped; }
    // The visitor walks off the way he faces, no longer to be clicked.
    void SendVisitorAway();
    // The visitor stands at `at` (a brawl moves him).
    void MoveVisitor(POINT at);

private:
    void Spawn(int i, int anywhere);
    void Place(int i);
    void RunVisitor();
    void RemoveVisitor();

    int m_count = 0, m_walking = 1, m_shops = 1;
    uint32_t m_order = 0;
    CCharacter m_figures[kMaxFigures];
    SWalker m_state[kMaxFigures];
    CView* m_view = nullptr;
    CCharacterPushButton m_visitor;
    int m_visitorEnabled = 0, m_visitorShown = 0, m_visitorLeaving = 0;
    int m_visitorPerson = -1, m_visitorKind = 0, m_visitorDirection = kVisitorStopped;
    POINT m_visitorAt{0, 0};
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
    // The talk with the visitor, who then leaves.
    void TalkToVisitor();
    // The visitor picks a fight with the player's fighter; 1 won.
    int Brawl(CPerson* visitor);
    // The promoter here, his talk, and his leaving.
    int IsPromoterHere() const;
    void TalkToPromoter();
    // Now and then the client of a person search comes to say he is found.
    void CheckPersonSearchHere();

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
    // Another figure along a straight line in `steps` frames.
    void WalkFigure(CCharacter& figure, POINT from, POINT to, int steps);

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
    CCharacter m_promoter;
    int m_promoterShown = 0;
};

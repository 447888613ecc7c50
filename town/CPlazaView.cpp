/*
 * Shows a town's plaza, a street with shops, passers-by and command buttons, and runs the player's
 * visit to it. Run builds the view, walks the player in, plays the promoter's and the client's
 * scenes, and then runs frames until m_running is cleared, after which the player walks out and
 * the view is torn down. Clicks reach OnChildTrigger, which lets one command run at a time and
 * passes its key to the shop, visitor or advertising code. The crowd advances its walkers and the
 * visitor a step per Run call, while scripted scenes take the same figures over and later send
 * them off again.
 */
#include "town/CPlazaView.h"

#include "engine/Cp949.h"
#include "engine/Random.h"
#include "engine/Rect.h"
#include "game/CEvent.h"
#include "game/CSoundManager.h"
#include "town/CTownScene.h"
#include "town/PlazaVisitor.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CMenuBaseView.h"
#include "ui/CViewManager.h"
#include "ui/FigureTables.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CTradingItemElement.h"
#include "world/CWorldScreens.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/SItemOwner.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace {

constexpr const char* kArchive = "PLAZA.TV4";
constexpr RECT kStreetRect = {16, 39, 480, 359};
constexpr RECT kFrameRect = {16, 16, 480, 464};
constexpr int kShopTop = 144, kShopW = 80, kShopH = 48;
// The line people walk along and the line in front of the shop doors, 20 pixels higher up the
// screen.
constexpr int kStreetY = 183, kDoorstepY = 163;
// Figures enter and leave here. The limits tested in Run and RunVisitor, -55 and 535, lie one
// pixel inside, so a walker starting at -56 is at -54 after its first step of 2 and is not taken
// for one that has left.
constexpr int kOffLeft = -56, kOffRight = 536;
constexpr int kWalkAction = 18;
constexpr int kFigureMan = 51, kFigureWoman = 52;
constexpr int kPlazaPlace = 0;
constexpr int kWelcome = 142;
constexpr int kBalloonSide = 2;
constexpr uint32_t kBalloonOrder = uint32_t(-4);
constexpr int kPromoterPerson = 89, kPromoterFigure = 53, kBrawlerFigure = 48;
constexpr POINT kPromoterAt = {192, 183};
constexpr int kTownCrier = 13;
constexpr int kPromoterSteps = 30;
// The crowd round the promoter, and the ring of a brawl.
constexpr POINT kAroundPromoter[CPlazaVivizad::kMaxFigures] = {
    {170, 188}, {222, 188}, {180, 168}, {218, 173}, {172, 173}, {202, 163}, {154, 183}, {210, 203}, {182, 198}, {227, 168}};
constexpr POINT kBrawlRing[CPlazaVivizad::kMaxFigures] = {
    {176, 175}, {240, 171}, {272, 175}, {144, 171}, {128, 183}, {288, 187}, {112, 191}, {304, 203}, {96, 195}, {320, 195}};
constexpr int kRingAction = 29, kBlowAction = 19, kHitAction = 22;
constexpr int kBlowSound = 3, kHitSound = 25;

// Returns -1 for goods that do not exist. It is also handed to GetPlazaShopGoods as a callback, so
// its signature has to stay as it is.
int GoodsKind(int goods)
{
    const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods);
    return item ? item->GetKind() : -1;
}
CPlayerFleetData* Side() { return GetFleetElement()->GetPlayerFleetData(); }

// The surface of a picture of the plaza keyed by its top-left pixel.
bool LoadPicture(CSurface& surface, int entry)
{
    if (!surface.LoadIndexedEntry(kArchive, entry, entry, 0))
        return false;
    surface.SetColourKey(uint32_t(surface.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    return true;
}
// Returns null when the picture cannot be loaded or the sprite cannot be made, so the view can go
// without it and TearDown tests each sprite. The whole picture is drawn into a sprite of the size
// of `at`, whatever its own size.
std::unique_ptr<CSurfaceSprite> ShowPicture(int entry, const RECT& at, uint32_t order)
{
    auto sprite = std::make_unique<CSurfaceSprite>();
    CSurface picture;
    if (!LoadPicture(picture, entry) || !sprite->Create(SIZE{at.right - at.left, at.bottom - at.top}))
        return nullptr;
    const uint32_t key = sprite->MakePixel(MakeColourRef(255, 0, 255));
    sprite->FillRect(nullptr, key);
    sprite->SetColourKey(uint32_t(picture.ReadPixel(POINT{0, 0}, CSurfaceBase::kNoColour)));
    sprite->BltClipped(picture.GetSurface(), 0, RECT{0, 0, at.right - at.left, at.bottom - at.top},
                       RECT{0, 0, picture.GetWidth(), picture.GetHeight()});
    sprite->CModelFlatSprite::Show(at, order, nullptr);
    return sprite;
}

} // namespace

// ---- the shops and the commands

int CShopButton::Create(int shop, int set, int goods, uint32_t order, CView* parent)
{
    const int x = GetPlazaShopX(shop);
    // The key is the shop's number on top of kKeyFirstShop; RunCommand subtracts it again to find
    // the shop.
    if (!CSurfaceSpriteView::Create(order, RECT{x, kShopTop, x + kShopW, kShopTop + kShopH}, CPlazaView::kKeyFirstShop + shop, parent))
        return 0;
    // Comes after the view is made, because SetGoods paints on its surface.
    SetGoods(goods, set);
    return 1;
}

// Paints the front first and the goods' icon over it, so the order matters. It is used for the
// first stocking and again by Restock, and the new front covers the old icon.
void CShopButton::SetGoods(int goods, int set)
{
    m_goods = goods;
    CSurface front;
    if (front.LoadIndexedEntry(kArchive, set + 14, set + 14, 0))
        BltClipped(front.GetSurface(), 0, RECT{0, 0, kShopW, kShopH}, RECT{0, 0, front.GetWidth(), front.GetHeight()});
    if (const CTradingItem* item = GetTradingItemElement()->GetTradingItem(goods)) {
        // CreateIcon24 hands over a new surface, which the pointer frees at the end of the block.
        std::unique_ptr<CSurface> icon(item->CreateIcon24());
        if (icon)
            BltClipped(icon->GetSurface(), 0, RECT{48, 16, 72, 40}, RECT{0, 0, icon->GetWidth(), icon->GetHeight()});
    }
    Invalidate();
}

void CShopButton::OnHover(int on)
{
    CBalloon& balloon = g_screenEffect.GetBalloon();
    if (!on) {
        balloon.Hide();
        return;
    }
    // The balloon is placed from screen coordinates, at the right edge of the shop, and names the
    // kind of goods rather than the goods themselves.
    const POINT origin = GetScreenOrigin();
    balloon.ShowText(g_ringStringBuffer.Format(Cp949("%s점"), GetGoodsKindName(GoodsKind(m_goods))),
                     POINT{origin.x + kShopW, origin.y}, kBalloonSide, MakeColourRef(0, 0, 0), kBalloonOrder, nullptr);
}

void CPlazaButton::OnHover(int on)
{
    CBalloon& balloon = g_screenEffect.GetBalloon();
    if (!on) {
        balloon.Hide();
        return;
    }
    const POINT origin = GetScreenOrigin();
    balloon.ShowText(m_label, POINT{origin.x + 32, origin.y - 4}, kBalloonSide, MakeColourRef(0, 0, 0), kBalloonOrder,
                     nullptr);
}

// ---- the crowd

void CPlazaVivizad::Start(int count, int walking, int status, int shops, uint32_t order, CView* view)
{
    m_view = view;
    m_count = std::clamp(count, 0, kMaxFigures);
    m_walking = walking;
    m_shops = std::max(1, shops);
    m_order = order;
    for (int i = 0; i < m_count; ++i) {
        if (walking) {
            m_figures[i].Load(GetRandom(2) ? kFigureMan : kFigureWoman, order);
            Spawn(i, 1);
            continue;
        }
        // Plague and famine: the townspeople stand about the shops.
        const int shop = i + 1 < kPlazaShopMax ? i + 1 : 0;
        const int x = GetPlazaShopX(shop);
        SWalker& w = m_state[i];
        w.mode = kStanding;
        // Figures with an even number stand at the shop door three times in four; the others stand
        // anywhere along the shop front, nearer the viewer.
        if (i % 2 == 0 && GetRandom(4) < 3) {
            w.at.x = x + 32 + GetRandom(10);
            // The product is 0 when either draw is 0, which happens six times in ten, so 164 is a
            // little more frequent than 162.
            w.at.y = GetRandom(5) * GetRandom(2) == 0 ? 164 : 162;
        } else {
            w.at.x = x + GetRandom(80);
            w.at.y = 198 + GetRandom(5);
        }
        m_figures[i].Load(GetRandom(2) ? kFigureMan : kFigureWoman, order);
        m_figures[i].SetAction(status == 1 ? 28 : 26);
        // Pictures face left unless mirrored, so figures in the left half look right, towards the
        // middle of the street.
        m_figures[i].SetMirrored(w.at.x < 240);
        m_figures[i].Pause();
        Place(i);
    }
    Register();
}

void CPlazaVivizad::Stop()
{
    // Unregistered before the figures are unloaded, so that Run is not called on a crowd being
    // taken apart.
    Unregister();
    RemoveVisitor();
    m_visitorEnabled = 0;
    for (int i = 0; i < kMaxFigures; ++i)
        m_figures[i].Unload();
    m_count = 0;
}

void CPlazaVivizad::Place(int i)
{
    m_figures[i].ShowAt(m_state[i].at);
    // Figures lower on the screen get a higher order, one step for 8 pixels: a height of 163 adds
    // 20 and one of 205 adds 25. So the nearer one covers the one behind it.
    m_figures[i].SetOrder(m_order + uint32_t(m_state[i].at.y) / 8);
}

// Sends a walker in from a random side. Two in three cross the street at their own height, the
// rest make for a shop door. With `anywhere` set, those crossing start somewhere along the way, so
// the street is not empty when the plaza opens.
void CPlazaVivizad::Spawn(int i, int anywhere)
{
    SWalker& w = m_state[i];
    const int side = GetRandom(2);
    const int look = GetRandom(2);
    (void)look;
    w.at = POINT{side ? kOffRight : kOffLeft, 169 + GetRandom(40)};
    w.mode = side ? kLeft : kRight;
    if (GetRandom(3) < 2) {
        // Across the street at its own height.
        w.targetX = side ? kOffLeft : kOffRight;
        w.targetY = w.at.y;
        if (anywhere)
            w.at.x = GetRandom(536);
    } else {
        w.targetX = GetPlazaShopX(GetRandom(m_shops));
        // The start is at 169 or lower on the screen and the doorstep at 163, so a shopper who
        // reaches the shop's x always turns up towards the door.
        w.targetY = kDoorstepY;
    }
    m_figures[i].SetAction(kWalkAction);
    m_figures[i].SetMirrored(w.mode == kRight);
    Place(i);
}

// Moves each walker by 2 pixels. A shopper goes along the street, up to the door, waits there,
// comes down to the street line and leaves by a random side; one who passes an edge is sent in
// again as a new walker.
void CPlazaVivizad::Run()
{
    for (int i = 0; i < m_count; ++i) {
        SWalker& w = m_state[i];
        if (w.mode == kStanding)
            continue;
        // Counts down a stop at a door or the delay before a new entry. The figure's animation
        // resumes on the last count and it moves again from the next call.
        if (w.wait > 0) {
            if (--w.wait == 0)
                m_figures[i].Resume();
            continue;
        }
        switch (w.mode) {
        case kUp:
            w.at.y -= 2;
            // The height is set to the target exactly, as the steps of 2 may jump over it. The
            // wait is 10 to 19 calls, and the way back is chosen now, before the walker turns
            // round.
            if (w.at.y <= w.targetY) {
                w.at.y = w.targetY;
                w.wait = 10 + GetRandom(10);
                m_figures[i].Pause();
                w.mode = kDown;
                w.targetX = GetRandom(2) ? kOffLeft : kOffRight;
                w.targetY = kStreetY;
            }
            break;
        case kDown:
            w.at.y += 2;
            if (w.at.y >= w.targetY) {
                w.at.y = w.targetY;
                // Back on the street line, the side chosen at the door decides the direction to
                // walk and to face.
                w.mode = w.targetX < w.at.x ? kLeft : kRight;
                m_figures[i].SetMirrored(w.mode == kRight);
            }
            break;
        default: {
            const int dx = w.mode == kRight ? 2 : -2;
            w.at.x += dx;
            if ((dx > 0 && w.at.x >= w.targetX) || (dx < 0 && w.at.x <= w.targetX)) {
                w.at.x = w.targetX;
                // Reached only by x, so a shopper now turns up to the door. Someone crossing the
                // street is at an edge by then and is replaced by the test below.
                w.mode = w.at.y < w.targetY ? kDown : kUp;
            }
            break;
        }
        }
        if (w.at.x < -55 || w.at.x > 535 || (w.targetX == w.at.x && w.targetY == w.at.y && w.mode != kUp &&
                                              (w.targetX == kOffLeft || w.targetX == kOffRight))) {
            Spawn(i, 0);
            // Delays the new walker by up to 19 calls, so the street does not fill at an even
            // pace.
            w.wait = GetRandom(20);
        }
        Place(i);
    }
    RunVisitor();
}

void CPlazaVivizad::SendVisitor(int kind)
{
    // One visitor at a time. If the figure cannot be created below, m_visitorShown stays 0 and a
    // later draw tries again.
    if (m_visitorShown || !m_view)
        return;
    static const int kKinds[] = {kVisitorMan, kVisitorWoman, kVisitorFleetSailor, kVisitorCultureSailor};
    const int fromRight = GetRandom(2);
    // A kind outside the visitor range asks for a random one of the four. The test relies on the
    // visitor kinds being numbered from the fleet's sailor up to the woman.
    m_visitorKind = kind >= kVisitorFleetSailor && kind <= kVisitorWoman ? kind : kKinds[GetRandom(4)];
    m_visitorPerson = PickVisitorPerson(m_visitorKind, GetCurrentTown());
    m_visitorAt = POINT{fromRight ? kOffRight : kOffLeft, kStreetY};
    m_visitorDirection = fromRight ? kVisitorLeft : kVisitorRight;
    if (!m_visitor.Create(m_visitorAt, m_visitorKind, m_order, kVisitorKey, m_view))
        return;
    m_visitor.SetAction(kWalkAction);
    m_visitor.SetMirrored(m_visitorDirection == kVisitorRight);
    m_visitor.SetOrder(m_order + uint32_t(kStreetY) / 8);
    m_visitor.Show();
    m_visitorShown = 1;
    m_visitorLeaving = 0;
}

void CPlazaVivizad::SendVisitorAway()
{
    if (!m_visitorShown)
        return;
    m_visitorLeaving = 1;
    // Leaves by the nearer edge, split at the middle of the street. The leaving mark keeps a
    // second talk from starting and lets the walk go on even when new visitors are turned off.
    m_visitorDirection = m_visitorAt.x < 240 ? kVisitorLeft : kVisitorRight;
    m_visitor.SetAction(kWalkAction);
    m_visitor.SetMirrored(m_visitorDirection == kVisitorRight);
}

void CPlazaVivizad::MoveVisitor(POINT at)
{
    m_visitorAt = at;
    m_visitor.MoveTo(at);
}

void CPlazaVivizad::RemoveVisitor()
{
    // Does nothing without a visitor, so Stop can call it at any time. The person is reset too, so
    // no later talk finds the last one.
    if (!m_visitorShown)
        return;
    m_visitor.Detach();
    m_visitorShown = 0;
    m_visitorLeaving = 0;
    m_visitorPerson = -1;
}

void CPlazaVivizad::RunVisitor()
{
    // A visitor who is leaving must still be moved out of the picture after visitors have been
    // disabled.
    if (!m_visitorEnabled && !m_visitorLeaving)
        return;
    if (!m_visitorShown) {
        // With no visitor about, each call has one chance in a thousand to send one.
        if (GetRandom(1000) == 0)
            SendVisitor();
        return;
    }
    if (m_visitorDirection == kVisitorStopped)
        return;
    const POINT at{m_visitorAt.x + (m_visitorDirection == kVisitorRight ? 4 : -4), m_visitorAt.y};
    // The step is 4 pixels, so a visitor entering at 536 is at 532 after the first one and inside
    // the limits.
    if (at.x < -55 || at.x > 535) {
        RemoveVisitor();
        return;
    }
    MoveVisitor(at);
}

// Moves the first figures to the given points in 16 frames, each in a straight line, and leaves
// them standing. It runs the frames itself and returns when they have arrived or the game state
// changes.
void CPlazaVivizad::Gather(const POINT* points, int count)
{
    // Never more figures than there are in the crowd, so a list of points for a full crowd also
    // serves a small one.
    const int n = std::min(count, m_count);
    POINT from[kMaxFigures];
    for (int i = 0; i < n; ++i) {
        from[i] = m_state[i].at;
        // Standing keeps Run from moving the same figures while they are led to their places here.
        m_state[i].mode = kStanding;
    }
    for (int step = 1; step <= 16 && g_gameState == kGamePlaying; ++step) {
        for (int i = 0; i < n; ++i) {
            m_state[i].at = InterpolatePoint(from[i], points[i], step, 16);
            Place(i);
        }
        g_viewManager.RunFrame();
    }
    for (int i = 0; i < n; ++i) {
        m_figures[i].SetMirrored(i % 2);
        m_figures[i].Pause();
    }
}

void CPlazaVivizad::Cheer(int action, int towardX)
{
    for (int i = 0; i < m_count; ++i) {
        m_figures[i].SetAction(action);
        // Figures left of `towardX` are mirrored to face right, so the whole crowd looks at that
        // point.
        m_figures[i].SetMirrored(m_state[i].at.x < towardX);
    }
}

void CPlazaVivizad::Disperse()
{
    // In a plague or famine the crowd does not walk, so the figures stay where Gather put them.
    if (!m_walking)
        return;
    for (int i = 0; i < m_count; ++i) {
        SWalker& w = m_state[i];
        w.mode = GetRandom(2) ? kRight : kLeft;
        w.targetX = w.mode == kRight ? kOffRight : kOffLeft;
        // With the target at their own height they count as crossing the street and are replaced
        // once they pass the edge. The wait is cleared so that one called away from a door sets
        // off at once.
        w.targetY = w.at.y;
        w.wait = 0;
        m_figures[i].SetAction(kWalkAction);
        m_figures[i].SetMirrored(w.mode == kRight);
    }
}

// ---- the view

CPlazaView::CPlazaView() = default;
CPlazaView::~CPlazaView() { TearDown(); }

int CPlazaView::Build()
{
    const CTown* town = GetCurrentTown();
    // These are the ways to fail, and both come before m_built is set, so Run may leave without
    // tearing anything down.
    if (!town || !CView::Create(-1, nullptr))
        return 0;
    m_built = 1;
    // The culture chooses the set; the street and the shop fronts are found in the archive at
    // fixed distances from it.
    m_set = GetPlazaPictureSet(town->GetCultureIndex());
    m_street = ShowPicture(m_set + 8, kStreetRect, kBaseOrder + 2);
    m_foreground = ShowPicture(7, kStreetRect, kBaseOrder + 16);
    m_frame = ShowPicture(6, kFrameRect, kBaseOrder + 17);
    m_shops = GetPlazaShopCount(town->GetLevel(0));
    const SPlazaShopFacts facts = GetPlazaShopFacts(town);
    for (int n = 0; n < m_shops; ++n)
        m_shopButtons[n].Create(n, m_set, GetPlazaShopGoods(n, facts, GoodsKind), kBaseOrder + 3, this);
    m_leave.Create(kBaseOrder + 18, RECT{18, 400, 82, 464}, kKeyLeave, this, kArchive, 0, 1, 0, 1);
    m_leave.SetLabel(Cp949("광장에서 나간다"));
    if (OffersAdvertising()) {
        m_advertise.Create(kBaseOrder + 18, RECT{96, 400, 160, 464}, kKeyAdvertise, this, kArchive, 2, 3, 2, 1);
        m_advertise.SetLabel(Cp949("선전한다"));
    }
    if (OffersHandOut()) {
        m_handOut.Create(kBaseOrder + 18, RECT{416, 400, 480, 464}, kKeyHandOut, this, kArchive, 4, 5, 4, 1);
        m_handOut.SetLabel(Cp949("교역품 배포"));
    }
    const int kind = PersonToFigureKind(GetHero(), GetHero());
    m_player.Load(kind, kBaseOrder + 4);
    // Starts just outside the right edge, on the street line, so that Run can walk the player in.
    m_playerAt = POINT{kOffRight, kStreetY};
    m_player.ShowAt(m_playerAt);
    const int status = town->GetStatus();
    // Status 1 and 2 stop the crowd from walking.
    const int walking = status != 1 && status != 2;
    // A town with a demand gets ten figures, another as many as it has shops.
    m_crowd.Start(town->CountDemands() > 0 ? 10 : m_shops, walking, status, m_shops, kBaseOrder + 5, this);
    if (IsPromoterHere()) {
        m_promoter.Load(kPromoterFigure, kBaseOrder + 4);
        m_promoter.SetMirrored(1);
        m_promoter.ShowAt(kPromoterAt);
        m_promoterShown = 1;
    }
    // Paired with HideAndPop in TearDown; one without the other would leave the balloon's saved
    // state out of step.
    g_screenEffect.GetBalloon().HideAndPush();
    for (int n = 0; n < m_shops; ++n)
        m_shopButtons[n].Show();
    m_leave.Show();
    if (OffersAdvertising())
        m_advertise.Show();
    if (OffersHandOut())
        m_handOut.Show();
    Show();
    return 1;
}

void CPlazaView::TearDown()
{
    if (!m_built)
        return;
    // Cleared first, so the destructor's call after a finished Run returns at once and nothing is
    // released twice.
    m_built = 0;
    g_screenEffect.GetBalloon().HideAndPop();
    m_crowd.Stop();
    m_player.Unload();
    // The promoter is loaded only when he is in town, and TalkToPromoter unloads him and clears
    // the mark once he has walked off.
    if (m_promoterShown)
        m_promoter.Unload();
    m_promoterShown = 0;
    for (int n = 0; n < m_shops; ++n)
        m_shopButtons[n].Release();
    m_leave.Release();
    m_advertise.Release();
    m_handOut.Release();
    for (auto* sprite : {&m_street, &m_foreground, &m_frame})
        if (*sprite) {
            (*sprite)->CModelFlatSprite::Hide();
            (*sprite)->Release();
            sprite->reset();
        }
    Hide();
    Detach();
}

// Works out what the shops sell from the town as it is now. Needed after an advertisement has
// changed the town's demand, as the buttons keep the goods they were given.
void CPlazaView::Restock()
{
    const CTown* town = GetCurrentTown();
    const SPlazaShopFacts facts = GetPlazaShopFacts(town);
    for (int n = 0; n < m_shops; ++n)
        m_shopButtons[n].SetGoods(GetPlazaShopGoods(n, facts, GoodsKind), m_set);
}

int CPlazaView::OffersAdvertising()
{
    const CTown* town = GetCurrentTown();
    const int goods = GetTradingItemElement()->GetGoodsInFashion();
    // The accountant needs a skill of at least 100, and the fleet must carry some of the goods.
    const CPerson* accountant = Side()->GetPostHolder(kPostAccountant);
    if (!town || goods == kNoGoods || !accountant || accountant->GetSkill(kSkillAccounting) <= 99 ||
        !FleetCarriesFashionGoods())
        return 0;
    // Every rival holding its share with as many home fleets here shuts the
    // town's market to the player's promotion.
    const int player = CForceElement::GetPlayerForceIndex();
    int total = 0, guarded = 1;
    for (int i = 0; i < 3; ++i) {
        const STownShare* share = town->GetShareEntry(i);
        if (!share)
            continue;
        total += share->share;
        if (share->force != player && share->force != kNoForce && town->CountHomeFleets(share->force) < share->share)
            guarded = 0;
    }
    // The market is closed only when the shares add up to 100 and no rival is short of fleets.
    // Rivals at 60 with 60 fleets and 40 with 39 leave it open, since the second guards one point
    // too few.
    if (guarded && total == 100)
        return 0;
    return town->FindProduct(goods) == 6 && town->GetPriceRate(GoodsKind(goods)) > 99 &&
           town->GetShare(player) < 100;
}

int CPlazaView::OffersHandOut()
{
    // The hand-over of the cargo is the fleet's cargo screen's; without it
    // the command stays away.
    return 0;
}

void CPlazaView::WalkLeg(POINT to, int steps)
{
    // The position is kept in m_playerAt as the walk goes on, so a walk cut short by the end of
    // the game leaves it where the figure stands. A leg to the same point returns at once and
    // takes no frames.
    const POINT from = m_playerAt;
    if (from.x == to.x && from.y == to.y)
        return;
    // The walk takes no input: a click meanwhile would start a second one.
    const int suspended = g_viewManager.IsInputSuspended();
    g_viewManager.SuspendInput(1);
    m_player.SetAction(kWalkAction);
    if (to.x != from.x)
        m_player.SetMirrored(to.x > from.x);
    for (int s = 1; s <= steps && g_gameState == kGamePlaying; ++s) {
        m_playerAt = InterpolatePoint(from, to, s, steps);
        m_player.ShowAt(m_playerAt);
        g_viewManager.RunFrame();
    }
    m_player.SetAction(0);
    // Restores what was set before rather than turning input on, so a walk inside a scene that
    // holds input back does not release it.
    g_viewManager.SuspendInput(suspended);
}

void CPlazaView::WalkTo(int x, int y, int steps)
{
    // Goes down to the street line, along it and up to the goal, so the player does not cut across
    // the shops. Each leg takes `steps` frames whatever its length; between two shops that makes
    // three legs of 7 frames.
    WalkLeg(POINT{m_playerAt.x, kStreetY}, steps);
    WalkLeg(POINT{x, kStreetY}, steps);
    WalkLeg(POINT{x, y}, steps);
}


void CPlazaView::TalkAtShop(int shop)
{
    CTown* town = GetCurrentTown();
    const CShopButton* button = GetShop(shop);
    if (!town || !button)
        return;
    CPerson* keeper = town->GetPlacePerson(kPlazaPlace);
    const int goods = button->GetGoods(), kind = GoodsKind(goods);
    int demanded = 0;
    for (int i = 0; i < 2; ++i) {
        const int g = town->GetDemandEntry(i)->goods;
        // Compared by kind, so a shop counts as in demand when the town wants any goods of the
        // kind it sells.
        demanded |= g != kNoGoods && GoodsKind(g) == kind;
    }
    if (demanded) {
        // The demand is that of the shop's own goods and picks the line: below 25, 25 to 74, 75 to
        // 134, and from 135 up. The coin chooses between two lines for each step, so a value of
        // 100 gives message 810 or 809.
        const int v = town->GetDemand(goods);
        const int coin = GetRandom(2);
        if (v < 25)
            coin ? ShowSpeakerMessageById(keeper, 806, GetGoodsKindName(kind))
                 : ShowSpeakerMessageById(keeper, 807, GetGoodsNameOf(goods));
        else if (v < 75)
            ShowSpeakerMessageById(keeper, coin ? 729 : 727, GetGoodsNameOf(goods));
        else if (coin == 0)
            ShowSpeakerMessageById(keeper, v >= 135 ? 808 : 810);
        else
            ShowSpeakerMessageById(keeper, v < 135 ? 809 : 728, GetGoodsNameOf(goods));
        return;
    }
    // One talk in ten thousand brings a gift from the items the town owns. If it owns none, or the
    // item cannot change hands, the talk goes on with the ordinary lines.
    if (GetRandom(10000) == 0) {
        int items[kItemCount];
        const int count = ListItemsByOwnerKind(items, SItemOwner::kTown, town->GetIndex());
        if (count > 0) {
            CItem* item = GetItemElement()->GetItem(items[GetRandom(count)]);
            if (item && item->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0)) {
                ShowSpeakerMessage(keeper,
                                   Cp949("자네가 딱 %s만 번 째 손님이라네.\n기념으로 %s(을)를 주지.\n또 오게．"),
                                   FormatFullWidthNumber(GetRandom(10) + 1), item->GetName());
                ShowMessageById(366, item->GetName());
                return;
            }
        }
    }
    switch (GetRandom(4)) {
    case 0: ShowSpeakerMessageById(keeper, 730); break;
    case 1: ShowSpeakerMessageById(keeper, 731); break;
    case 2: {
        static const int kStatusLines[] = {758, 759, 760, 761, 762};
        const int status = town->GetStatus();
        ShowSpeakerMessageById(keeper, status >= 0 && status <= 4 ? kStatusLines[status]
                                       : status == kStatusNormal  ? 732
                                                                  : 763);
        break;
    }
    default:
        // Each culture has its line in two blocks, one for towns where the player holds a share:
        // culture 3 gives 767 with a share and 788 without.
        ShowSpeakerMessageById(keeper, (town->GetPlayerShare() > 0 ? 764 : 785) + town->GetCultureIndex());
        break;
    }
}

// Praises the goods in fashion on the plaza. Success gains a share; failing that, a force strong
// in the region can turn the town's second demand to these goods; otherwise a message tells of the
// failure. Returns 1 only when the demand changed, which tells RunCommand to restock the shops.
int CPlazaView::Advertise()
{
    CTown* town = GetCurrentTown();
    const int goods = GetTradingItemElement()->GetGoodsInFashion();
    static const SpeakerKindTable kAsk = {818, -1, 819, 820, 821, 822, 823, -1, 824};
    static const SpeakerKindTable kSpeech = {825, 826, 827, 828, 829, 830, 831, -1, 832};
    if (!town || goods == kNoGoods)
        return 0;
    int result = 0;
    if (AskOfficerYesNoByKind(kPostAccountant, kAsk, GetGoodsNameOf(goods))) {
        WalkTo(208, kStreetY, 15);
        CForce* force = GetPlayerForce();
        ShowOfficerMessageByKind(kPostAccountant, kSpeech, force ? force->GetName() : "", GetGoodsNameOf(goods));
        if (CFleet* fleet = GetFleetElement()->GetFleet(GetHero()))
            fleet->ChangeCargo(goods, 1, -1);
        const int kind = GoodsKind(goods);
        // Cargo and price rate change before the draw, so a failure costs as much as a success,
        // and the odds below are worked out from the lowered rate.
        town->LowerPriceRate(kind, 2);
        const CPerson* accountant = Side()->GetPostHolder(kPostAccountant);
        const int regionShare = force ? force->GetShare(town->GetRegion()) : 0;
        // Out of 1000. A region share of 300 gives 30, skill 120 and a rate of 101 give 120 and
        // 1010, which makes 160 after taking off 1000, or 16 in a hundred. One point of the rate
        // weighs as much as ten of skill, and odds of 0 or less cannot succeed.
        const int odds = regionShare / 10 + (accountant ? accountant->GetSkill(kSkillAccounting) : 0) +
                         10 * town->GetPriceRate(kind) - 1000;
        CPerson* keeper = town->GetPlacePerson(kPlazaPlace);
        static const POINT kAudience[CPlazaVivizad::kMaxFigures] = {
            {190, 179}, {228, 189}, {186, 189}, {224, 175}, {198, 173},
            {218, 163}, {170, 183}, {226, 203}, {198, 198}, {243, 168}};
        if (GetRandom(1000) < odds) {
            town->ChangeShare(CForceElement::GetPlayerForceIndex(), 1, 1, 1);
            m_crowd.Gather(kAudience, CPlazaVivizad::kMaxFigures);
            ShowSpeakerMessageById(keeper, 833);
            ShowMessageById(143, force ? force->GetName() : "");
            m_crowd.Disperse();
        } else if (regionShare > 999) {
            m_crowd.Gather(kAudience, std::max(1, m_crowd.GetCount() / 2));
            ShowSpeakerMessageById(keeper, 834);
            ShowMessageById(145, town->GetName(), GetGoodsNameOf(goods));
            m_crowd.Disperse();
            // The old demand for the goods is cleared before they are entered as the second
            // demand, the slot that IsPromoterHere also reads.
            town->ClearDemand(goods);
            town->SetSecondDemand(goods, 1);
            result = 1;
        } else {
            ShowMessageById(144, force ? force->GetName() : "");
        }
    }
    PassTownDays(m_scene, 1);
    return result;
}

void CPlazaView::OnChildTrigger(CView*, int key, const STriggerState&)
{
    // Commands run frames of their own while they walk and talk, so another click can arrive
    // before the first command returns; it is dropped.
    if (m_busy)
        return;
    m_busy = 1;
    RunCommand(key);
    m_busy = 0;
}

void CPlazaView::RunCommand(int key)
{
    if (key == kKeyLeave) {
        m_running = 0;
        return;
    }
    // Limited by the number of shops this town has, not by the greatest possible number.
    if (key >= kKeyFirstShop && key < kKeyFirstShop + m_shops) {
        const int shop = key - kKeyFirstShop;
        WalkTo(GetPlazaShopX(shop), kDoorstepY, 7);
        TalkAtShop(shop);
        return;
    }
    if (key == CPlazaVivizad::kVisitorKey) {
        TalkToVisitor();
        return;
    }
    if (key == kKeyAdvertise) {
        if (Advertise())
            Restock();
        // Asked again because the advertisement used up cargo and lowered the rate, so the
        // conditions may no longer hold.
        if (!OffersAdvertising())
            m_advertise.Hide();
    }
}

int CPlazaView::OnCancel()
{
    // During a command the cancel is swallowed, so the view is not closed under a running scene.
    if (!m_busy)
        m_running = 0;
    return 1;
}

void CPlazaView::Run(CTownScene* scene)
{
    m_scene = scene;
    // A town closed to the player is left before anything is built.
    if (IsTownClosedToPlayer() || !Build())
        return;
    WalkTo(GetPlazaShopX(0), kStreetY, 30);
    if (!g_eventFlags.Test(0))
        ShowMessageById(kWelcome);
    if (m_promoterShown) {
        m_crowd.Gather(kAroundPromoter, CPlazaVivizad::kMaxFigures);
        TalkToPromoter();
    }
    CheckPersonSearchHere();
    // Visitors come only to a plaza without either command, and only from here on, so none walks
    // into the opening scenes.
    m_crowd.EnableVisitor(!OffersAdvertising() && !OffersHandOut());
    // Set after the opening scenes, so a cancel pressed during them does not end the visit.
    m_running = 1;
    while (g_gameState == kGamePlaying && m_running)
        g_viewManager.RunFrame();
    // When the game has ended this walk runs no frames, but the view is still torn down after it.
    WalkLeg(POINT{kOffLeft, kStreetY}, 30);
    TearDown();
}

// ---- the visitor, the promoter and the client

namespace {

const char* ForceNameOf(int force)
{
    const CForce* f = GetForceElement()->GetForce(force);
    return f ? f->GetName() : "";
}

void SpeakLine(const CPerson* speaker, const SPlazaLine& line)
{
    // Starts as empty strings, so a force that is missing leaves a blank name instead of a null
    // pointer.
    const char* n[3] = {"", "", ""};
    for (int i = 0; i < line.count && i < 3; ++i)
        n[i] = ForceNameOf(line.names[i]);
    // The number of arguments follows the line's own count, as each message has to be given the
    // names it has places for.
    switch (line.count) {
    case 0: ShowSpeakerMessageById(speaker, line.message); break;
    case 1: ShowSpeakerMessageById(speaker, line.message, n[0]); break;
    case 2: ShowSpeakerMessageById(speaker, line.message, n[0], n[1]); break;
    default: ShowSpeakerMessageById(speaker, line.message, n[0], n[1], n[2]); break;
    }
}

void Frames(int n)
{
    for (int i = 0; i < n && g_gameState == kGamePlaying; ++i)
        g_viewManager.RunFrame();
}

void PlayHandsWith(const CPerson* opponent)
{
    // The index is the value of the hand: it is passed to PlayHands and kHandPaper has to be the
    // last one, so the order must not change.
    static const char* const kHands[] = {Cp949("바위"), Cp949("가위"), Cp949("보")};
    ShowSpeakerMessageById(opponent, 864);
    ShowSpeakerMessageById(opponent, 865);
    int mine = RunStringMenu(kHands, 3);
    // A cancelled pick plays the last row.
    if (mine < 0 || mine > 2)
        mine = kHandPaper;
    const int theirs = GetRandom(3);
    ShowSpeakerMessageById(opponent, 866, kHands[theirs], kHands[mine]);
    const int outcome = PlayHands(mine, theirs);
    if (outcome > 0)
        ShowSpeakerMessageById(opponent, 867);
    else if (outcome < 0)
        ShowSpeakerMessageById(opponent, 868);
    else
        ShowSpeakerMessage(opponent, Cp949("무승부로군．"));
}

} // namespace

// Like WalkLeg but for other figures. It does not record where the figure ends, so callers have to
// keep the position themselves, also for the way back.
void CPlazaView::WalkFigure(CCharacter& figure, POINT from, POINT to, int steps)
{
    const int suspended = g_viewManager.IsInputSuspended();
    g_viewManager.SuspendInput(1);
    figure.SetAction(kWalkAction);
    if (to.x != from.x)
        figure.SetMirrored(to.x > from.x);
    for (int s = 1; s <= steps && g_gameState == kGamePlaying; ++s) {
        figure.ShowAt(InterpolatePoint(from, to, s, steps));
        g_viewManager.RunFrame();
    }
    figure.SetAction(0);
    g_viewManager.SuspendInput(suspended);
}

void CPlazaView::TalkToVisitor()
{
    // A visitor already on the way out cannot be spoken to again.
    if (!m_crowd.HasVisitor() || m_crowd.IsVisitorLeaving())
        return;
    m_crowd.StopVisitor();
    m_crowd.GetVisitorFigure().SetAction(0);
    const POINT at = m_crowd.GetVisitorAt();
    // The player stops 24 pixels short of the visitor on the side he comes from: from 100 to a
    // visitor at 300 he stops at 276. The two are then turned to face each other.
    const int side = m_playerAt.x < at.x ? -24 : 24;
    WalkTo(at.x + side, kStreetY, 15);
    m_player.SetMirrored(side < 0);
    m_crowd.GetVisitorFigure().SetMirrored(side > 0);
    const int p = m_crowd.GetVisitorPerson();
    CPerson* person = GetPersonElement()->GetPerson(p);
    // A visitor need not be a known person; without one the sex follows from the figure's kind,
    // and the lines are spoken by a null speaker.
    const int woman = person ? person->GetSex() != 0 : m_crowd.GetVisitorKind() == kVisitorWoman;
    const CTown* town = GetCurrentTown();
    const int kind = GossipSpeakerKind(p, woman);
    switch (ChoosePlazaTalk(p, woman, m_crowd.GetVisitorKind() == kVisitorFleetSailor)) {
    case kTalkResident: {
        // Limited to 0 to 2 because there are three greetings; higher values count as 2.
        const int known = person ? std::clamp(person->GetAcquaintance(), 0, 2) : 0;
        if (known == 0)
            ShowSpeakerMessageById(person, 861, person ? person->GetName() : "");
        else
            ShowSpeakerMessageById(person, known == 1 ? 862 : 863);
        break;
    }
    case kTalkHands: PlayHandsWith(person); break;
    case kTalkPromoter: {
        const CAdman* adman = GetTownElement()->GetAdman();
        const int message = PromoterGossipMessage(kind, adman->town, town ? town->GetIndex() : kNoTown);
        ShowSpeakerMessageById(person, message, GetTownNameOf(adman->town));
        break;
    }
    case kTalkForces: SpeakLine(person, ForceGossip(kind)); break;
    case kTalkBusy: ShowSpeakerMessageById(person, GetRandom(2) ? 870 : 869); break;
    case kTalkBrawl: Brawl(person); break;
    case kTalkRecruits: {
        const SRecruitOffer offer = OfferPlazaRecruits();
        // Without sailors to offer the line is an ordinary one with its names; otherwise the same
        // line is asked as a question.
        if (offer.sailors <= 0) {
            SpeakLine(person, offer.line);
        } else if (AskSpeakerYesNoById(person, offer.line.message)) {
            GetWorldScreens().RunCrewView(offer.sailors, CTownScene::kPickerLayer);
        } else {
            ShowSpeakerMessageById(person, 875);
        }
        break;
    }
    default: break;
    }
    // Whatever the talk was, it ends here; without this the stopped visitor would stand in the
    // street and keep others from coming.
    m_crowd.SendVisitorAway();
}

// Fights the visitor until one side has been struck twice, then settles gold and wounds. The
// player's figure fights unless PickBrawlFighter names someone else, who then walks in, takes the
// player's place and leaves again. Returns 1 when the player's side wins.
int CPlazaView::Brawl(CPerson* visitor)
{
    CTown* town = GetCurrentTown();
    if (!town)
        return 0;
    // The plaza takes no command while the fight lasts (the view is busy).
    CCharacterPushButton& foe = m_crowd.GetVisitorFigure();
    const int look = m_crowd.GetVisitorKind();
    // Flickers between the two figures, two frames each for eight changes. The last one shown is
    // the old look, so the brawler is loaded once more after the loop.
    for (int f = 0; f < 16 && g_gameState == kGamePlaying; f += 2) {
        foe.Load(f % 4 == 0 ? kBrawlerFigure : look, kBaseOrder + 5);
        foe.UpdatePosition();
        Frames(2);
    }
    foe.Load(kBrawlerFigure, kBaseOrder + 5);
    foe.UpdatePosition();
    CPerson* crier = town->GetPlacePerson(kTownCrier);
    ShowSpeakerMessageById(crier, 844);
    ShowSpeakerMessageById(crier, 845);

    CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    CPerson* fighter = PickBrawlFighter();
    const int own = fighter && fighter != hero;
    CCharacter ally;
    POINT allyAt{kOffRight, kStreetY};
    if (own) {
        static const SpeakerKindTable kStepsIn = {846, 847, 848, 849, 850, 851, 852, 853, 854};
        ally.Load(PersonToFigureKind(fighter->GetIndex(), GetHero()), kBaseOrder + 4);
        // The player steps 32 pixels to the left, so the ally ends up exactly where the player
        // stood.
        const POINT aside{m_playerAt.x - 32, m_playerAt.y};
        WalkLeg(aside, 8);
        WalkFigure(ally, allyAt, POINT{aside.x + 32, aside.y}, 30);
        allyAt = POINT{aside.x + 32, aside.y};
        ShowSpeakerMessageByKind(fighter, kStepsIn);
    }
    CCharacter& figure = own ? ally : m_player;
    // The fighter stands on the right and the visitor on the left, 24 pixels apart, with 208
    // midway between them, the point the ring is turned to.
    const POINT fightAt{220, kStreetY}, foeAt{196, kStreetY};
    const POINT foeFrom = m_crowd.GetVisitorAt();
    const POINT figureFrom = own ? allyAt : m_playerAt;
    for (int s = 1; s <= 16 && g_gameState == kGamePlaying; ++s) {
        figure.ShowAt(InterpolatePoint(figureFrom, fightAt, s, 16));
        m_crowd.MoveVisitor(InterpolatePoint(foeFrom, foeAt, s, 16));
        g_viewManager.RunFrame();
    }
    if (own)
        allyAt = fightAt;
    else
        m_playerAt = fightAt;
    figure.SetMirrored(0);
    foe.SetMirrored(1);
    if (own) {
        // The player watches from behind the fight, 12 pixels above the street line.
        m_playerAt = POINT{208, 171};
        m_player.ShowAt(m_playerAt);
    }
    m_crowd.Gather(kBrawlRing, CPlazaVivizad::kMaxFigures);
    m_crowd.Cheer(kRingAction, 208);

    const int development = town->GetLevel(0), armament = town->GetLevel(1);
    const int draw = GetRandom(25);
    int taken = 0, landed = 0, won = 0;
    // Three exchanges at most: after one hit on each side the third decides. The counters are
    // tested before the taunt, so no taunt follows the last blow.
    for (int exchange = 0; g_gameState == kGamePlaying; ++exchange) {
        figure.SetAction(kBlowAction);
        foe.SetAction(kBlowAction);
        Frames(24);
        g_soundManager.PlaySound(kBlowSound, 2, 1);
        Frames(9);
        // Drawn afresh for each exchange from the fighter's swordsmanship and the town's armament.
        // Without a fighter the skill counts as 0.
        const int hit = BrawlFighterIsHit(fighter ? fighter->GetSkill(kSkillSwordsmanship) : 0, armament);
        CCharacter& struck = hit ? figure : static_cast<CCharacter&>(foe);
        CCharacter& striker = hit ? static_cast<CCharacter&>(foe) : figure;
        struck.SetAction(kHitAction);
        // The striker is held in one frame of the blow while the hit is shown, and resumed before
        // the next exchange sets a new action.
        striker.SetFrame(8);
        striker.Pause();
        Frames(24);
        g_soundManager.PlaySound(kHitSound, 2, 1);
        striker.Resume();
        // A street fight wounds but never kills: the one hit keeps a point
        // of life (the protagonist's last would end the game).
        const int loss = 30 + GetRandom(10);
        if (CPerson* hurt = hit ? fighter : visitor)
            hurt->ChangeLifePoints(-std::min(loss, std::max(0, hurt->GetLifePoints() - 1)));
        // `taken` counts the hits on the player's side and `landed` those on the visitor; the
        // first to reach 2 ends the fight.
        if (hit && ++taken == 2)
            break;
        if (!hit && ++landed == 2) {
            won = 1;
            break;
        }
        ShowSpeakerMessageById(visitor, hit ? (exchange == 0 ? 857 : 858) : (exchange == 0 ? 855 : 856));
    }
    figure.SetAction(0);
    foe.SetAction(0);
    const int stake = BrawlStake(development, draw);
    if (won) {
        ShowSpeakerMessageById(visitor, 859);
        // A win pays 50 for each point of the stake and a loss costs 200: a stake of 10 brings 500
        // or costs 2000.
        const int gold = stake * 50;
        ChangePlayerGold(gold);
        ShowMessageById(330, FormatFullWidthNumber(gold), AmountParticle(gold));
    } else {
        ShowSpeakerMessageById(visitor, 860);
        // Never more than the player has, so a loss of 2000 with 1200 in hand takes 1200 and the
        // gold does not fall below 0.
        const int64_t paid = std::min<int64_t>(int64_t(stake) * 200, std::max<int64_t>(0, GetPlayerGold()));
        ChangePlayerGold(-paid);
        ShowMessageById(147, FormatFullWidthNumber(paid));
        // Only a healthy fighter becomes lightly wounded, so a worse state is not replaced by a
        // milder one.
        if (fighter && fighter->GetHealth() == kHealthy)
            fighter->SetHealth(kLightlyWounded);
    }
    if (m_scene)
        m_scene->DrawGold();
    if (own) {
        WalkFigure(ally, allyAt, POINT{kOffRight, kStreetY}, 30);
        ally.Unload();
    }
    m_crowd.Disperse();
    return won;
}

int CPlazaView::IsPromoterHere() const
{
    const CTown* town = GetCurrentTown();
    const CAdman* adman = GetTownElement()->GetAdman();
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    // He stands here while he is assigned to this town with goods to praise, those goods are still
    // its second demand, and he is not already travelling with the player.
    return town && player && !(player->GetFlags() & CPlayerPerson::kPromoterFollows) && adman->town == town->GetIndex() &&
           adman->goods != kNoGoods && town->GetDemandEntry(1)->goods == adman->goods;
}

void CPlazaView::TalkToPromoter()
{
    CTown* town = GetCurrentTown();
    CAdman* adman = GetTownElement()->GetAdman();
    if (!town || !m_promoterShown)
        return;
    const CPerson* promoter = GetPersonElement()->GetPerson(kPromoterPerson);
    ShowSpeakerMessageById(promoter, 751, GetGoodsNameOf(adman->goods));
    const int kind = GoodsKind(adman->goods);
    ShowSpeakerMessageById(promoter, kind >= 0 && kind <= 3    ? 752
                                     : kind == 4 || kind == 5  ? 754
                                     : kind == 14              ? 756
                                     : kind >= 16 && kind <= 18 ? 755
                                                               : 753);
    int toX = kOffRight;
    // He asks to come along only once the demand he raised has reached 10.
    if (town->GetDemandEntry(1)->value > 9) {
        if (AskSpeakerYesNoById(promoter, 815)) {
            ShowSpeakerMessageById(promoter, 816);
            // From now on IsPromoterHere returns 0, so he does not appear on the next visit while
            // he follows the player.
            GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kPromoterFollows, 1);
            // Having joined he leaves to the left, otherwise to the right.
            toX = kOffLeft;
        } else {
            ShowSpeakerMessageById(promoter, 817);
        }
    }
    m_crowd.Disperse();
    WalkFigure(m_promoter, kPromoterAt, POINT{toX, kStreetY}, kPromoterSteps);
    m_promoter.Unload();
    // Tells TearDown that his figure is already unloaded.
    m_promoterShown = 0;
}

void CPlazaView::CheckPersonSearchHere()
{
    // The coin is tossed first, so even when a search is due the client turns up on about half the
    // visits.
    if (GetRandom(2) != 0 || !IsPersonSearchDue())
        return;
    CCharacter client;
    client.Load(kFigureMan, kBaseOrder + 4);
    // The client comes in from the left to the promoter's spot, and goes back the same way once
    // the search has been dealt with.
    WalkFigure(client, POINT{kOffLeft, kStreetY}, kPromoterAt, kPromoterSteps);
    CheckPersonSearch();
    WalkFigure(client, kPromoterAt, POINT{kOffLeft, kStreetY}, kPromoterSteps);
    client.Unload();
}

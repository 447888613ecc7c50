// The route maps over the sample world (protagonist 0, off Lisbon): the
// Mediterranean's routes and markers where the world puts them, once
// against a reference picture; a town picked by the mouse and by the keys;
// the orders of a fleet of the player's force checked against the shares;
// the force selector's order; and the sea-area scene's automatic voyage,
// refused for each thing it lacks, then planned and handed to the ocean.
#include "game/CSceneManager.h"
#include "sea/CRouteMap.h"
#include "sea/CRouteMapTownPanel.h"
#include "sea/CSeaAreaScene.h"
#include "sea/CSeaTown.h"
#include "sea/CSelectTownRouteMap.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/sample/RouteMapPictures.h"
#include "tools/sample/UiPictures.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/SRoute.h"

using namespace screenstest;

namespace {

constexpr int kLisbon = 11;
constexpr int kSeville = 13;
constexpr int kMediterranean = 1;
constexpr int kSurveyRoom = 3;
// The one free person of the sample world fit for the survey room.
constexpr int kSurveyor = 58;

const std::map<std::string, datakit::Bytes>& RouteFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteRouteMaps(ctx) || !sample::WriteComButtons(ctx))
            return out;
        for (const char* name : {"RouteMap.tv4", "RouteFrm.tv4", "RouteMkr.tv4", "combtn.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

int PlayerForce() { return CForceElement::GetPlayerForceIndex(); }

// The towns' facts panel stands in as a blank surface; the towns asked for
// are kept.
class BlankTownPanels : public CSeaTown {
public:
    std::unique_ptr<CView> CreateTownInformation(int town, uint32_t layer, POINT topLeft, CView* parent) const override
    {
        auto view = std::make_unique<CSurfaceSpriteView>();
        if (!view->Create(layer, RECT{topLeft.x, topLeft.y, topLeft.x + 144, topLeft.y + 480}, -1, parent))
            return nullptr;
        asked.push_back(town);
        return view;
    }
    mutable std::vector<int> asked;
};
CFleet* Hero() { return GetFleetElement()->GetFleet(GetHero()); }

class RouteMaps : public PlayingScreensTest {
protected:
    void SetUp() override
    {
        PlayingScreensTest::SetUp();
        ASSERT_EQ(RouteFiles().size(), 4u) << "the route pictures could not be made";
        for (const auto& [name, bytes] : RouteFiles())
            m_folder.Write(name, bytes);
        // Off the port the game starts in.
        Hero()->EnterTown(kLisbon);
        Hero()->PutToSea();
        m_towns = InstallSeaTown(&m_panels);
    }
    void TearDown() override
    {
        InstallSeaTown(m_towns);
        PlayingScreensTest::TearDown();
    }
    static void GiveShare(int town) { GetTownElement()->GetTown(town)->RaiseShare(PlayerForce(), 10, 1, 0); }
    static void SeatSurveyor()
    {
        CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
        GetPersonElement()->GetPerson(kSurveyor)->SetForce(PlayerForce());
        const int cabin = data->FindFreeCabinOfKind(kSurveyRoom);
        ASSERT_TRUE(data->CanPlaceInCabin(cabin, kSurveyor));
        data->SetCabinPerson(cabin, kSurveyor);
    }
    static POINT Centre(const CRectView& v)
    {
        RECT r = v.GetScreenRect();
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    BlankTownPanels m_panels;
    const CSeaTown* m_towns = nullptr;
};

int RouteBetween(int a, int b)
{
    for (int r = 0; r < kRouteCount; ++r)
        if (GetRoute(r)->GetOtherEnd(a) == b)
            return r;
    return -1;
}

bool IsPicker(CView* top) { return Is<CSelectTownRouteMap>(top); }

// The town whose marker has the focus on the picker, -1 for none.
int FocusedTown(CView* top)
{
    CView* v = top;
    while (v && v->GetFocus())
        v = v->GetFocus();
    auto* marker = dynamic_cast<CSeaAreaTownView*>(v);
    return marker ? marker->GetTownIndex() : -1;
}

} // namespace

TEST_F(RouteMaps, RoutesAndMarkersLieWhereTheWorldPutsThem)
{
    GiveShare(kSeville);
    CRouteMap map;
    ASSERT_TRUE(map.Create(kMediterranean, 1, 0));
    map.Show();
    for (int i = 0; i < 3; ++i)
        g_viewManager.RunFrame();
    CSeaAreaMapView* view = map.GetMapView();
    ASSERT_TRUE(view);

    // Every route with an end in the area, the closed ones first in dark
    // green, the open ones over them in red.
    const auto& lines = view->GetRoutes().GetLines();
    int expected = 0;
    for (int r = 0; r < kRouteCount; ++r)
        expected += GetRoute(r)->AreEndsInUse() && GetRoute(r)->IsInRegion(kMediterranean, 0);
    EXPECT_EQ(int(lines.size()), expected);
    bool open = false;
    for (const auto& line : lines) {
        const bool isOpen = GetRoute(line.route)->IsOpenToPlayer();
        EXPECT_EQ(line.colour, isOpen ? CSeaAreaRouteSprite::kOpenColour : CSeaAreaRouteSprite::kClosedColour);
        EXPECT_TRUE(isOpen || !open) << "route " << line.route << " drawn over an open one";
        open = open || isOpen;
    }
    const int joined = RouteBetween(kLisbon, kSeville);
    ASSERT_GE(joined, 0);
    auto it = std::find_if(lines.begin(), lines.end(), [joined](const auto& l) { return l.route == joined; });
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(it->colour, CSeaAreaRouteSprite::kOpenColour);
    // Its first point is Lisbon's or Seville's anchorage on the screen.
    const CTown* a = GetTownElement()->GetTown(GetRoute(joined)->GetTown(0));
    POINT p = view->WorldToView(a->GetAnchorPosition());
    EXPECT_EQ(it->points.front().x, p.x + CSeaAreaMapView::kRect.left);
    EXPECT_EQ(it->points.front().y, p.y + CSeaAreaMapView::kRect.top);

    // Towns on their own positions, lit where the player holds a share; a
    // port not yet visited is not shown.
    struct Case {
        int town;
        bool shown, lit;
    } towns[] = {{kLisbon, true, true}, {kSeville, true, true}, {12, true, false}, {14, false, false}};
    for (const Case& c : towns) {
        CSeaAreaTownView* marker = view->GetTownMarker(c.town);
        ASSERT_EQ(marker != nullptr, c.shown) << c.town;
        if (!marker)
            continue;
        POINT at = view->WorldToView(GetTownElement()->GetTown(c.town)->GetPosition());
        EXPECT_EQ(marker->GetRect().left, at.x - 8) << c.town;
        EXPECT_EQ(marker->GetRect().top, at.y - 8) << c.town;
        EXPECT_EQ(marker->IsHighlighted(), c.lit) << c.town;
    }
    CSeaAreaFleetView* own = view->GetFleetMarker(GetHero());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->GetOrder(), 4u);

    auto frame = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
    ASSERT_TRUE(frame);
    EXPECT_TRUE(testsupport::MatchesReference(*frame, "sea/data/route_map_mediterranean.png"));
    map.Hide();
    map.Destroy();
}

TEST_F(RouteMaps, ATownIsPickedByTheMouseAndByTheKeys)
{
    {
        Driver mouse({{IsPicker, [](CView* top) {
                           auto* map = dynamic_cast<CSelectTownRouteMap*>(top);
                           return ClickAt(Centre(*map->GetMapView()->GetTownMarker(kSeville)));
                       }}});
        viewtest::QuitAfter guard(300);
        EXPECT_EQ(RunSelectTownRouteMap(kMediterranean), kSeville);
    }
    {
        // Down from the close button until a town has the focus, then decide.
        int focused = -1;
        std::vector<Step> steps;
        for (int i = 0; i < 8; ++i)
            steps.push_back(Step{IsPicker, [&focused](CView* top) {
                                     focused = FocusedTown(top);
                                     return KeyPress(focused >= 0 ? "return" : "down");
                                 }});
        Driver keys(steps);
        viewtest::QuitAfter guard(400);
        const int picked = RunSelectTownRouteMap(kMediterranean);
        EXPECT_GE(focused, 0) << "no town reached by the keys";
        EXPECT_EQ(picked, focused);
    }
    {
        // Cancel closes the picker without a town.
        Driver cancel({{IsPicker, [](CView*) { return KeyPress("escape"); }}});
        viewtest::QuitAfter guard(300);
        EXPECT_EQ(RunSelectTownRouteMap(kMediterranean), kNoTown);
    }
}

TEST_F(RouteMaps, FleetOrdersFollowTheSharesOfTheTown)
{
    // A fleet of another force joins the player's.
    int fleet = -1;
    for (int f = 0; f < kFleetCount && fleet < 0; ++f) {
        CFleet* other = GetFleetElement()->GetFleet(f);
        if (other->IsInUse() && !other->IsPlayerForceFleet() && other->GetForce())
            fleet = f;
    }
    ASSERT_GE(fleet, 0);
    {
        CAutoReader reader; // its commander says so
        GetFleetElement()->GetFleet(fleet)->JoinForce(PlayerForce());
    }
    ASSERT_TRUE(GetFleetElement()->GetFleet(fleet)->IsPlayerForceFleet());
    // A town nobody holds, one held by a force at peace with the player,
    // and one held only by a force at war with him.
    int unowned = -1, peaceful = -1, hostile = -1, peacefulHolder = kNoForce;
    for (int t = 0; t < kTownCount; ++t) {
        CTown* town = GetTownElement()->GetTown(t);
        int holders[kTownShareSlots];
        const int n = town->ListShareHolders(holders);
        if (town->GetPlayerShare() > 0)
            continue;
        if (n == 0 && unowned < 0)
            unowned = t;
        else if (n == 1 && peaceful < 0 && holders[0] != PlayerForce()) {
            peaceful = t;
            peacefulHolder = holders[0];
        } else if (n == 1 && hostile < 0 && holders[0] != PlayerForce() && holders[0] != peacefulHolder) {
            hostile = t;
            GetForceElement()->GetForce(holders[0])->SetRelation(PlayerForce(), kRelationAtWar, kNoForce);
        }
    }
    ASSERT_TRUE(unowned >= 0 && peaceful >= 0 && hostile >= 0);
    struct Case {
        const char* what;
        int order, town, given;
    } cases[] = {
        {"patrol where the force holds no share", kMissionPatrol, kSeville, 0},
        {"attack a town of its own force", kMissionAttackPort, kLisbon, 0},
        {"attack a town nobody holds", kMissionAttackPort, unowned, 0},
        {"attack a town of a force at peace", kMissionAttackPort, peaceful, 0},
        {"attack a town held only by an enemy", kMissionAttackPort, hostile, 1},
        {"patrol a town of its own force", kMissionPatrol, kLisbon, 1},
        {"a port call there", kMissionPortCall, kLisbon, 1},
    };
    for (const Case& c : cases) {
        CFleet* f = GetFleetElement()->GetFleet(fleet);
        f->SetMission(kMissionWander, kNoTown);
        CAutoReader reader;
        viewtest::QuitAfter guard(200);
        EXPECT_EQ(ValidateFleetOrder(fleet, c.order, c.town), c.given) << c.what;
        EXPECT_EQ(reader.read, c.given ? 0 : 1) << c.what;
        EXPECT_EQ(f->GetMission(), c.given ? c.order : int(kMissionWander)) << c.what;
        if (c.given)
            EXPECT_EQ(f->GetMissionTarget(), c.town) << c.what;
    }
}

TEST_F(RouteMaps, ForcesWithEqualSharesKeepTheirOrder)
{
    // Three forces a < b < c with shares 2, 2 and 3 in the area: c, a, b.
    int forces[3], n = 0;
    for (int f = 0; f < kForceCount && n < 3; ++f)
        if (GetForceElement()->GetForce(f))
            forces[n++] = f;
    ASSERT_EQ(n, 3);
    const int shares[3] = {2, 2, 3};
    for (int i = 0; i < 3; ++i) {
        CForce* force = GetForceElement()->GetForce(forces[i]);
        force->AddShare(kMediterranean, shares[i] - force->GetShare(kMediterranean));
        ASSERT_EQ(force->GetShare(kMediterranean), shares[i]);
    }
    int sorted[3] = {forces[0], forces[1], forces[2]};
    SortForcesByShare(sorted, 3, kMediterranean);
    EXPECT_EQ(sorted[0], forces[2]);
    EXPECT_EQ(sorted[1], forces[0]);
    EXPECT_EQ(sorted[2], forces[1]);
}

TEST_F(RouteMaps, AnAutomaticVoyageNeedsSharesARouteASurveyorAndACaptain)
{
    EXPECT_EQ(CSeaAreaScene::CheckAutoMove(kLisbon, kSeville), kAutoMoveNoRoute) << "no share in Seville";
    GiveShare(kSeville);
    EXPECT_EQ(CSeaAreaScene::CheckAutoMove(kLisbon, kSeville), kAutoMoveNoSurveyor);
    SeatSurveyor();
    EXPECT_EQ(CSeaAreaScene::CheckAutoMove(kLisbon, kSeville), kAutoMovePossible);
    // A far town with a share, but no chain of the player's routes to it.
    constexpr int kFar = 57;
    GiveShare(kFar);
    ASSERT_GT(GetTownElement()->GetTown(kFar)->GetPlayerShare(), 0);
    EXPECT_EQ(CSeaAreaScene::CheckAutoMove(kLisbon, kFar), kAutoMoveNoRoute);
    GetFleetElement()->GetPlayerFleetData()->ClearCabin(14);
    EXPECT_EQ(CSeaAreaScene::CheckAutoMove(kLisbon, kSeville), kAutoMoveNoCaptain);
}

TEST_F(RouteMaps, TheSeaAreaSceneSailsAnAutomaticVoyageIntoTheOcean)
{
    g_game.SetCurrentDesc(SSceneDesc::SeaArea(kMediterranean));
    CSeaAreaScene scene;
    ASSERT_TRUE(scene.Create(kMediterranean, 1, 0));
    scene.Show();
    auto pressAutoMove = [](CView* top) { return ClickChild(top, CRouteMapTownPanel::kAutoMoveKey); };
    auto pressClose = [](CView* top) { return ClickChild(top, CRouteMapTownPanel::kCloseKey); };
    {
        // Refused (no share in Seville): the surveyor says so, the button
        // goes and only closing is left.
        CAutoReader reader;
        bool hidden = false;
        Driver refused({{Is<CRouteMapTownPanel>, pressAutoMove},
                        {Is<CRouteMapTownPanel>, [&](CView* top) {
                             hidden = !dynamic_cast<CRouteMapTownPanel*>(top)->GetAutoMoveButton()->IsShown();
                             return pressClose(top);
                         }}});
        viewtest::QuitAfter guard(400);
        EXPECT_EQ(scene.OnTown(kSeville), 1);
        EXPECT_EQ(reader.read, 1);
        EXPECT_TRUE(hidden);
        EXPECT_EQ(g_game.GetCurrentDesc().GetKind(), kSceneSeaArea);
    }
    {
        // The departure port's own panel has no such button.
        bool button = true;
        Driver own({{Is<CRouteMapTownPanel>, [&](CView* top) {
                         button = dynamic_cast<CRouteMapTownPanel*>(top)->GetAutoMoveButton() != nullptr;
                         return pressClose(top);
                     }}});
        viewtest::QuitAfter guard(300);
        EXPECT_EQ(scene.OnTown(kLisbon), 1);
        EXPECT_FALSE(button);
    }
    GiveShare(kSeville);
    SeatSurveyor();
    {
        Driver accepted({{Is<CRouteMapTownPanel>, pressAutoMove}});
        viewtest::QuitAfter guard(300);
        EXPECT_EQ(scene.OnTown(kSeville), 0) << "the map closes for the ocean";
    }
    EXPECT_EQ(m_panels.asked, (std::vector<int>{kSeville, kLisbon, kSeville}));
    const SSceneDesc& next = g_game.GetSecondDesc();
    EXPECT_EQ(next.GetKind(), kSceneOcean);
    EXPECT_FALSE(next.IsBattle());
    EXPECT_EQ(next.GetSailingMode(), 1);
    const CTownNavigator* voyage = Hero()->GetTownNavigator();
    EXPECT_EQ(voyage->fromTown, kLisbon);
    EXPECT_EQ(voyage->toTown, kSeville);
    ASSERT_EQ(voyage->legs.count, 1);
    EXPECT_EQ(voyage->legs.routes[0], RouteBetween(kLisbon, kSeville));
    EXPECT_EQ(Hero()->GetPosition(), GetTownElement()->GetTown(kLisbon)->GetAnchorPosition());
    scene.Hide();
    scene.Destroy();
}

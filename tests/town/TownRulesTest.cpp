// The town's shared rules over the sample world: the picture of each town
// and place, the map's layouts, the places' names and sides, a town closed
// to the player, and the queries the places share, as tables of cases.
#include "tests/town/TownFixture.h"
#include "town/CTownSceneView.h"
#include "town/TownPictures.h"
#include "town/TownPlaces.h"
#include "town/TownQueries.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CItemElement.h"
#include "world/CTradingItemElement.h"

using namespace towntest;

namespace {

// Finds towns for the picture cases. A town with its own picture ignores its culture, so the
// culture cases need one that is not on the list below.
class TownRules : public TownTest {
protected:
    // The first town of the culture without a picture of its own.
    static int TownOfCulture(int culture)
    {
        // Towns are tried in index order. An unused slot is passed over, and kNoTown tells the
        // caller that no town of this world fits the culture.
        for (int t = 0; t < kTownCount; ++t) {
            const CTown* town = Town(t);
            if (town && town->IsInUse() && town->GetCultureIndex() == culture && !IsOwnPictureTown(t))
                return t;
        }
        return kNoTown;
    }
    static bool IsOwnPictureTown(int t)
    {
        // The list is kept by hand. A town that gains its own picture has to be added here, or the
        // culture cases may pick it and compare it with its culture's picture.
        for (int own : {0, 2, 5, 7, 11, 13, 15, 19, 22, 25, 29, 34, 38, 42, 47, 50, 54, 57, 58, 61, 65, 86, 87, 88,
                        89, 90, 92, 94, 95, 96})
            if (own == t)
                return true;
        return false;
    }
};

} // namespace

TEST_F(TownRules, PicturesFollowTheTownTheCultureAndThePlace)
{
    // Towns with their own picture: a city adds its inner view away from
    // the market, the shipyard and the port.
    struct Case {
        // For town 11 the base picture is 11: port, market and shipyard give 11, while the plaza
        // and the bar give 12, the inner view one entry further on.
        int town, place, picture;
    } const own[] = {
        {11, kPlacePort, 11}, {11, kPlaceMarket, 11}, {11, kPlaceShipyard, 11}, {11, kPlacePlaza, 12},
        {11, kPlaceBar, 12},  {0, kPlaceTownMap, 4},  {65, kPlaceGuild, 44},     {58, kPlacePlaza, 39},
    };
    for (const Case& c : own) {
        // Town 58 is the one row that is not a city, which is why its plaza stays at 39. The check
        // holds the table to that premise before the picture is compared.
        ASSERT_EQ(Town(c.town)->IsCity(), c.town != 58) << c.town;
        EXPECT_EQ(GetTownPictureIndex(Town(c.town), c.place), c.picture) << c.town << " at " << c.place;
    }
    // A port shows its base picture everywhere.
    for (int place = 0; place < 12; ++place)
        EXPECT_EQ(GetTownPictureIndex(Town(58), place), 39) << place;

    // The cultures' pictures.
    struct CultureCase {
        // Several cultures share a picture: 8, 9 and 12 all lead to 47, and 19 and 20 to 51.
        int culture, picture;
    } const cultures[] = {{0, 45}, {8, 47}, {9, 47}, {10, 46}, {11, 46}, {12, 47}, {13, 48}, {14, 48},
                          {15, 48}, {16, 49}, {17, 45}, {18, 50}, {19, 51}, {20, 51}};
    for (const CultureCase& c : cultures) {
        const int t = TownOfCulture(c.culture);
        // A culture without a suitable town in the sample world is passed over, so its row then
        // checks nothing.
        if (t == kNoTown)
            continue;
        // The base picture takes no place, so the step to a city's inner view does not enter here.
        EXPECT_EQ(GetTownBasePicture(Town(t)), c.picture) << "culture " << c.culture << ", town " << t;
    }
}

TEST_F(TownRules, GrowingTownsChangeTheirPictureOnceBothLevelsPass2500)
{
    struct Case {
        // Most rows develop into the next entry, such as 52 to 53. Town 95 goes from 50 to 39
        // instead, so the developed picture can't be taken as plain plus one.
        int town, plain, developed;
    } const cases[] = {{86, 52, 53}, {96, 52, 53}, {87, 54, 55}, {92, 54, 55}, {88, 56, 57},
                       {90, 56, 57}, {89, 58, 59}, {94, 58, 59}, {95, 50, 39}};
    struct Levels {
        int development, armament;
        // The limit is exclusive and both levels must pass it: 2500 with 3000 stays plain in
        // either order, while 2501 with 2501 develops.
        bool developed;
    } const levels[] = {{2500, 3000, false}, {3000, 2500, false}, {2501, 2501, true}, {100, 100, false}};
    for (const Case& c : cases)
        for (const Levels& l : levels) {
            // Each case starts from a fresh copy of the town's starting record, so nothing but the
            // two levels differs and no earlier case carries over.
            SFixedTown fixed = worlddata::GetWorldDataImage(0).towns[c.town];
            fixed.development = uint16_t(l.development);
            fixed.armament = uint16_t(l.armament);
            Town(c.town)->InitFromFixed(fixed);
            EXPECT_EQ(GetTownBasePicture(Town(c.town)), l.developed ? c.developed : c.plain)
                << "town " << c.town << " at " << l.development << "/" << l.armament;
        }
}

TEST_F(TownRules, TheSamplePicturesPortrayTheTownsThatShowThem)
{
    // Growing towns start plain: their developed picture follows the plain one.
    for (const sample::STownPortrait& p : sample::TownPortraits()) {
        // These entries are the developed halves of the pairs 52/53 to 58/59. Entry 39 is not
        // among them, although town 95 develops into it, because it is also the base picture of
        // town 58.
        const bool developed = p.entry == 53 || p.entry == 55 || p.entry == 57 || p.entry == 59;
        // A portrait with entry 53 passes when its town now shows 52, since 52 + 1 = 53. A
        // portrait outside the pairs' second halves must match the town's picture as it stands.
        EXPECT_EQ(GetTownBasePicture(Town(p.town)) + (developed ? 1 : 0), p.entry)
            << "entry " << p.entry << " portrays town " << p.town;
    }
}

TEST_F(TownRules, LayoutsAndPointsGoByCulture)
{
    struct Case {
        // The offset goes with the layout: layout 0 starts at 0, layout 1 at 12 and layout 2 at
        // 25.
        int culture, layout, offset;
    } const cases[] = {{0, 0, 0}, {16, 0, 0}, {17, 2, 25}, {18, 1, 12}, {20, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetTownLayout(c.culture), c.layout) << c.culture;
        EXPECT_EQ(GetPlacePointOffset(c.culture), c.offset) << c.culture;
    }
    // One edge is sampled for each first argument 0, 1 and 2, enough to notice a table that has
    // shifted.
    EXPECT_EQ(GetPlacePointRect(0, kPlacePort).left, 405);
    EXPECT_EQ(GetPlacePointRect(1, kPlaceInn).bottom, 417);
    EXPECT_EQ(GetPlacePointRect(2, kPlaceMarket).right, 99);
    EXPECT_EQ(GetTownCommandRect(4).left, 400);
}

TEST_F(TownRules, PlacesHaveNamesAndSides)
{
    struct Case {
        int place;
        const char* name;
        // The sides are scroll positions of the town picture: 0 and 143 are the ends the scene
        // pans to, and 72 is where it rests on arrival.
        int side;
    } const cases[] = {
        {0, "광장", 143},  {1, "교역소", 0},  {2, "조선소", 143}, {3, "항구", 143},
        {4, "술집", 0},    {5, "조합", 0},    {6, "왕궁", 72},    {7, "총독부", 72},
        {8, "여관", 0},    {9, "유적", 143},  {10, "교회", 143},  {11, "성문", 143},
    };
    for (const Case& c : cases) {
        // The names are stored in code page 949, so the literal is converted before the bytes are
        // compared.
        EXPECT_STREQ(GetPlaceName(c.place), Cp949(c.name)) << c.place;
        EXPECT_EQ(GetPlaceSide(c.place), c.side) << c.place;
    }
    // Numbers just outside the table at either end give null, so a caller has to test the name
    // before using it.
    EXPECT_EQ(GetPlaceName(12), nullptr);
    EXPECT_EQ(GetPlaceName(-1), nullptr);
    // A place past the named ones falls back to the middle, 72, which leaves the picture unpanned.
    EXPECT_EQ(GetPlaceSide(13), 72);
}

TEST_F(TownRules, TheCurrentTownIsTheFleetsAndNoneAtSea)
{
    // Nothing has moved the fleet yet, so this also checks that a new game starts it in town 11.
    EXPECT_EQ(GetCurrentTownIndex(), 11);
    Fleet()->PutToSea();
    // At sea the two queries report the lack of a town differently: the pointer is null and the
    // index is kNoTown.
    EXPECT_EQ(GetCurrentTown(), nullptr);
    EXPECT_EQ(GetCurrentTownIndex(), kNoTown);
    LieIn(11);
}

TEST_F(TownRules, ATownThePlayerAttackedTurnsThePlayerAway)
{
    // The reader dismisses the message that the query puts up and counts it in read. Without it
    // the call would wait for a player.
    screenstest::CAutoReader reader;
    viewtest::QuitAfter guard(300);
    EXPECT_EQ(IsTownClosedToPlayer(), 0);
    // An open town answers 0 without showing anything.
    EXPECT_EQ(reader.read, 0);
    Town(11)->SetAttackedByPlayer(1);
    EXPECT_EQ(IsTownClosedToPlayer(), 1);
    // The query shows the refusal itself, so asking has a visible effect and is not a plain
    // lookup.
    EXPECT_EQ(reader.read, 1) << "message 141";
    Town(11)->SetAttackedByPlayer(0);
}

TEST_F(TownRules, SpecialDemandsAndTheLesserOne)
{
    CTown* town = Town(11);
    town->ClearDemands();
    EXPECT_EQ(TownHasSpecialDemand(town), 0);
    EXPECT_EQ(TownHasSpecialDemand(nullptr), 0);
    struct Case {
        // An empty entry loses to a filled one whatever the values. With 40 against 30 the second
        // entry is the lesser; at 30 against 30 the first one wins the tie, as it does when both
        // are empty.
        int goods0, value0, goods1, value1, lesser;
    } const cases[] = {
        {kNoGoods, 0, kNoGoods, 0, 0}, {5, 40, kNoGoods, 0, 0}, {kNoGoods, 0, 7, 30, 1},
        {5, 40, 7, 30, 1},             {5, 20, 7, 30, 0},       {5, 30, 7, 30, 0},
    };
    for (const Case& c : cases) {
        town->SetDemandEntry(0, c.goods0, c.value0);
        town->SetDemandEntry(1, c.goods1, c.value1);
        // One filled entry of the two is enough for a special demand.
        EXPECT_EQ(TownHasSpecialDemand(town), c.goods0 != kNoGoods || c.goods1 != kNoGoods);
        EXPECT_EQ(GetLesserDemandEntry(town), town->GetDemandEntry(c.lesser))
            << c.goods0 << "/" << c.value0 << " " << c.goods1 << "/" << c.value1;
    }
    town->ClearDemands();
}

TEST_F(TownRules, ItemsByOwnerLeaveOutTokensAndOtherTowns)
{
    std::vector<int> tokens = ItemsOfKind(8, 1), maps = ItemsOfKind(9, 1), plain = ItemsOfKind(1, 1);
    ASSERT_FALSE(tokens.empty() || maps.empty() || plain.empty());
    for (int item : {tokens[0], maps[0], plain[0]})
        Give(item);
    // Room for each item of the world, since the list function is handed no size and returns the
    // count it wrote.
    int out[kItemCount];
    const int n = ListItemsByOwnerKind(out, SItemOwner::kPlayer, kNoTown);
    const std::vector<int> mine(out, out + n);
    EXPECT_NE(std::find(mine.begin(), mine.end(), plain[0]), mine.end());
    EXPECT_EQ(std::find(mine.begin(), mine.end(), tokens[0]), mine.end()) << "conqueror's tokens are left out";
    EXPECT_EQ(std::find(mine.begin(), mine.end(), maps[0]), mine.end()) << "token maps are left out";
    // The list comes out in ascending item order.
    EXPECT_TRUE(std::is_sorted(mine.begin(), mine.end()));

    // The plain item now belongs to town 11 and the token to town 12, so the second listing has to
    // match the town's number as well as the owner's kind.
    GetItemElement()->GetItem(plain[0])->SetOwner(SItemOwner::ForTown(11), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(tokens[0])->SetOwner(SItemOwner::ForTown(12), CItem::kAnySlot, 0);
    const int here = ListItemsByOwnerKind(out, SItemOwner::kTown, 11);
    const std::vector<int> town11(out, out + here);
    EXPECT_NE(std::find(town11.begin(), town11.end(), plain[0]), town11.end());
    EXPECT_EQ(std::find(town11.begin(), town11.end(), tokens[0]), town11.end()) << "another town's item";
}

TEST_F(TownRules, RegionForcesAreThoseThePlayerKnows)
{
    int out[kForceCount];
    const int player = CForceElement::GetPlayerForceIndex();
    const int n = ListRegionForces(out);
    for (int i = 0; i < n; ++i) {
        EXPECT_NE(out[i], player);
        EXPECT_GT(GetForceElement()->GetForce(out[i])->GetLeaderAcquaintance(), 0) << out[i];
        // A strict rise shows the order and rules out a force listed twice.
        if (i)
            EXPECT_LT(out[i - 1], out[i]);
    }
    int all[kForceCount];
    // The loop above shows that the listed forces qualify. Counting the known ones afresh from the
    // whole region also catches a force that was left out.
    const int count = CollectForcesInRegion(all, Town(11)->GetRegion());
    int known = 0;
    for (int i = 0; i < count; ++i)
        known += all[i] != player && GetForceElement()->GetForce(all[i])->GetLeaderAcquaintance() > 0;
    EXPECT_EQ(n, known);
}

TEST_F(TownRules, PlacedItemsOfARegionAreTheUnfoundOnes)
{
    int out[kItemCount];
    for (int region = 0; region < 7; ++region) {
        const int n = ListPlacedRegionItems(out, region);
        for (int i = 0; i < n; ++i) {
            const CItem* item = GetItemElement()->GetItem(out[i]);
            EXPECT_EQ(item->GetRegion(), region);
            EXPECT_TRUE(item->IsPlaced() && !item->IsDiscovered() && !item->IsLocationRevealed()) << out[i];
        }
        if (n > 0) {
            // Revealing the item changes the world, but an item counts for one region, so the
            // regions still to come keep their numbers.
            GetItemElement()->GetItem(out[0])->SetLocationRevealed(1);
            EXPECT_EQ(ListPlacedRegionItems(out, region), n - 1) << "a revealed item drops out";
        }
    }
}

TEST_F(TownRules, FashionGoodsAboardAtTheBestGrade)
{
    const int fashion = GetTradingItemElement()->GetGoodsInFashion();
    Fleet()->ClearCargo();
    EXPECT_EQ(FleetCarriesFashionGoods(), 0);
    // With no goods in fashion there is nothing to load, and the empty fleet has already been
    // checked.
    if (fashion == kNoGoods)
        return;
    Fleet()->LoadCargo(fashion, 2, 100, 1);
    EXPECT_EQ(FleetCarriesFashionGoods(), 0) << "grade 2";
    // The grade 2 load stays aboard, so a grade 1 load counts even beside a poorer one.
    Fleet()->LoadCargo(fashion, 1, 100, 1);
    EXPECT_EQ(FleetCarriesFashionGoods(), 1);
    Fleet()->ClearCargo();
}

// Requests: the setters and what they fill, the target table and its
// rewards, the monthly withdrawal of offers and the records' save. Sites:
// the first visit's share, paid once, and the sites' save.
#include "engine/CSurface.h"
#include "engine/Random.h"
#include "tests/support/TempFolder.h"
#include "tests/world/PeopleFixture.h"
#include "tools/datakit/PictureWriter.h"
#include "tools/sample/RemainsPictures.h"
#include "world/CCultureElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CRemainsElement.h"
#include "world/CRequestElement.h"
#include "world/CTown.h"
#include "world/math/SDate.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using peopletest::CTestFixedData;

// Town 10 + r lies in region r.
constexpr int kFirstTown = 10;

// Each test starts from a new game of hero 0 with one town in use per region, towns 10 to 16, and
// the player's fleet in town 12. The world is global, so TearDown empties the town records and
// starts a default game; otherwise the next test would find what this one changed.
class RequestTest : public ::testing::Test {
protected:
    void SetUp() override { NewGame(0); }
    void TearDown() override
    {
        for (int t = 0; t < kTownCount; ++t)
            *GetTownElement()->GetTown(t) = CTown{};
        g_world.InitNewGame(SGameSeed{});
    }
    void NewGame(int hero)
    {
        peopletest::NewGame(data, hero);
        for (int r = 0; r < kRegionCount; ++r) {
            CTown* t = GetTownElement()->GetTown(kFirstTown + r);
            t->m_flags = CTown::kInUse;
            // A town gets its region through its culture, so the culture is picked to suit region
            // r and the assertion below confirms it. A region without a culture would yield
            // kNoCulture and stop here; a fatal failure during SetUp also keeps the test body from
            // running.
            t->m_culture = uint8_t(CultureOf(r));
            ASSERT_EQ(t->GetRegion(), r);
        }
        // The player's fleet lies in the town of region 2.
        GetFleetElement()->GetFleet(GetHero())->EnterTown(kFirstTown + 2);
    }
    static int CultureOf(int region)
    {
        // The first culture of the region is enough, as several may share one.
        for (int c = 0; c < kCultureCount; ++c)
            if (GetCultureElement()->GetCulture(c)->GetRegion() == region)
                return c;
        return kNoCulture;
    }
    // The index is asked for on every call because NewGame may have switched to another hero since
    // the last one.
    CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
    CRequest* Offer(int i) { return GetRequestElement()->GetRequest(i); }

    CTestFixedData data;
};

TEST_F(RequestTest, EachSetterFillsItsFieldsAndTheClientTown)
{
    struct Case {
        std::function<void(CRequest&)> set;
        int kind, goods, amount, item, target, village;
    };
    // home is town 12, where the fixture put the player's fleet. The setters are not told the
    // client town; they take it from there. other is town 15, in region 5.
    const int home = kFirstTown + 2, other = kFirstTown + 5;
    // The three goods purchases show the amount being held to 1 through 25: 0 and -3 become 1, and
    // 40 becomes 25. Kinds that do not use a field must leave it at its "none" value, not at zero,
    // since 0 is a valid index for towns and goods.
    const Case cases[] = {
        {[&](CRequest& r) { r.SetDocumentDelivery(other); }, 0, kNoGoods, 0, kEmptyEquipmentSlot, other, kNoVillage},
        {[&](CRequest& r) { r.SetGoodsPurchase(7, 0); }, 1, 7, 1, kEmptyEquipmentSlot, kNoTown, kNoVillage},
        {[&](CRequest& r) { r.SetGoodsPurchase(7, 40); }, 1, 7, 25, kEmptyEquipmentSlot, kNoTown, kNoVillage},
        {[&](CRequest& r) { r.SetGoodsPurchase(7, -3); }, 1, 7, 1, kEmptyEquipmentSlot, kNoTown, kNoVillage},
        {[&](CRequest& r) { r.SetGoodsTransport(other, 9, 12); }, 2, 9, 12, kEmptyEquipmentSlot, other, kNoVillage},
        {[&](CRequest& r) { r.SetItemTransport(other, 33); }, 7, kNoGoods, 0, 33, other, kNoVillage},
        {[&](CRequest& r) { r.SetTreasureHunt(44); }, 9, kNoGoods, 0, 44, kNoTown, kNoVillage},
        {[&](CRequest& r) { r.SetVillageSearch(6); }, 11, kNoGoods, 0, kEmptyEquipmentSlot, kNoTown, 6},
        {[&](CRequest& r) { r.SetIntroductionLetter(); }, 12, kNoGoods, 0, kEmptyEquipmentSlot, kNoTown, kNoVillage},
        {[&](CRequest& r) { r.SetRecommendationLetter(); }, 13, kNoGoods, 0, kEmptyEquipmentSlot, kNoTown, kNoVillage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // All cases reuse record 3, so each setter runs on a record that is already filled and has
        // to overwrite what it does not use.
        CRequest* r = Offer(3);
        r->SetGoodsTransport(1, 2, 3); // leftovers a setter must clear
        r->m_village = 4;
        r->m_targetRow = 5;
        c.set(*r);
        EXPECT_EQ(r->GetClientTown(), home);
        EXPECT_EQ(r->GetKind(), c.kind);
        EXPECT_EQ(r->GetGoods(), c.goods);
        EXPECT_EQ(r->GetAmount(), c.amount);
        EXPECT_EQ(r->GetItem(), c.item);
        EXPECT_EQ(r->GetTarget(), c.target);
        EXPECT_EQ(r->GetVillage(), c.village);
        // None of these kinds points into the target table, so the 5 planted above must be gone.
        EXPECT_EQ(r->GetTargetRow(), kNoRequestTarget);
        EXPECT_TRUE(r->IsInUse());
        EXPECT_NE(r->GetName(), nullptr);
    }
    // At sea there is no client town.
    GetFleetElement()->GetFleet(GetHero())->PutToSea();
    // The setter still succeeds at sea; just the client town is left empty.
    Offer(3)->SetIntroductionLetter();
    EXPECT_EQ(Offer(3)->GetClientTown(), kNoTown);
}

TEST_F(RequestTest, PersonRequestsPickARowOfTheRightRegionAndKind)
{
    const int home = kFirstTown + 2, other = kFirstTown + 5;
    struct Case {
        std::function<void(CRequest&)> set;
        int region, kind;
    };
    // The two searches that end in the target town expect region 5, that of town 15. Escort and
    // debt collection expect region 2, that of town 12, although they are given the same target.
    // The last column is the half of the table the row must come from.
    const Case cases[] = {
        {[&](CRequest& r) { r.SetPersonSearch(other); }, 5, 0},   // the target town's region
        {[&](CRequest& r) { r.SetEscort(other); }, 2, 0},         // the client's
        {[&](CRequest& r) { r.SetDebtCollection(other); }, 2, 1}, // the client's
        {[&](CRequest& r) { r.SetCriminalChase(other); }, 5, 1},  // the target town's
    };
    SeedRandom(5);
    for (const Case& c : cases) {
        std::set<int> rows;
        // Seven rows fit each pair, so 200 picks miss a given row with a chance of (6/7)^200,
        // about 4 in 10^14. The fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 200; ++i) {
            CRequest* r = Offer(0);
            c.set(*r);
            ASSERT_EQ(r->GetTarget(), other);
            ASSERT_EQ(r->GetClientTown(), home);
            const SRequestTarget* t = r->GetTargetEntry();
            // Fatal, because the entry is dereferenced on the next lines.
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->region, c.region);
            EXPECT_EQ(t->kind, c.kind);
            rows.insert(r->GetTargetRow());
        }
        // Seven holds for regions 2 and 5; region 1 has eight rows, so a case added for it would
        // need another count.
        EXPECT_EQ(rows.size(), 7u); // every row of the pair turns up
    }
    // A target town of no region gives no row rather than any row.
    Offer(0)->SetPersonSearch(kNoTown);
    EXPECT_EQ(Offer(0)->GetTargetRow(), kNoRequestTarget);
    EXPECT_EQ(Offer(0)->GetTargetEntry(), nullptr);
}

TEST_F(RequestTest, ThePirateHuntAndTheItemPurchaseNameTheirTargets)
{
    Offer(1)->SetPirateHunt(120);
    // The person's number shares the field that other kinds use for a table row. 120 lies past the
    // last row, 99, so the field must be read together with the kind.
    EXPECT_EQ(Offer(1)->GetTargetRow(), 120);
    EXPECT_EQ(Offer(1)->GetTargetEntry(), nullptr); // a person, not a table row

    CItem* item = GetItemElement()->GetItem(50);
    // SetItemPurchase is given an item and no town: it finds the target through the item's owner,
    // so the owner has to be set first.
    item->SetOwner(SItemOwner::ForTown(kFirstTown + 4), CItem::kAnySlot, 0);
    Offer(2)->SetItemPurchase(50);
    EXPECT_EQ(Offer(2)->GetItem(), 50);
    EXPECT_EQ(Offer(2)->GetTarget(), kFirstTown + 4);
}

TEST_F(RequestTest, TheTargetTableAndItsRewards)
{
    // Each half holds seven rows a region, eight for region 1.
    for (int kind = 0; kind < 2; ++kind)
        for (int region = 0; region < kRegionCount; ++region) {
            int n = 0;
            for (int row = 0; row < kRequestTargetCount; ++row) {
                const SRequestTarget* t = GetRequestTarget(row);
                // The comparison is evaluated before += and adds 1 for a match, 0 otherwise.
                n += t->kind == kind && t->region == region;
            }
            // Six regions of seven and one of eight make 50 rows for each kind, 100 in all.
            EXPECT_EQ(n, region == 1 ? 8 : 7) << kind << " " << region;
        }
    // The samples sit on the edges where a shifted row would show: 0 and 49 end the first half, 50
    // and 99 the second, and 14/15 and 64/65 are the steps from region 1 to region 2. The reward
    // follows the kind, 150000 for kind 0 and 140000 for kind 1.
    const struct {
        int row, region, kind, bustUp, reward;
    } rows[] = {
        {0, 0, 0, 203, 150000}, {3, 0, 0, 203, 150000},  {14, 1, 0, 108, 150000}, {15, 2, 0, 109, 150000},
        {49, 6, 0, 164, 150000}, {50, 0, 1, 201, 140000}, {60, 1, 1, 200, 140000}, {64, 1, 1, 119, 140000},
        {65, 2, 1, 200, 140000}, {99, 6, 1, 200, 140000},
    };
    for (const auto& c : rows) {
        const SRequestTarget* t = GetRequestTarget(c.row);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->region, c.region) << c.row;
        EXPECT_EQ(t->kind, c.kind) << c.row;
        EXPECT_EQ(t->bustUp, c.bustUp) << c.row;
        EXPECT_EQ(t->GetReward(), c.reward) << c.row;
        EXPECT_GT(std::strlen(t->name), 0u);
        // A length below the array's size means the name's closing zero lies within its field.
        EXPECT_LT(std::strlen(t->name), sizeof t->name);
    }
    // -1 and 100 are the nearest numbers outside the valid rows 0 to 99.
    EXPECT_EQ(GetRequestTarget(-1), nullptr);
    EXPECT_EQ(GetRequestTarget(100), nullptr);
}

TEST_F(RequestTest, AMonthStartWithdrawsTheOffersButNotThePlayersRequest)
{
    CRequestElement* e = GetRequestElement();
    // kPlayerRequest is 69, so this fills records 0 to 68 and leaves the player's own record
    // alone.
    for (int i = 0; i < CRequestElement::kPlayerRequest; ++i)
        Offer(i)->SetDocumentDelivery(kFirstTown);
    EXPECT_EQ(e->FindFreeRequest(), nullptr); // all 69 offers taken: no offer
    Offer(69)->SetGoodsPurchase(4, 10);
    EXPECT_EQ(e->FindFreeRequest(), nullptr); // the player's record is never offered

    SCalendar c{};
    // The month's end is stepped first to show that the offers outlast it and go only at the
    // month's start.
    c.phase = kMonthEnd;
    e->OnCalendarStep(c);
    EXPECT_EQ(e->FindFreeRequest(), nullptr);
    c.phase = kMonthStart;
    e->OnCalendarStep(c);
    EXPECT_EQ(e->FindFreeRequest(), Offer(0));
    // Withdrawal frees a record without wiping it: the name is gone but the target stays. Code
    // that reads a record must therefore check IsInUse first, and each setter must clear the
    // leftovers.
    for (int i = 0; i < CRequestElement::kPlayerRequest; ++i) {
        EXPECT_FALSE(Offer(i)->IsInUse());
        EXPECT_EQ(Offer(i)->GetName(), nullptr);
        EXPECT_EQ(Offer(i)->GetTarget(), kFirstTown); // kept until reused
    }
    EXPECT_EQ(Offer(69)->GetKind(), kRequestGoodsPurchase);
    EXPECT_EQ(Offer(69)->GetAmount(), 10);
    Offer(0)->SetIntroductionLetter();
    // The search returns the lowest free record, so taking 0 moves it on to 1.
    EXPECT_EQ(e->FindFreeRequest(), Offer(1));
}

TEST_F(RequestTest, RequestsSaveNineBytesEachAndRefuseDamagedOnes)
{
    // The 300 is cut to 25 by the setter, which is why the saved bytes and the loaded record both
    // show 25.
    Offer(0)->SetGoodsTransport(kFirstTown + 5, 9, 300);
    Offer(5)->SetCriminalChase(kFirstTown + 1);
    Offer(69)->SetPirateHunt(200);
    CRequestElement* e = GetRequestElement();
    datakit::Bytes bytes = peopletest::RoundTrip([&](CSaveDataFile& f) { EXPECT_EQ(e->CRequestElement::Save(f), 1); },
                                                 [&](CSaveDataFile& f) {
                                                     // A copy, not a pointer, because InitNewGame resets
                                                     // the record before Load fills it again. The row was
                                                     // picked at random, so it is compared with the copy
                                                     // and not with a fixed number.
                                                     CRequest keep = *Offer(5);
                                                     e->CRequestElement::InitNewGame(SGameSeed{});
                                                     EXPECT_EQ(e->CRequestElement::Load(f), 1);
                                                     EXPECT_EQ(Offer(5)->GetTargetRow(), keep.GetTargetRow());
                                                 });
    ASSERT_EQ(bytes.size(), 70u * 9u);
    // Record 0 in saved order: client town, kind, goods, amount, a zero byte, item, target,
    // village, target row. The offsets used for the damaged bytes below refer to this layout.
    const uint8_t first[] = {kFirstTown + 2, 2, 9, 25, 0, kEmptyEquipmentSlot, kFirstTown + 5, kNoVillage, kNoRequestTarget};
    EXPECT_EQ(datakit::Bytes(bytes.begin(), bytes.begin() + 9), datakit::Bytes(first, first + 9));
    EXPECT_EQ(Offer(0)->GetAmount(), 25);
    EXPECT_EQ(Offer(69)->GetTargetRow(), 200);
    EXPECT_EQ(Offer(1)->GetKind(), CRequest::kFree);

    // Each field in turn set to a value no save writes.
    const struct {
        // Several values lie one past the allowed range: kind 14 after 13, amount 26 after 25, row
        // 100 after 99. Town 97 fails although 98 is valid as "no town", so a single upper limit
        // would not do for that check.
        int at;
        uint8_t value;
    } damaged[] = {{0, 97}, {1, 14}, {2, 105 + 2}, {3, 26}, {4, 1}, {5, 208}, {6, 99}, {7, 24 + 2}, {8, 100}};
    for (const auto& d : damaged) {
        // Each round damages a fresh copy, so a refusal can be put down to that one byte.
        datakit::Bytes bad = bytes;
        bad[size_t(d.at)] = d.value;
        EXPECT_FALSE(peopletest::LoadsSound(bad, [&](CSaveDataFile& f) { return e->CRequestElement::Load(f); })) << d.at;
        EXPECT_EQ(Offer(0)->GetKind(), CRequest::kFree) << d.at; // a refused record holds nothing
    }
    // A pirate hunt keeps a person in the row byte; an item purchase any owner.
    datakit::Bytes hunt = bytes;
    // 150 would be refused as a table row, yet passes as a person. The byte still has a limit for
    // this kind, as 250 fails below. The check on byte 8 therefore depends on the kind in byte 1.
    hunt[1] = kRequestPirateHunt, hunt[8] = 150;
    EXPECT_TRUE(peopletest::LoadsSound(hunt, [&](CSaveDataFile& f) { return e->CRequestElement::Load(f); }));
    hunt[8] = 250;
    EXPECT_FALSE(peopletest::LoadsSound(hunt, [&](CSaveDataFile& f) { return e->CRequestElement::Load(f); }));
    datakit::Bytes purchase = bytes;
    // For the same reason 200 is accepted as the target here, while 99 was refused for a goods
    // transport.
    purchase[1] = kRequestItemPurchase, purchase[6] = 200;
    EXPECT_TRUE(peopletest::LoadsSound(purchase, [&](CSaveDataFile& f) { return e->CRequestElement::Load(f); }));
    // A cut-off stream is refused.
    datakit::Bytes cut(bytes.begin(), bytes.end() - 1);
    CSaveDataFile in;
    // 629 bytes remain, so the records before the last are complete and the last one lacks its
    // ninth byte.
    in.BeginFields(cut.data(), cut.size(), 0);
    EXPECT_EQ(e->CRequestElement::Load(in), 0);
}

TEST_F(RequestTest, ASitesFirstVisitPaysItsShareOnce)
{
    struct Case {
        int hero, region, place, points;
    };
    // The share depends on place, region and hero. Ruins pay 3, 5, 10 or 15 by region, and the
    // city gate of region 5 pays hero 1 20 points but hero 0 40.
    const Case cases[] = {
        {1, 5, kPlaceCityGate, 20}, {0, 5, kPlaceCityGate, 40}, {1, 0, kPlaceRuins, 3},  {1, 1, kPlaceRuins, 3},
        {1, 2, kPlaceRuins, 5},     {1, 3, kPlaceRuins, 10},     {1, 6, kPlaceRuins, 10}, {1, 4, kPlaceRuins, 15},
        {1, 2, kPlaceCityGate, 10}, {1, 6, kPlaceCityGate, 15},  {1, 3, kPlaceChurch, 1}, {0, 4, kPlaceChurch, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.region) + " " + std::to_string(c.place));
        // Every case visits site 4, so a new game is needed to make it unfound again as well as to
        // change the hero.
        NewGame(c.hero);
        CRemains* site = GetRemainsElement()->GetRemains(4);
        const int town = kFirstTown + c.region;
        // Read after NewGame, since the new game sets the share the points are added to.
        const int before = PlayerForce()->GetShare(c.region);
        EXPECT_EQ(site->Discover(town, c.place), c.points);
        EXPECT_TRUE(site->IsFound());
        EXPECT_EQ(PlayerForce()->GetShare(c.region), before + c.points);
        // The found mark set by the first visit makes the second return 0 and leave the share as
        // it was.
        EXPECT_EQ(site->Discover(town, c.place), 0);
        EXPECT_EQ(PlayerForce()->GetShare(c.region), before + c.points);
    }
    // An unknown town or place changes nothing.
    CRemains* site = GetRemainsElement()->GetRemains(7);
    EXPECT_EQ(site->Discover(kNoTown, kPlaceRuins), 0);
    EXPECT_EQ(site->Discover(kFirstTown, 8), 0);
    // A refused visit must not mark the site, or its share would be lost without having been paid.
    EXPECT_FALSE(site->IsFound());
}

TEST_F(RequestTest, SitesSaveTheirFoundBitAndRefuseOthers)
{
    CRemainsElement* e = GetRemainsElement();
    e->GetRemains(3)->Discover(kFirstTown, kPlaceChurch);
    e->GetRemains(24)->Discover(kFirstTown, kPlaceRuins);
    datakit::Bytes bytes = peopletest::RoundTrip([&](CSaveDataFile& f) { EXPECT_EQ(e->CRemainsElement::Save(f), 1); },
                                                 [&](CSaveDataFile& f) {
                                                     // The reset clears the found marks, so those seen
                                                     // afterwards can come only from Load.
                                                     e->CRemainsElement::InitNewGame(SGameSeed{});
                                                     EXPECT_EQ(e->CRemainsElement::Load(f), 1);
                                                 });
    // One byte for each of the 25 sites, in site order. Names are not saved; the check below finds
    // them in the name table after loading.
    ASSERT_EQ(bytes.size(), 25u);
    EXPECT_EQ(bytes[3], 1);
    EXPECT_EQ(bytes[24], 1);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_TRUE(e->GetRemains(24)->IsFound());
    EXPECT_FALSE(e->GetRemains(23)->IsFound());
    EXPECT_STREQ(e->GetRemains(6)->GetName(), GetSiteNameEntry(6));
    // Bit 0 alone would read as a found site, but the extra high bit makes this a byte no save
    // writes, so the whole load is refused.
    bytes[5] = 0x81;
    EXPECT_FALSE(peopletest::LoadsSound(bytes, [&](CSaveDataFile& f) { return e->CRemainsElement::Load(f); }));
    e->CRemainsElement::InitNewGame(SGameSeed{});
    EXPECT_FALSE(e->GetRemains(3)->IsFound());
}

uint32_t Pixel(CSurface& s, int x, int y) { return uint32_t(s.ReadPixel(POINT{x, y}, CSurfaceBase::kNoColour)); }

TEST_F(RequestTest, ASitePictureFillsTheScreenOrTheFrame)
{
    testsupport::TempFolder dir;
    CSurface target;
    ASSERT_TRUE(target.Create(SIZE{640, 480}));
    // Black reads as 0, so any pixel that is not 0 was painted by the picture.
    target.FillRect(nullptr, 0);
    // No archive in the program folder: nothing drawn.
    EXPECT_EQ(DrawRemainsPicture(&target, 0, 0), 0);
    EXPECT_EQ(DrawRemainsPicture(nullptr, 0, 0), 0);

    // A small picture is stretched over its area; a damaged entry draws nothing.
    datakit::Canvas red(64, 48, {250, 0, 0});
    std::vector<datakit::Bytes> entries(2);
    ASSERT_TRUE(datakit::BuildBmp8(red, entries[0]));
    // The entry starts with the letters of a bitmap but ends long before a full header.
    entries[1] = {'B', 'M', 1, 2, 3};
    datakit::Bytes archive;
    ASSERT_TRUE(datakit::BuildLw2(entries, {}, archive));
    dir.Write("Remains.tv4", archive);

    // With 1 as the last argument the picture goes into the frame. This call comes before the
    // full-screen one, whose pixels would otherwise already cover the border.
    EXPECT_EQ(DrawRemainsPicture(&target, 0, 1), 1);
    // The points straddle the frame's edges: it covers x 16 to 623 and y 16 to 463, so 15 and 624
    // across, or 464 down, stay black.
    const struct {
        int x, y;
        bool painted;
    } framed[] = {{5, 5, false}, {15, 240, false}, {16, 16, true}, {320, 240, true}, {623, 463, true},
                  {624, 240, false}, {320, 464, false}, {639, 479, false}};
    for (const auto& p : framed)
        EXPECT_EQ(Pixel(target, p.x, p.y) != 0, p.painted) << p.x << "," << p.y;
    // With 0 the same 64 by 48 picture covers all 640 by 480 pixels, so the points outside the
    // frame are painted too.
    EXPECT_EQ(DrawRemainsPicture(&target, 0, 0), 1);
    for (const auto& p : framed)
        EXPECT_NE(Pixel(target, p.x, p.y), 0u) << p.x << "," << p.y;

    // Cleared again so that the last check can tell that none of the three failing calls painted
    // the centre.
    target.FillRect(nullptr, 0);
    EXPECT_EQ(DrawRemainsPicture(&target, 1, 0), 0);
    EXPECT_EQ(DrawRemainsPicture(&target, 2, 0), 0);
    EXPECT_EQ(DrawRemainsPicture(&target, -1, 0), 0);
    EXPECT_EQ(Pixel(target, 320, 240), 0u);
}

TEST_F(RequestTest, TheSampleSetHasAPictureOfEverySite)
{
    testsupport::TempFolder dir;
    sample::SampleContext ctx(dir.Path());
    ASSERT_TRUE(sample::WriteRemainsPictures(ctx)) << ctx.Error();
    CSurface target;
    ASSERT_TRUE(target.Create(SIZE{640, 480}));
    // The first, a middle and the last of the 25 sites; 25 itself is refused below.
    for (int site : {0, 12, 24}) {
        // Without this, the previous site's pixels would satisfy the check even if nothing was
        // drawn.
        target.FillRect(nullptr, 0);
        EXPECT_EQ(DrawRemainsPicture(&target, site, 0), 1) << site;
        EXPECT_NE(Pixel(target, 10, 10), 0u) << site;
    }
    EXPECT_EQ(DrawRemainsPicture(&target, 25, 0), 0);
    // Each picture is compared with the one before it, which catches a site number that has no
    // effect on the drawing.
    for (int i = 1; i < kRemainsCount; ++i)
        EXPECT_FALSE(sample::DrawRemainsSample(i - 1).Pixels() == sample::DrawRemainsSample(i).Pixels()) << i;
}

} // namespace

// The item card, pop-up and picker and what their buttons do, over the
// sample world: equipping and taking off by script with the world's records
// checked after, the replace menu of a fourth equipment, the action button
// each holder allows, the picker's tabs (the 47 of 48, the empty list), the
// remedies and the maps, the figureheads, and the card as the museum shows it.
#include "game/CEventArt.h"
#include "game/CItemViewer.h"
#include "screens/CItemInformationView.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CSelectShipView.h"
#include "screens/ItemCard.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ReferenceImage.h"
#include "tools/sample/UiPictures.h"
#include "world/SCabinKind.h"

#include <array>
#include <cstring>

using namespace screenstest;

namespace {

// A person used as the hero's companion: his gear can be taken off by the player, unlike that of
// person 150.
constexpr int kMarco = 18;

// Fixture for tests that work items through the screens and then look at the world's records. A
// test gives an item an owner, starts the pop-up, picker or person screen with a Driver or
// automatic reader answering it, and checks owners, equipment slots or incidents when the call
// returns. Some tests create a view directly, without running it, when only its buttons matter.
class Items : public ScreensTest {
protected:
    static CPerson* Hero() { return GetPersonElement()->GetPerson(GetHero()); }
    static CPlayerFleetData& FleetData() { return *GetFleetElement()->GetPlayerFleetData(); }
    // A cabin of the kind on the flagship, made in slot `slot`, holding the person.
    static void Post(int slot, int kind, int person)
    {
        // The two halves live apart: the ship knows the cabin's kind and the player's fleet data
        // knows who sits in it. Both must use the same slot number, or the person would not hold
        // the post.
        GetPlayerFlagship()->SetCabinKind(slot, kind);
        FleetData().SetCabinPerson(slot, person);
    }
};

// The action buttons a pop-up shows.
std::vector<int> ActionsShown(CItemInformationView& popup)
{
    std::vector<int> shown;
    // Buttons that do not apply may exist but be hidden, so being found is not enough. The result
    // follows the order of this list, not the order on the screen.
    for (int key : {CItemInformationView::kUseKey, CItemInformationView::kEquipKey, CItemInformationView::kTakeOffKey})
        if (CView* b = popup.FindChild(key); b && b->IsShown())
            shown.push_back(key);
    return shown;
}

// A child that does not exist counts as not shown.
bool Shown(CView* view, int key)
{
    CView* child = view->FindChild(key);
    return child && child->IsShown();
}

} // namespace

TEST_F(Items, EquippedAndTakenOffThroughThePersonScreensSlots)
{
    const int weapon = ItemsOfKind(kItemWeapon, 1)[0];
    Give(weapon);
    // Slot 0 has to start empty, since the script expects the click on it to open the picker and
    // not the card of an item already worn.
    ASSERT_EQ(Hero()->GetEquipment(0), kEmptyEquipmentSlot);
    int candidates[kItemCount];
    // Slot 0 offers the weapon just given and slot 1 nothing, which is why the script meets a
    // message at the one and a picker at the other.
    ASSERT_EQ(CPersonInformationView::ListSlotCandidates(GetHero(), 0, candidates), 1);
    EXPECT_EQ(candidates[0], weapon);
    EXPECT_EQ(CPersonInformationView::ListSlotCandidates(GetHero(), 1, candidates), 0) << "no armour to give";

    std::vector<int> actions;
    // The script tries the empty armour slot, equips the weapon through picker, card and question,
    // then clicks the same slot again. As it is filled by then, the item's card opens with the
    // button to take it off.
    Driver driver({
        // No armour to wear: message 350.
        ClickOn(Is<CPersonInformationView>, [](CView*) { return CItemButton::kFirstKey + 1; }),
        Read(),
        ClickOn(Is<CPersonInformationView>, [](CView*) { return CItemButton::kFirstKey; }),
        ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kFirstButtonKey; }),
        // The item's card, then the question.
        ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kCloseKey; }),
        Answer(true),
        ClickOn(Is<CPersonInformationView>,
                [&](CView*) {
                    // Checked inside the step because the weapon is taken off again later; after
                    // the run the slot is empty either way.
                    EXPECT_EQ(Hero()->GetEquipment(0), weapon);
                    return CItemButton::kFirstKey;
                }),
        ClickOn(Is<CItemInformationView>,
                [&](CView* top) {
                    actions = ActionsShown(*dynamic_cast<CItemInformationView*>(top));
                    return CItemInformationView::kTakeOffKey;
                }),
        Read(),
        ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kCloseKey; }),
        ClickOn(Is<CPersonInformationView>, [](CView*) { return CPersonInformationView::kCloseKey; }),
    });
    viewtest::QuitAfter guard(3000);
    ShowPersonInformation(GetHero(), 1, 401);
    EXPECT_NE(g_gameState, kGameQuit);
    // Every step was used. A lower number would mean that the screens ended early or asked in
    // another order.
    EXPECT_EQ(driver.played, driver.Count());
    EXPECT_EQ(actions, std::vector<int>{CItemInformationView::kTakeOffKey});
    EXPECT_EQ(Hero()->GetEquipment(0), kEmptyEquipmentSlot);
    // Taking an item off returns it to the player's store; it does not lose its owner.
    EXPECT_EQ(OwnerKind(weapon), SItemOwner::kPlayer);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(Items, AFourthEquipmentAsksWhichToReplace)
{
    const std::vector<int> gear = ItemsOfKind(kItemEquipment, 4);
    ASSERT_EQ(gear.size(), 4u);
    // The three go on with any slot allowed and fill slots 2, 3 and 4 in order, which the checks
    // at the end rely on.
    for (int i = 0; i < 3; ++i)
        GetItemElement()->GetItem(gear[i])->SetOwner(SItemOwner::ForPerson(GetHero()), CItem::kAnySlot, 0);
    Give(gear[3]);
    // The hero, wherever the sort put him.
    auto choosePerson = ClickOn(Is<CSelectPersonView>, [](CView* top) {
        auto* list = dynamic_cast<CSelectPersonView*>(top);
        int entry = 0;
        // The search stops at the end of the list, so a hero who is missing does not make it run
        // on.
        while (entry < list->GetCount() && list->GetPersons()[entry] != GetHero())
            ++entry;
        return CSelectCharaSprite::kFirstPersonKey + entry;
    });
    // The same path is walked twice in one run: first the replace menu is cancelled and the pop-up
    // stays open for another try, then the second entry is chosen.
    Driver driver({
        ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kEquipKey; }),
        Read(),
        choosePerson,
        // Cancelled: nothing changes.
        {IsMenu, [](CView*) { return KeyPress("escape"); }},
        ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kEquipKey; }),
        Read(),
        choosePerson,
        // The second of the three: slot 3.
        {IsMenu, [](CView*) { return KeyPress("down") + "6 key down return\n7 key up return\n"; }},
        Read(), // taken off (344)
        Read(), // put on (343)
        ClickOn(Is<CItemInformationView>, [](CView*) { return CItemInformationView::kCloseKey; }),
    });
    viewtest::QuitAfter guard(3000);
    const int item = gear[3];
    EXPECT_EQ(BrowseItems(&item, 1, 0, nullptr, 401), item);
    EXPECT_EQ(driver.played, driver.Count());
    // Only slot 3 changes. A cancelled first try that had replaced something would show up in
    // these three checks.
    EXPECT_EQ(Hero()->GetEquipment(2), gear[0]);
    EXPECT_EQ(Hero()->GetEquipment(3), gear[3]);
    EXPECT_EQ(Hero()->GetEquipment(4), gear[2]);
    // The item pushed out goes back to the player and is not lost.
    EXPECT_EQ(OwnerKind(gear[1]), SItemOwner::kPlayer);
}

TEST_F(Items, ThePopupShowsTheActionItsHolderAllows)
{
    // The same call is made again for each index, which relies on it listing the items in the same
    // order every time.
    const int weapon = ItemsOfKind(kItemWeapon, 3)[0], marcos = ItemsOfKind(kItemWeapon, 3)[1],
              outsiders = ItemsOfKind(kItemWeapon, 3)[2], keepsake = ItemsOfKind(kItemKeepsake, 1)[0],
              token = ItemsOfKind(kItemTokenMap, 1)[0], lent = ItemsOfKind(kItemArmour, 2)[0],
              town = ItemsOfKind(kItemArmour, 2)[1];
    const std::vector<int> figureheads = ItemsOfKind(kItemFigurehead, 2);
    for (int i : {weapon, keepsake, token, 20, 191})
        Give(i);
    // One item for each kind of holder: the player, his companion, a person of another force, a
    // lender, a town, the flagship and a ship that is not the player's.
    GetItemElement()->GetItem(marcos)->SetOwner(SItemOwner::ForPerson(kMarco), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(outsiders)->SetOwner(SItemOwner::ForPerson(150), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(lent)->SetOwner(SItemOwner(SItemOwner::kLent), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(town)->SetOwner(SItemOwner::ForTown(3), CItem::kAnySlot, 0);
    // The first ship place of the hero's fleet is the flagship.
    const int flagship = GetFleetElement()->GetFleet(GetHero())->GetShipPlace(0)->ship;
    GetItemElement()->GetItem(figureheads[0])->SetOwner(SItemOwner::ForShip(flagship), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(figureheads[1])->SetOwner(SItemOwner::ForShip(150), CItem::kAnySlot, 0);
    // Person 150 has to serve a force, and one that is not the player's, for the outsider case to
    // mean anything.
    ASSERT_GT(GetPersonElement()->GetPerson(150)->GetForce(), -1);
    ASSERT_FALSE(GetPersonElement()->GetPerson(150)->IsInPlayerForce());
    const struct {
        int item;
        // An item the player keeps is used or equipped according to its kind, and one worn by his
        // people or fitted to his ship can be taken off. The keepsake has no action even in his
        // own hands.
        int action; // -1 none
    } cases[] = {
        {weapon, CItemInformationView::kEquipKey},  {20, CItemInformationView::kUseKey},
        {token, CItemInformationView::kUseKey},     {191, CItemInformationView::kUseKey},
        {keepsake, -1},                             {marcos, CItemInformationView::kTakeOffKey},
        {outsiders, -1},                            {lent, -1},
        {town, -1},                                 {figureheads[0], CItemInformationView::kTakeOffKey},
        {figureheads[1], -1},
    };
    for (const auto& c : cases) {
        CItemInformationView popup;
        // The last argument asks for the action buttons; the list of three below passes 0 and must
        // show none.
        ASSERT_EQ(popup.Create(&c.item, 1, 0, nullptr, 401, 1), 1);
        std::vector<int> expected;
        if (c.action >= 0)
            expected.push_back(c.action);
        EXPECT_EQ(ActionsShown(popup), expected) << "item " << c.item;
        EXPECT_FALSE(Shown(&popup, CItemInformationView::kPreviousKey) || Shown(&popup, CItemInformationView::kNextKey))
            << "a list of one has no arrows";
        // Closed within the turn, so that the next pop-up does not open over this one.
        popup.Close();
    }
    // A list of three: previous from place 1, next up to place 1.
    const int three[] = {weapon, 20, token};
    CItemInformationView popup;
    // Place 9 is asked for in a list of three and becomes 2, the last valid place.
    ASSERT_EQ(popup.Create(three, 3, 9, nullptr, 401, 0), 1);
    EXPECT_EQ(popup.GetPlace(), 2) << "kept within the list";
    EXPECT_TRUE(ActionsShown(popup).empty()) << "no action buttons asked for";
    // Place 0 shows only the next arrow, place 1 both, place 2 only the previous one.
    for (int place : {0, 1, 2}) {
        popup.GoTo(place);
        EXPECT_EQ(Shown(&popup, CItemInformationView::kPreviousKey), place > 0) << place;
        EXPECT_EQ(Shown(&popup, CItemInformationView::kNextKey), place < 2) << place;
    }
    popup.Close();
    // The list pointer is valid but the count is 0, and the answer is the empty slot value, not an
    // item.
    EXPECT_EQ(BrowseItems(three, 0, 0, nullptr, 401), kEmptyEquipmentSlot) << "an empty list shows nothing";
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(Items, ThePickersTabs)
{
    const int weapon = ItemsOfKind(kItemWeapon, 1)[0], gear = ItemsOfKind(kItemEquipment, 1)[0];
    // 49 of one kind and one of another: the weapon tab gets one more than it can hold, while the
    // equipment tab gets a single item.
    std::vector<int> items(49, weapon);
    items.push_back(gear);
    {
        CSelectItemView picker;
        ASSERT_EQ(picker.Create(items.data(), int(items.size()), 7, 0, 401), 1);
        // The 49th weapon is dropped when the tab is filled.
        EXPECT_EQ(picker.GetTabCount(0), 48) << "a tab holds 48";
        EXPECT_EQ(picker.GetTabCount(2), 1);
        EXPECT_EQ(picker.GetTab(), 0) << "the first tab with items";
        int shown = 0;
        // Adds up the shown buttons. The last of the 48 items counted in the tab gets no visible
        // button.
        for (int i = 0; i < CSelectItemView::kButtonCount; ++i)
            shown += Shown(&picker, CSelectItemView::kFirstButtonKey + i);
        EXPECT_EQ(shown, 47) << "and shows 47";
        picker.Close();
    }
    // A tab named opens; the icon clicked is the result, the tab comes back.
    int tab = 2;
    Driver choose({ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kFirstButtonKey; })});
    viewtest::QuitAfter guard(2000);
    EXPECT_EQ(SelectItem(items.data(), int(items.size()), &tab, 0, 401), gear);
    EXPECT_EQ(tab, 2);
    // An empty list: every tab disabled, only the close area ends it.
    bool disabled = false;
    Driver empty({
        {Is<CSelectItemView>,
         [&](CView* top) {
             // Starts true and stays so only if each tab in turn is disabled, so one enabled tab
             // is enough to fail the check.
             disabled = true;
             for (int t = 0; t < CSelectItemView::kTabCount; ++t)
                 disabled = disabled && !dynamic_cast<CSurfaceSpriteTagButton*>(
                                              top->FindChild(CSelectItemView::kFirstTabKey + t))->IsEnabled();
             // A click on a disabled tab must do nothing; the picker has to be still there for the
             // next step, which closes it.
             return ClickChild(top, CSelectItemView::kFirstTabKey + 3);
         }},
        ClickOn(Is<CSelectItemView>, [](CView*) { return CSelectItemView::kCloseKey; }),
    });
    // 7 names no tab to open; the picker settles on one itself and writes it back, here 0 as
    // nothing has items.
    tab = 7;
    EXPECT_EQ(SelectItem(items.data(), 0, &tab, 0, 401), kEmptyEquipmentSlot);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(empty.played, 2u);
    EXPECT_EQ(tab, 0);
}

TEST_F(Items, ThePickerNamesTheIconUnderThePointer)
{
    // Marco holds a weapon, the player an armour.
    const int weapon = ItemsOfKind(kItemWeapon, 1)[0], armour = ItemsOfKind(kItemArmour, 1)[0];
    GetItemElement()->GetItem(weapon)->SetOwner(SItemOwner::ForPerson(kMarco), CItem::kAnySlot, 0);
    Give(armour);
    const int items[] = {weapon, armour};
    std::shared_ptr<plat::PixelSurface> shot;
    // Moving the pointer is a step of its own, so that the picture in the second step comes from a
    // frame drawn with the pointer already over the icon.
    Driver driver({
        {Is<CSelectItemView>, [](CView*) { return std::string("1 move 80 144\n"); }},
        {Is<CSelectItemView>,
         [&](CView* top) {
             shot = viewtest::LastFrameArea(RECT{0, 0, 640, 480});
             return ClickChild(top, CSelectItemView::kCloseKey);
         }},
    });
    viewtest::QuitAfter guard(2000);
    int tab = 7;
    SelectItem(items, 2, &tab, 0, 401);
    ASSERT_TRUE(shot);
    // The script closes the picker without choosing, so the result of SelectItem is not looked at;
    // the picture is the test.
    EXPECT_TRUE(testsupport::MatchesReference(*shot, "screens/data/item_picker.png"));
}

TEST_F(Items, TheRemediesEndTheirIncidentsOnly)
{
    CPlayerFleetData& data = FleetData();
    // He starts outside the player's force and is brought into it in each case before he can hold
    // a cabin.
    const int doctor = 150;
    const struct {
        const char* what;
        int incident;
        int item;
        int cabin; // the flagship's cabin kind the doctor holds, -1 none
        // The same value as the incident means that the remedy did nothing. The charm needs its
        // cabin filled to work, while the rat poison works with nobody in the galley.
        int after; // the incident afterwards
    } cases[] = {
        {"the storm charm without a chaplain", kIncidentStorm, 22, -1, kIncidentStorm},
        {"the storm charm with one", kIncidentStorm, 22, 18, kNoIncident},
        {"rat poison, nobody in the galley", kIncidentRats, 20, -1, kNoIncident},
        {"rat poison at the wrong time", kNoIncident, 20, 15, kNoIncident},
        {"the scurvy cure during the rats", kIncidentRats, 21, 14, kIncidentRats},
        {"the scurvy cure with a doctor", kIncidentScurvy, 21, 14, kNoIncident},
        {"the epidemic cure without one", 23, 23, -1, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GetPersonElement()->GetPerson(doctor)->SetForce(CForceElement::GetPlayerForceIndex());
        // Removes the post given in the case before; otherwise the cases with no cabin would still
        // find the doctor in one.
        data.ClearCabins();
        if (c.cabin >= 0)
            Post(3, c.cabin, doctor);
        data.SetIncident(c.incident);
        Give(c.item);
        // Made ill anew each time, since the scurvy cure heals him when it works.
        GetPersonElement()->GetPerson(kMarco)->SetHealth(kIll);
        // Read before the item is used. Experience only grows from case to case, so the check has
        // to compare and not expect a fixed number.
        const uint32_t before = GetPersonElement()->GetPerson(doctor)->GetExperienceB();
        CAutoReader reader;
        POINT origin{184, 112};
        EXPECT_EQ(UseItem(c.item, &origin), 0);
        // At least one message appears whether the remedy works or not; the reader dismisses each
        // one so that the call can return.
        EXPECT_GE(reader.read, 1) << "somebody says something";
        EXPECT_EQ(data.GetIncident(), c.after);
        EXPECT_EQ(OwnerKind(c.item), SItemOwner::kPlayer) << "the remedy stays";
        // Rat poison with no incident leaves things as they were, so it does not count as having
        // worked and earns nothing.
        const bool worked = c.after != c.incident;
        // Experience needs both a success and a holder of the post. The rat poison used with an
        // empty galley ends the incident, but the doctor gains nothing.
        EXPECT_EQ(GetPersonElement()->GetPerson(doctor)->GetExperienceB() > before, worked && c.cabin >= 0);
        // Item 21 also heals the crew, but only along with ending its incident: used during the
        // rats it leaves the companion ill.
        if (c.item == 21) {
            EXPECT_EQ(GetPersonElement()->GetPerson(kMarco)->GetHealth(), worked ? kHealthy : kIll);
        }
    }
    EXPECT_EQ(m_grid.opened, 0) << "no map";
}

TEST_F(Items, TheMapsShowWhereTheirItemLies)
{
    // A token map: the token of its region for the current protagonist.
    const int map = ItemsOfKind(kItemTokenMap, 1)[0];
    CItem* record = GetItemElement()->GetItem(map);
    const int region = record->GetRegion();
    // Regions 0 to 6 each have a token; 7 stands for none, as the end of this test uses it.
    ASSERT_LT(region, 7);
    // The tokens of a protagonist lie in a row, one for each region, so the region is simply added
    // to the first.
    CItem* token = GetItemElement()->GetItem(GetFirstHeroTokenItem() + region);
    // Put the token at column 8, row 50: the map wraps round the date line.
    token->SetPosition(SWorldPos{8 * 16, 50 * 16});
    Give(map);
    std::shared_ptr<plat::PixelSurface> window;
    Driver driver({{IsClickWait, [&](CView*) {
                        // 256 by 240 pixels: 64 cells of 4 across and 80 cells of 3 down.
                        window = viewtest::LastFrameArea(RECT{192, 120, 448, 360});
                        return ClickAt(POINT{320, 240});
                    }}});
    viewtest::QuitAfter guard(600);
    POINT origin{184, 112};
    UseItem(map, &origin);
    ASSERT_EQ(m_grid.opened, 1);
    // Each cell of the section is asked for exactly once.
    ASSERT_EQ(m_grid.asked.size(), 64u * 80u);
    // The token is put in the middle of the section: column 8 less 32 is -24, which wraps to 2476,
    // and row 50 less 40 is 10. The last cell is then column 8 plus 31 and row 50 plus 39.
    EXPECT_EQ(m_grid.asked.front(), (std::pair<int, int>{2500 - 24, 10}));
    EXPECT_EQ(m_grid.asked.back(), (std::pair<int, int>{39, 89}));
    ASSERT_TRUE(window);
    // Cell (j, i) of the 64 × 80 shown 4 × 3 times larger.
    auto colourAt = [&](int j, int i) {
        uint32_t v = 0;
        // One pixel in from the corner of the cell's 4 by 3 block, so that the sample does not sit
        // on the border to its neighbours.
        window->GetPixel(j * 4 + 1, i * 3 + 1, &v);
        uint8_t r, g, b;
        plat::PixelToRgb(window->Format(), v, &r, &g, &b);
        return std::array<int, 3>{r, g, b};
    };
    // In the 16-bit frame: the colours' top five, six and five bits.
    const std::array<int, 3> land{184 & 0xF8, 168 & 0xFC, 108 & 0xF8}, sea{162 & 0xF8, 142 & 0xFC, 74 & 0xF8};
    // The colour read back is cut in the same way, so the comparison does not depend on how the
    // lost low bits were filled in.
    auto bits = [](std::array<int, 3> c) { return std::array<int, 3>{c[0] & 0xF8, c[1] & 0xFC, c[2] & 0xF8}; };
    // Column 2495 lies 19 cells from the left edge at 2476. Columns past the date line are found
    // by adding 24, so column 5 is the 30th shown.
    EXPECT_EQ(bits(colourAt(2495 - 2476, 50 - 10)), land) << "west of the date line";
    EXPECT_EQ(bits(colourAt(5 + 24, 50 - 10)), land) << "east of it";
    EXPECT_EQ(bits(colourAt(20 + 24, 50 - 10)), sea);
    EXPECT_EQ(bits(colourAt(5 + 24, 30 - 10)), sea);
    // A map of no region shows nothing.
    record->m_region = 7;
    UseItem(map, &origin);
    // Still 1 from the first map: the grid was not opened a second time.
    EXPECT_EQ(m_grid.opened, 1);
}

TEST_F(Items, FigureheadsGoOnTheShipChosen)
{
    const std::vector<int> heads = ItemsOfKind(kItemFigurehead, 2);
    for (int h : heads)
        Give(h);
    const int flagship = GetFleetElement()->GetFleet(GetHero())->GetShipPlace(0)->ship;
    // One step used by both turns; each builds a fresh driver from it, as a driver plays its steps
    // once.
    auto chooseFirst = Step{Is<CSelectShipView>, [](CView* top) {
                                RECT r = dynamic_cast<CSelectShipView*>(top)->GetList()->GetScreenRect();
                                return ClickAt(POINT{r.left + 40, r.top + 40});
                            }};
    // The first turn fits a figurehead to the flagship, the second replaces it with the other.
    // Both must succeed without an item being lost.
    for (int h : heads) {
        Driver driver({chooseFirst});
        CAutoReader reader;
        viewtest::QuitAfter guard(1200);
        int lost = 0;
        POINT origin{184, 112};
        EXPECT_EQ(FitFigurehead(h, &lost, &origin), 1);
        EXPECT_EQ(lost, 0);
        EXPECT_EQ(GetShipElement()->GetShip(flagship)->GetFigureheadItem(), h);
    }
    EXPECT_EQ(OwnerKind(heads[0]), SItemOwner::kPlayer) << "the one replaced came back";
    // Not a figurehead: nothing asked.
    int lost = 0;
    EXPECT_EQ(FitFigurehead(ItemsOfKind(kItemWeapon, 1)[0], &lost, nullptr), 0);
}

TEST_F(Items, TheMuseumShowsTheCard)
{
    // The records the museum's pop-up was drawn with.
    const char* const names[] = {"호박의 씨앗", "은제 나침반", "항해 일지", "붉은 산호", "대왕의 검"};
    // Every record gets a name and a kind by its index, so the picture does not depend on the
    // sample world's items. Item 40 ends up with the first name and kind 0.
    for (int i = 0; i < kItemCount; ++i) {
        CItem* item = GetItemElement()->GetItem(i);
        std::strncpy(item->m_name, Cp949(names[i % 5]), kItemNameMax);
        item->m_kind = uint8_t(i % 10);
        item->m_relatedPost = 24;
        item->m_effect = 0;
    }
    GetItemElement()->GetItem(40)->m_effect = 12;
    // Twenty items come before item 40, the only one with an effect. The script turns to the next
    // page before it clicks the entry with key 0.
    const int items[21] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 40};
    std::shared_ptr<plat::PixelSurface> popup;
    Driver driver({
        ClickOn(Is<CItemViewer>, [](CView*) { return CItemViewer::kNextKey; }),
        ClickOn(Is<CItemViewer>, [](CView*) { return 0; }),
        {Is<CItemInformationView>,
         [&](CView* top) {
             // Covers the same area that the item pop-up takes when it is shown without the
             // museum.
             popup = viewtest::LastFrameArea(RECT{184, 112, 456, 368});
             return ClickChild(top, CItemInformationView::kCloseKey);
         }},
        ClickOn(Is<CItemViewer>, [](CView*) { return CItemViewer::kCloseKey; }),
    });
    viewtest::QuitAfter guard(600);
    RunItemMuseum(Cp949("입수한 아이템"), items, 21);
    // All four steps ran: the page turned, the item opened, its card closed and then the museum
    // itself.
    EXPECT_EQ(driver.played, 4u);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(testsupport::MatchesReference(*popup, "screens/data/item_popup.png"));
}

TEST_F(Items, ThePostsAreNamedForTheWorld)
{
    // Asked through the interface the world uses, at both ends of the range; 15 is the last post
    // and 16 has no name.
    EXPECT_STREQ(GetWorldScreens().GetPostName(0), Cp949("함장"));
    EXPECT_STREQ(GetWorldScreens().GetPostName(15), Cp949("갑판요원"));
    EXPECT_EQ(GetWorldScreens().GetPostName(16), nullptr);
    // Marco in the first mate's cabin carries its post as his title.
    Post(3, 6, kMarco);
    EXPECT_STREQ(GetPersonElement()->GetPerson(kMarco)->GetTitle(1), Cp949("부관"));
}

TEST_F(Items, TheCandidatesForAnItemComeBestFirst)
{
    // The list is sorted by the skill the item's post needs; by post when it
    // has none or its cabin needs no skill (the private cabin, 12).
    const int weapon = ItemsOfKind(kItemWeapon, 1)[0];
    Give(weapon);
    const struct {
        int cabin;
        // Key 0 sorts by post, and a skill sorts by its own number plus 2. The first and the last
        // case both give 0, one for want of a post, the other because its cabin needs no skill.
        int sortKey;
    } cases[] = {{24, 0}, {0, 2 + kSkillSeamanship}, {8, 2 + kSkillMarksmanship}, {12, 0}};
    for (const auto& c : cases) {
        GetItemElement()->GetItem(weapon)->m_relatedPost = uint8_t(c.cabin);
        // Not a valid key, so a chooser that never opened fails the check.
        int key = -1;
        Driver driver({Read(), {Is<CSelectPersonView>, [&](CView* top) {
                                    key = dynamic_cast<CSelectPersonView*>(top)->GetSortKey();
                                    return KeyPress("escape");
                                }}});
        viewtest::QuitAfter guard(600);
        EXPECT_EQ(EquipItemOnPerson(weapon, nullptr, 401), 0) << "cancelled";
        EXPECT_EQ(key, c.sortKey) << "cabin kind " << c.cabin;
        // Cancelling leaves the weapon where it was, so each turn starts from the same state.
        EXPECT_EQ(OwnerKind(weapon), SItemOwner::kPlayer);
    }
}

TEST_F(Items, TheEventStillsBorrowTheCard)
{
    // The game's event art asks the screens the program installed.
    CSurface borrowed, own;
    ASSERT_TRUE(borrowed.Create(SIZE{kItemCardWidth, kItemCardHeight}) && own.Create(SIZE{kItemCardWidth, kItemCardHeight}));
    // Blanked so that a pixel other than 0 can only come from the drawing call, which the count of
    // lit pixels depends on.
    borrowed.FillRect(nullptr, 0);
    GetEventArt().DrawItemCard(&borrowed, 40);
    // The same card drawn directly, to be compared pixel by pixel with the one that came through
    // the event art.
    ASSERT_EQ(DrawItemCard(&own, 40), 1);
    int differ = 0, lit = 0;
    for (int y = 0; y < kItemCardHeight; ++y)
        for (int x = 0; x < kItemCardWidth; ++x) {
            uint32_t a = 0, b = 0;
            borrowed.GetSurface()->GetPixel(x, y, &a);
            own.GetSurface()->GetPixel(x, y, &b);
            differ += a != b;
            lit += a != 0;
        }
    EXPECT_EQ(differ, 0);
    // Two blank surfaces would be equal as well, so more than half of the card has to be something
    // other than 0.
    EXPECT_GT(lit, kItemCardWidth * kItemCardHeight / 2) << "the card was drawn";
    // The item count is one past the last valid index; the call reports 0 and does not draw a
    // card.
    EXPECT_EQ(DrawItemCard(&own, kItemCount), 0) << "no card past the table";
}

// The person screen and the person list over the sample world: the hexagon's
// corners and colours, the fields drawn for chosen persons (against reference
// pictures), the requirement markers and slot buttons by who the person is,
// the order of the sorts, and choosing by script in both modes; the empty
// and the overfull lists.
#include "screens/CSelectPersonView.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/ReferenceImage.h"
#include "world/SCabinKind.h"

#include <algorithm>

using namespace screenstest;

namespace {

class PersonScreen : public ScreensTest {
protected:
    // The persons the list shows: the protagonist and Marco, who sails with him.
    static constexpr int kMarco = 18;
    static constexpr int kOutsider = 100;

    static CPerson* Person(int p) { return GetPersonElement()->GetPerson(p); }
};

// The list in info mode, its slide over.
bool SlidDown(CView* top)
{
    auto* list = dynamic_cast<CSelectPersonView*>(top);
    return list && !list->IsListMode() && list->GetTop() == CSelectCharaSprite::kInfoModeTop;
}

int ShownMarkers(CView* panel)
{
    int n = 0;
    for (int k = CSkillValView::kFirstKey; k < CSkillValView::kFirstKey + CPersonInformationView::kMarkerCount; ++k)
        if (CView* m = panel->FindChild(k); m && m->IsShown())
            ++n;
    return n;
}

} // namespace

TEST_F(PersonScreen, TheHexagonReachesEachCornerByItsAttribute)
{
    // Fan order: stamina, spirit, intellect, luck, charm, agility.
    const struct {
        int corner, value;
        POINT at;
    } cases[] = {
        {0, 100, {528, 48}}, {0, 0, {552, 88}},  {1, 50, {563, 68}},  {2, 25, {561, 88}},
        {3, 75, {569, 117}}, {4, 10, {549, 91}}, {5, 99, {512, 88}}, {5, 33, {538, 88}},
    };
    for (const auto& c : cases) {
        POINT p = CHexagonSprite::GetCorner(c.corner, c.value);
        EXPECT_EQ(p.x, c.at.x) << c.corner << " at " << c.value;
        EXPECT_EQ(p.y, c.at.y) << c.corner << " at " << c.value;
    }
    CPerson* hero = Person(GetHero());
    const int values[kAttributeCount] = {100, 10, 75, 0, 50, 25}; // by PersonAttribute
    for (int a = 0; a < kAttributeCount; ++a)
        hero->ChangeAttribute(a, values[a] - hero->GetAttribute(a));
    CHexagonSprite hexagon;
    hexagon.Rebuild(*hero);
    const plat::TLVertex* v = hexagon.GetVertices();
    EXPECT_EQ(v[0].sx, 552.0f);
    EXPECT_EQ(v[0].sy, 88.0f);
    for (int c = 0; c < 6; ++c) {
        POINT at = CHexagonSprite::GetCorner(c, values[CHexagonSprite::GetCornerAttribute(c)]);
        EXPECT_EQ(v[1 + c].sx, float(at.x)) << c;
        EXPECT_EQ(v[1 + c].sy, float(at.y)) << c;
    }
    EXPECT_EQ(v[7].sx, v[1].sx) << "the fan is closed";
    EXPECT_EQ(v[7].sy, v[1].sy);
    // Smooth shading: a white centre and a colour for each corner; all of
    // them blended.
    ASSERT_TRUE(g_displayManager.IsShadedRendering());
    const uint32_t colours[8] = {0xD0FFFFFF, 0xD0FF0000, 0xD0FFC000, 0xD0FFFF00,
                                 0xD00000FF, 0xD000FF00, 0xD000FFFF, 0xD0FF0000};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(v[i].diffuse, colours[i]) << i;
    g_environment.rendering3D = 0;
    hexagon.Rebuild(*hero);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(hexagon.GetVertices()[i].diffuse, 0xD0FFFF00u) << "flat: all yellow, " << i;
}

TEST_F(PersonScreen, MarkersAndSlotButtonsGoWithThePlayersForce)
{
    const struct {
        int person;
        int made, shown, slots;
    } cases[] = {
        // The captain's mark (the sixth) is the protagonist's alone.
        {0, 18, 18, 5},
        {kMarco, 18, 17, 5},
        {kOutsider, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CPersonInformationView panel;
        ASSERT_EQ(panel.Create(c.person, 401), 1);
        panel.Show();
        EXPECT_EQ(panel.GetMarkerCount(), c.made) << c.person;
        EXPECT_EQ(ShownMarkers(&panel), c.shown) << c.person;
        int slots = 0;
        for (int s = 0; s < kEquipmentSlots; ++s)
            slots += panel.FindChild(CItemButton::kFirstKey + s) != nullptr;
        EXPECT_EQ(slots, c.slots) << c.person;
        if (c.made) {
            // The mast cabin's seamanship of 80, then the regional admiral's
            // leadership of 150, the last made.
            auto* first = dynamic_cast<CSkillValView*>(panel.FindChild(CSkillValView::kFirstKey));
            auto* last = dynamic_cast<CSkillValView*>(panel.FindChild(CSkillValView::kFirstKey + 17));
            ASSERT_TRUE(first && last);
            EXPECT_EQ(first->GetScreenRect().left, 24 + 104 + 80 * 128 / 500);
            EXPECT_EQ(first->GetScreenRect().top, 144 + 2 * 24 + 8);
            EXPECT_EQ(last->GetValue(), 150);
            EXPECT_EQ(last->GetScreenRect().left, 24 + 104 + 150 * 128 / 500);
            EXPECT_EQ(last->GetScreenRect().top, 144 + 24 + 8);
        }
        panel.Hide();
        panel.Release();
    }
}

TEST_F(PersonScreen, DrawsEveryFieldOfChosenPersons)
{
    // Marco wears a weapon and an equipment; his mood and health are off.
    const int weapon = ItemsOfKind(kItemWeapon, 1)[0], gear = ItemsOfKind(kItemEquipment, 1)[0];
    GetItemElement()->GetItem(weapon)->SetOwner(SItemOwner::ForPerson(kMarco), CItem::kAnySlot, 0);
    GetItemElement()->GetItem(gear)->SetOwner(SItemOwner::ForPerson(kMarco), CItem::kAnySlot, 0);
    Person(kMarco)->SetMood(kMoodIrritated);
    Person(kMarco)->SetHealth(kLightlyWounded);
    for (const auto& [person, reference] :
         {std::pair{0, "screens/data/person_hero.png"}, std::pair{kMarco, "screens/data/person_marco.png"}}) {
        std::shared_ptr<plat::PixelSurface> shot;
        Driver driver({
            {Is<CPersonInformationView>,
             [&](CView* top) {
                 shot = viewtest::LastFrameArea(RECT{0, 0, 640, 272});
                 return ClickChild(top, CPersonInformationView::kCloseKey);
             }},
        });
        viewtest::QuitAfter guard(300);
        ShowPersonInformation(person, 0, 401);
        ASSERT_NE(g_gameState, kGameQuit) << person;
        ASSERT_TRUE(shot) << person;
        EXPECT_TRUE(testsupport::MatchesReference(*shot, reference));
    }
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(PersonScreen, SortByPostPutsTheHeroFirstThenThePosts)
{
    CPlayerFleetData& data = *GetFleetElement()->GetPlayerFleetData();
    CShip* flagship = GetPlayerFlagship();
    ASSERT_TRUE(flagship);
    // Three cabins of the flagship: the first mate's, a mast's, a private one.
    flagship->SetCabinKind(3, 6);
    flagship->SetCabinKind(4, 0);
    flagship->SetCabinKind(5, 12);
    // Persons who neither belong to a force nor command a fleet.
    std::vector<int> free;
    for (int p = 100; p < kPersonCount && free.size() < 6; ++p)
        if (Person(p)->GetForce() == kNoForce && GetCommandedFleet(p) == kNoFleet)
            free.push_back(p);
    ASSERT_EQ(free.size(), 6u);
    const int firstMate = free[0], mastHand = free[1], lodger = free[2], aboard = free[3], away = free[4],
              outsider = free[5];
    for (int p : {firstMate, mastHand, lodger, aboard, away})
        Person(p)->SetForce(CForceElement::GetPlayerForceIndex());
    data.SetCabinPerson(3, firstMate);
    data.SetCabinPerson(4, mastHand);
    data.SetCabinPerson(5, lodger);
    CFleet* other = GetFleetElement()->GetFleet(60);
    other->Form(away, 0);
    const int expected[] = {GetHero(), firstMate, mastHand, lodger, aboard, away, outsider};
    const int values[] = {1000, 55, 51, 30, 20, 10, 0};
    int persons[] = {outsider, away, aboard, lodger, mastHand, firstMate, GetHero()};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(CSelectCharaSprite::GetSortValue(expected[i], 0), values[i]) << expected[i];
    CSelectCharaSprite::SortPersons(persons, 7, 0);
    EXPECT_EQ(std::vector<int>(persons, persons + 7), std::vector<int>(expected, expected + 7));
    // By level and by a skill: highest first.
    for (int key : {1, 2 + kSkillSwordsmanship}) {
        CSelectCharaSprite::SortPersons(persons, 7, key);
        for (int i = 0; i + 1 < 7; ++i)
            EXPECT_GE(CSelectCharaSprite::GetSortValue(persons[i], key),
                      CSelectCharaSprite::GetSortValue(persons[i + 1], key))
                << "key " << key << " place " << i;
    }
}

TEST_F(PersonScreen, ChoosingInListModeAndInInfoMode)
{
    int persons[] = {kMarco, 0};
    // List mode: a figure's click chooses (the hero comes first by post).
    Driver byFigure({
        {Is<CSelectPersonView>,
         [](CView* top) {
             auto* list = dynamic_cast<CSelectPersonView*>(top);
             EXPECT_TRUE(list->IsListMode());
             EXPECT_FALSE(top->FindChild(CSelectCharaSprite::kChooseKey)->IsShown());
             return ClickChild(top, CSelectCharaSprite::kFirstPersonKey + 1);
         }},
    });
    viewtest::QuitAfter guard(2000);
    EXPECT_EQ(SelectPerson(persons, 2, 0, 0, 401), kMarco);
    EXPECT_EQ(std::vector<int>(persons, persons + 2), (std::vector<int>{0, kMarco})) << "sorted in place";

    // "정보" slides to info mode; there a click only shows, the key-2
    // button chooses, and "선택" goes back.
    int shown = -1;
    Driver byButton({
        ClickOn(Is<CSelectPersonView>, [](CView*) { return CSelectCharaSprite::kModeKey; }),
        ClickOn(SlidDown,
                [](CView* top) {
                    auto* list = dynamic_cast<CSelectPersonView*>(top);
                    EXPECT_FALSE(list->IsListMode());
                    EXPECT_EQ(list->GetTop(), CSelectCharaSprite::kInfoModeTop);
                    return CSelectCharaSprite::kFirstPersonKey + 1;
                }),
        {Is<CSelectPersonView>,
         [&](CView* top) {
             shown = dynamic_cast<CSelectPersonView*>(top)->GetPerson();
             return ClickChild(top, CSelectCharaSprite::kChooseKey);
         }},
    });
    EXPECT_EQ(SelectPerson(persons, 2, 0, 0, 401), kMarco);
    EXPECT_EQ(byButton.played, 3u);
    EXPECT_EQ(shown, kMarco) << "the click showed Marco in the panel";

    Driver cancelled({{Is<CSelectPersonView>, [](CView*) { return KeyPress("escape"); }}});
    EXPECT_EQ(SelectPerson(persons, 2, 0, 0, 401), kNoPerson);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr);
}

TEST_F(PersonScreen, TheEmptyAndTheOverfullLists)
{
    int none[1] = {0};
    EXPECT_EQ(SelectPerson(none, 0, 0, 0, 401), kNoPerson);
    BrowsePersons(none, 0, 0, 1, 401);
    EXPECT_EQ(g_viewManager.GetFirstChild(), nullptr) << "nothing shown for an empty list";

    // Thirty persons: the first 27 take part; 9 persons a button each, none past them.
    int many[30];
    for (int i = 0; i < 30; ++i)
        many[i] = 100 + i;
    int buttons = -1, last = -1;
    Driver driver({{Is<CSelectPersonView>, [&](CView* top) {
                        buttons = 0;
                        for (int k = 0; k < CSelectCharaSprite::kMaxPersons; ++k)
                            buttons += top->FindChild(CSelectCharaSprite::kFirstPersonKey + k) != nullptr;
                        last = dynamic_cast<CSelectPersonView*>(top)->GetCount();
                        return ClickChild(top, CSelectCharaSprite::kCancelKey);
                    }}});
    viewtest::QuitAfter guard(600);
    BrowsePersons(many, 30, 1, 0, 401);
    EXPECT_EQ(buttons, 27);
    EXPECT_EQ(last, 27);
    EXPECT_EQ(many[27], 127) << "the ones past 27 are not sorted";
    int few[3] = {100, 101, 102};
    Driver three({{Is<CSelectPersonView>, [&](CView* top) {
                       buttons = 0;
                       for (int k = 0; k < 27; ++k)
                           buttons += top->FindChild(CSelectCharaSprite::kFirstPersonKey + k) != nullptr;
                       return ClickChild(top, CSelectCharaSprite::kCancelKey);
                   }}});
    BrowsePersons(few, 3, 0, 0, 401);
    EXPECT_EQ(buttons, 3) << "no buttons past the list";
}

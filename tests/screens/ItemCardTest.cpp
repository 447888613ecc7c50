// The screens' answers to the world and the game: the names of the posts
// (and so a person's title), the item card with its post line, and the item
// pop-up of the item museum as it looks.
#include "engine/Cp949.h"
#include "game/CTv4Game.h"
#include "screens/CItemInformationView.h"
#include "screens/CScreenServices.h"
#include "screens/ItemCard.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/ReferenceImage.h"
#include "tests/ui/StepDriver.h"
#include "tools/sample/ItemPictures.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CItemElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/Hero.h"
#include "world/SCabinKind.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fixture for the screen services as the game and the world call them, through the installed
// interfaces. SetUp writes the item icons that the cards draw and copies every item record; the
// tests then overwrite records freely, and TearDown puts the copies back, so nothing leaks into
// other tests through the shared item table.
class ItemCard : public extratest::ExtraModeTest {
protected:
    void SetUp() override
    {
        ExtraModeTest::SetUp();
        sample::SampleContext ctx(m_folder.Path());
        ASSERT_TRUE(sample::WriteItemIcons(ctx));
        for (int i = 0; i < kItemCount; ++i)
            m_saved.push_back(*GetItemElement()->GetItem(i));
    }
    void TearDown() override
    {
        for (int i = 0; i < kItemCount; ++i)
            *GetItemElement()->GetItem(i) = m_saved[i];
        // Leaves the title state behind, whatever state a started game or a guard set.
        g_gameState = kGameTitle;
        ExtraModeTest::TearDown();
    }
    static CItem* Item(int i) { return GetItemElement()->GetItem(i); }

    // Declared before the two installers that point to it. Members are destroyed in reverse order,
    // so the services are uninstalled while this object still exists.
    CScreenServices m_screens;
    testsupport::TInstalled<CGameScreens> m_game{&InstallGameScreens, &m_screens};
    testsupport::TInstalled<CWorldScreens> m_world{&InstallWorldScreens, &m_screens};
    std::vector<CItem> m_saved;
};

} // namespace

TEST(PostNames, OneForEachCrewPost)
{
    const char* const names[] = {"함장",   "부관",   "참모",   "회계사", "측량사", "조범수",     "조타수", "파수꾼",
                                 "돌격대장", "포격수", "선교사", "의사",   "요리사", "선박수리공", "사육사", "갑판요원"};
    for (int post = 0; post < 16; ++post)
        EXPECT_STREQ(GetPostName(post), Cp949(names[post])) << post;
    // Just outside both ends of the 16 posts the answer is null, not an empty name.
    EXPECT_EQ(GetPostName(-1), nullptr);
    EXPECT_EQ(GetPostName(16), nullptr);
}

TEST_F(ItemCard, APersonsTitleIsThePostHeHoldsOnTheFlagship)
{
    // The built-in world data is needed only while the new game is set up, so the opener is taken
    // away again right after.
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    ASSERT_EQ(g_game.StartNewGame(SGameSeed{0, 0}), 1);
    SetFixedDataOpener(nullptr);
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    // A cabin of the flagship whose kind is a post, and a member of the
    // player's force to put in it.
    int cabin = -1, post = -1;
    // Stops at the first cabin that fits. The hero's own cabin is skipped and post 0 is not
    // accepted, so the title checked is that of a subordinate post from 1 to 15.
    for (int c = 0; c < 31 && cabin < 0; ++c) {
        int person = 0, kind = 0;
        if (c != kHeroCabin && data->GetCabinAndKind(c, &person, &kind)) {
            int p = GetPostOfCabinKind(kind);
            if (p >= 1 && p <= 15) {
                cabin = c;
                post = p;
            }
        }
    }
    ASSERT_GE(cabin, 0);
    // Goes on to someone who neither commands a fleet nor leads force 0, so that the cabin is what
    // his title is expected to come from.
    int who = 7;
    while (GetCommandedFleet(who) != kNoFleet || GetForceElement()->GetForce(0)->GetLeaderIndex() == who)
        ++who;
    CPerson* officer = GetPersonElement()->GetPerson(who);
    // He is brought into the player's force before he is given a cabin on its flagship.
    officer->SetForce(CForceElement::GetPlayerForceIndex());
    data->SetCabinPerson(cabin, who);
    EXPECT_STREQ(officer->GetTitle(0), GetPostName(post));
    EXPECT_STREQ(officer->GetTitle(1), GetPostName(post));
}

TEST_F(ItemCard, TheCardWritesTheRelatedPostOnItsPostLine)
{
    CSurface withPost, without;
    ASSERT_TRUE(withPost.Create(SIZE{272, 256}) && without.Create(SIZE{272, 256}));
    // The field holds a cabin kind, not a post number, hence the conversion. The second card is
    // drawn with 24, an item with no related post, and everything else is equal.
    Item(40)->m_relatedPost = uint8_t(GetCabinKindOfPost(1));
    GetGameScreens().DrawItemCard(&withPost, 40);
    Item(40)->m_relatedPost = 24;
    GetGameScreens().DrawItemCard(&without, 40);
    int differ = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 272; ++x)
            if (withPost.GetSurface()->Row(y)[x] != without.GetSurface()->Row(y)[x]) {
                ++differ;
                // Any pixel that differs has to lie in the 48 by 12 area of the post's name, x 200
                // to 247 and y 146 to 157. A change elsewhere would mean that the post affects
                // other parts of the card.
                EXPECT_TRUE(y >= 146 && y < 158 && x >= 200 && x < 248) << x << "," << y;
            }
    EXPECT_GT(differ, 0) << "the post's name is written";
}

TEST_F(ItemCard, ThePopupOfTheMuseumShowsTheCard)
{
    for (int i = 0; i < kItemCount; ++i) {
        std::strncpy(Item(i)->m_name, Cp949(i % 5 == 0 ? "호박의 씨앗" : "은제 나침반"), kItemNameMax);
        Item(i)->m_kind = uint8_t(i % 10);
        Item(i)->m_relatedPost = 24;
        Item(i)->m_effect = 0;
    }
    // Set after the loop, which clears every effect. Item 40 is the one shown; it takes the first
    // name, since 40 divides by 5, and kind 0.
    Item(40)->m_effect = 12;
    std::shared_ptr<plat::PixelSurface> popup;
    viewtest::StepDriver driver({
        {viewtest::Is<CItemInformationView>,
         [&](CView*) {
             // The pop-up's own area, 272 by 256 pixels, which is the size of the card.
             popup = viewtest::LastFrameArea(RECT{184, 112, 456, 368});
             return std::string("1 move 416 344\n2 button down left\n3 button up left\n");
         }},
    });
    viewtest::QuitAfter guard(300);
    GetGameScreens().ShowItem(40, nullptr, 401);
    EXPECT_NE(g_gameState, kGameQuit) << "the close button ended the pop-up";
    // The single step ran exactly once, so one click was enough to close the pop-up.
    EXPECT_EQ(driver.played, 1u);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(testsupport::MatchesReference(*popup, "screens/data/item_popup_alone.png"));
}

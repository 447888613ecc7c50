// The photo studio: what points buy and what they do not, the buttons each
// state shows, the other portraits in turn, the free profiles of the
// endings, everything kept in the collection file, and the studio's look.
#include "engine/Random.h"
#include "game/CShowPortrait.h"
#include "tests/game/ExtraModesFixture.h"
#include "tests/support/ReferenceImage.h"

#include <cstring>
#include <set>

using namespace extratest;

namespace {

// Drives the photo studio in two ways: by handing CShowPortrait its button triggers directly, or
// by running the whole studio under scripted input. The helpers walk to a row, press a button with
// its question answered, and tell which of three buttons is shown. Points, open profiles and
// bought portraits live in the global g_systemData, so both tables of cases reset it before every
// case. What was paid for is also read back from the collection file.
class PhotoStudio : public ExtraModeTest {
protected:
    // The studio's trigger, with the question (if one comes) answered.
    void Press(CShowPortrait& studio, int key, bool yes)
    {
        // The answer must be scripted before the trigger, because the question is asked and
        // settled inside OnChildTrigger; callers read the new state straight after.
        Script(yes ? "3 key down return\n4 key up return\n" : "3 key down escape\n4 key up escape\n");
        studio.OnChildTrigger(nullptr, key, g_decideTrigger);
        Script("");
    }
    static void GoTo(CShowPortrait& studio, int row)
    {
        // Moves forward only and relies on the album wrapping to reach an earlier row. A row
        // outside the studio's album would keep this looping for ever.
        while (studio.GetRow() != row)
            studio.OnChildTrigger(nullptr, CShowPortrait::kNextKey, g_decideTrigger);
    }
    static int Shown(CShowPortrait& studio)
    {
        // Stays -1 when no button is shown. Only -1 can take a key, so a third shown button leaves
        // the -2 in place.
        int shown = -1;
        for (int key : {CShowPortrait::kProfileKey, CShowPortrait::kBuyKey, CShowPortrait::kSwitchKey})
            if (CView* b = studio.FindChild(key); b && b->IsShown())
                shown = shown == -1 ? key : -2; // -2: more than one
        return shown;
    }
};

constexpr POINT kClose{584, 456};

} // namespace

TEST_F(PhotoStudio, PointsBuyProfilesAndOtherPortraits)
{
    struct Step {
        // In the cases below key 3 opens the row's profile for 1 point and key 4 buys its other
        // portraits.
        int row, key;
        bool yes;
    };
    struct Case {
        const char* name;
        int points;
        std::vector<int> openRows; // profiles open beforehand (besides the defaults)
        std::vector<Step> steps;
        int pointsAfter;
        std::vector<int> unlocked, bought; // rows checked afterwards
        int refusals;
    };
    // The third case in numbers: 2 - 1 leaves 1 point after the profile of row 0, too few for its
    // other portrait at 2, so one refusal is counted and the 1 point stays.
    const Case cases[] = {
        {"two points open two profiles", 2, {}, {{6, 3, true}, {8, 3, true}}, 0, {6, 8}, {}, 0},
        {"or one other portrait of an open profile (cost 2)", 2, {}, {{10, 4, true}}, 0, {10}, {10}, 0},
        {"but not a profile and then its other portrait", 2, {}, {{0, 3, true}, {0, 4, true}}, 1, {0}, {}, 1},
        {"nor the two other portraits of row 2 (cost 3)", 2, {2}, {{2, 4, true}}, 2, {2}, {}, 1},
        {"three points buy them", 3, {2}, {{2, 4, true}}, 0, {2}, {2}, 0},
        {"no points: the refusal sound, no question", 0, {}, {{6, 3, true}}, 0, {}, {}, 1},
        {"no keeps the points", 5, {}, {{6, 3, false}, {10, 4, false}}, 5, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_systemData.SetDefaults();
        g_systemData.AddPoints(c.points);
        for (int r : c.openRows)
            g_systemData.SetProfileUnlocked(r);
        CShowPortrait studio;
        ASSERT_EQ(studio.Create(0, CShowPortrait::kFirstAlbumEnd), 1);
        int refusals = 0;
        for (const Step& s : c.steps) {
            GoTo(studio, s.row);
            // Silences the previous step, so that sound 2 playing after the press can only come
            // from this one.
            g_soundManager.StopAllSounds();
            Press(studio, s.key, s.yes);
            refusals += g_soundManager.IsSoundPlaying(2);
        }
        EXPECT_EQ(refusals, c.refusals);
        EXPECT_EQ(g_systemData.GetPoints(), c.pointsAfter);
        // These are all the rows the cases touch, so a purchase that spilled over to another
        // case's row shows up too. Row 10 is expected open throughout, being open by default.
        for (int row : {0, 2, 6, 8, 10}) {
            bool wasOpen = std::find(c.openRows.begin(), c.openRows.end(), row) != c.openRows.end();
            bool open = wasOpen || std::find(c.unlocked.begin(), c.unlocked.end(), row) != c.unlocked.end();
            EXPECT_EQ(g_systemData.IsProfileUnlocked(row), int(open || row == 10)) << "profile of row " << row;
            bool bought = std::find(c.bought.begin(), c.bought.end(), row) != c.bought.end();
            EXPECT_EQ(g_systemData.IsPortraitBought(row), int(bought)) << "portraits of row " << row;
        }
        // What was paid for is in the collection file at once.
        SSystemData stored;
        // Read while the studio is still open, which proves the purchase itself wrote the file and
        // not the closing. Where no points were spent no file is expected, so nothing is loaded.
        if (c.pointsAfter != c.points) {
            ASSERT_EQ(stored.Load(), 1);
            EXPECT_EQ(stored.GetPoints(), c.pointsAfter);
            for (int row : c.unlocked)
                EXPECT_EQ(stored.IsProfileUnlocked(row), 1) << row;
            for (int row : c.bought)
                EXPECT_EQ(stored.IsPortraitBought(row), 1) << row;
        }
        studio.Release();
        // Otherwise the next case could load this one's file and pass without having saved.
        std::remove(m_folder.PathOf("savedata.tv4").c_str());
    }
}

TEST_F(PhotoStudio, EachStateShowsItsOneButton)
{
    g_systemData.AddPoints(10);
    CShowPortrait studio;
    ASSERT_EQ(studio.Create(0, CShowPortrait::kFirstAlbumEnd), 1);
    GoTo(studio, 6);
    EXPECT_EQ(Shown(studio), CShowPortrait::kProfileKey) << "locked";
    GoTo(studio, 7);
    EXPECT_EQ(Shown(studio), -1) << "open, no other portraits";
    // Row 3 lies behind row 7, so this goes round the end of the album.
    GoTo(studio, 3);
    EXPECT_EQ(Shown(studio), CShowPortrait::kProfileKey);
    Press(studio, CShowPortrait::kProfileKey, true);
    EXPECT_EQ(Shown(studio), CShowPortrait::kBuyKey) << "open, the others not bought";
    EXPECT_EQ(studio.GetAlternate(), -1);
    // Buying shows the first of the others at once; then they come in turn.
    Press(studio, CShowPortrait::kBuyKey, true);
    EXPECT_EQ(Shown(studio), CShowPortrait::kSwitchKey);
    EXPECT_EQ(g_systemData.GetPoints(), 10 - 1 - 3);
    // Alternate -1 stands for the main portrait, whose entry is the row number itself. Buying
    // leaves alternate 0, entry 74; the three switches then give 75, 3 and 74 again.
    std::vector<int> entries{CShowPortrait::GetPortraitEntry(3, studio.GetAlternate())};
    for (int i = 0; i < 3; ++i) {
        studio.OnChildTrigger(nullptr, CShowPortrait::kSwitchKey, g_decideTrigger);
        entries.push_back(CShowPortrait::GetPortraitEntry(3, studio.GetAlternate()));
    }
    EXPECT_EQ(entries, (std::vector<int>{74, 75, 3, 74})) << "the others of row 3 are 70 + 4 and 70 + 5";
    // Another row starts from its main portrait.
    studio.OnChildTrigger(nullptr, CShowPortrait::kNextKey, g_decideTrigger);
    EXPECT_EQ(studio.GetAlternate(), -1);
    studio.Release();
}

TEST_F(PhotoStudio, TheAlbumsWrapAndEveryOtherPortraitHasItsEntry)
{
    CShowPortrait studio;
    // The second argument is one past the album's last row, so this album holds rows 39 to 69 and
    // starts on its first.
    ASSERT_EQ(studio.Create(CShowPortrait::kFirstAlbumEnd, CShowPortrait::kRowCount), 1);
    EXPECT_EQ(studio.GetRow(), 39);
    studio.OnChildTrigger(nullptr, CShowPortrait::kPreviousKey, g_decideTrigger);
    EXPECT_EQ(studio.GetRow(), 69);
    studio.OnChildTrigger(nullptr, CShowPortrait::kNextKey, g_decideTrigger);
    EXPECT_EQ(studio.GetRow(), 39);
    studio.Release();
    // A set drops duplicates, so two rows sharing an entry would make the count below fall short.
    std::set<int> others;
    for (int row = 0; row < CShowPortrait::kRowCount; ++row)
        for (int k = 0; k < CShowPortrait::GetRowData(row).alternateCount; ++k)
            others.insert(CShowPortrait::GetPortraitEntry(row, k));
    EXPECT_EQ(int(others.size()), CShowPortrait::kAlternateCount);
    EXPECT_EQ(*others.begin(), 70);
    EXPECT_EQ(*others.rbegin(), 83);
    EXPECT_EQ(CShowPortrait::GetRowData(69).person, 213);
    EXPECT_EQ(CShowPortrait::GetRowData(56).person, 60);
}

TEST_F(PhotoStudio, EndingsOpenTheirProfilesWhenTheStudioOpens)
{
    struct Case {
        const char* name;
        int hero;
        std::vector<int> opened;
    };
    const Case cases[] = {
        {"hero 5", 5, {37, 48, 55, 69}},
        {"hero 2", 2, {62}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_systemData.SetDefaults();
        std::memset(g_systemData.profiles, 0, sizeof g_systemData.profiles); // row 62 is open by default
        int seen[7] = {};
        seen[c.hero] = 1;
        viewtest::QuitAfter quit(5);
        RunPhotoStudio(seen);
        // The forced quit ends the run through the game state; without putting it back the next
        // case's studio would be told to quit at once.
        g_gameState = kGameTitle;
        // The rows of both cases together, so each hero is also checked not to open the other's
        // profiles.
        for (int row : {37, 48, 55, 69, 62}) {
            bool open = std::find(c.opened.begin(), c.opened.end(), row) != c.opened.end();
            EXPECT_EQ(g_systemData.IsProfileUnlocked(row), int(open)) << row;
        }
    }
}

TEST_F(PhotoStudio, AMissingPortraitArchiveLeavesTheFrameEmpty)
{
    // Must go before Create, which still succeeds without it.
    std::remove(m_folder.PathOf("Portrait.tv4").c_str());
    CShowPortrait studio;
    ASSERT_EQ(studio.Create(0, CShowPortrait::kFirstAlbumEnd), 1);
    uint32_t key = 0;
    ASSERT_EQ(studio.GetPortrait().GetColourKey(&key), 1);
    // A pixel still holding the colour key means no portrait was drawn there.
    EXPECT_EQ(uint32_t(studio.GetPortrait().ReadPixel(POINT{144, 200}, CSurfaceBase::kNoColour)), key);
    studio.Release();
}

TEST_F(PhotoStudio, LooksAsTheReferenceShowsIt)
{
    // The first album chosen, row 0 with its profile open and its other
    // portrait not yet bought.
    g_systemData.SetProfileUnlocked(0);
    int seen[7] = {1, 0, 0, 0, 0, 0, 0};
    // Frame 20 falls after the return key of frames 3 and 4 has chosen the album and before the
    // click of frame 30 closes it.
    viewtest::FrameGrabber grab(20, RECT{0, 0, 640, 480});
    Script("3 key down return\n4 key up return\n" + Click(30, kClose) + "40 key down escape\n41 key up escape\n");
    // A backstop: the escape at frame 40 should already have ended the run.
    viewtest::QuitAfter quit(60);
    RunPhotoStudio(seen);
    g_gameState = kGameTitle;
    // Stops here if frame 20 was never reached, as the next line dereferences the picture.
    ASSERT_TRUE(grab.picture);
    EXPECT_TRUE(testsupport::MatchesReference(*grab.picture, "game/data/photo_studio.png"));
}

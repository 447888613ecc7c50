#pragma once
// The screens over a new game of the sample world (protagonist 0, the same
// draws every time): the pictures they show, the message window and its
// catalogue, the screen effects, the game's own answers beneath the screens
// and the screens' own to the world and the game; the items' holders put
// back after each test. Input comes from scripted steps played as their
// screens come up.
#include "engine/Cp949.h"
#include "engine/Random.h"
#include "game/CTv4Game.h"
#include "screens/CScreenServices.h"
#include "screens/ItemUse.h"
#include "tests/game/GameAnswersFixture.h"
#include "tests/ui/StepDriver.h"
#include "tools/sample/CharaSample.h"
#include "tools/sample/DeckShipPictures.h"
#include "tools/sample/ItemPictures.h"
#include "tools/sample/MessageCatalogueGenerator.h"
#include "tools/sample/PortraitSample.h"
#include "tools/sample/ShipPictures.h"
#include "tools/sample/ZodiacPictures.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/CWaitTriggerView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFixedDataSource.h"
#include "world/CPersonElement.h"
#include "world/CPlayerPerson.h"
#include "world/CRequestElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"

#include <dirent.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace screenstest {

inline const std::map<std::string, datakit::Bytes>& ScreenFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        using Writer = bool (*)(sample::SampleContext&);
        for (Writer w : {Writer(sample::WriteInfobox), sample::WriteInfobox2, sample::WriteDeckScreenPictures,
                         sample::WriteMainbox, sample::WriteScreenEffectPictures, sample::WriteMessageCatalogue,
                         sample::WriteZodiac, sample::WriteBustUps, sample::WriteFigures, sample::WriteItemIcons,
                         sample::WriteItemSmallIcons, sample::WriteShipPictures, sample::WriteGunPictures,
                         sample::WriteFirstGrp, sample::WriteDeckShipPictures, sample::WriteCombatScreenPictures})
            if (!w(ctx))
                return out;
        if (DIR* dir = opendir(scratch.Path().c_str())) {
            while (dirent* e = readdir(dir))
                if (e->d_name[0] != '.')
                    out[e->d_name] = scratch.Read(e->d_name);
            closedir(dir);
        }
        return out;
    }();
    return files;
}

// The land of the item maps: a block across the date line, columns 2490-9
// of rows 40-59.
class CTestGrid : public CItemMapGrid {
public:
    int Open() override { return ++opened; }
    int IsLandCell(int column, int row) const override
    {
        asked.push_back({column, row});
        return (column >= 2490 || column < 10) && row >= 40 && row < 60;
    }
    void Close() override {}
    int opened = 0;
    mutable std::vector<std::pair<int, int>> asked;
};

class ScreensTest : public viewtest::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        ASSERT_GT(ScreenFiles().size(), 20u) << "the sample files could not be made";
        for (const auto& [name, bytes] : ScreenFiles())
            m_folder.Write(name, bytes);
        ASSERT_EQ(g_screenEffect.Load(), 1);
        SeedRandom(1);
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_TRUE(g_game.StartNewGame(SGameSeed{0, 0}));
        InstallScreenAnswers();
        InstallItemMapGrid(&m_grid);
    }
    void TearDown() override
    {
        Script("");
        InstallItemMapGrid(nullptr);
        InstallWorldScreens(nullptr);
        InstallGameScreens(nullptr);
        g_screenEffect.Release();
        WidgetTest::TearDown();
    }

    // The player holds the item.
    static void Give(int item)
    {
        GetItemElement()->GetItem(item)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
    }
    // The first items of a kind, `count` of them.
    static std::vector<int> ItemsOfKind(int kind, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < kItemCount && int(out.size()) < count; ++i)
            if (GetItemElement()->GetItem(i)->GetKind() == kind)
                out.push_back(i);
        return out;
    }
    static int OwnerKind(int item) { return GetItemElement()->GetItem(item)->GetOwner().kind; }

    CGameAnswers m_answers; // the game's own, below the screens
    CTestGrid m_grid;
};

// The screens while a game is being played, as the game's menus open
// them; the player's request and its mark cleared after each test.
class PlayingScreensTest : public ScreensTest {
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        m_state = g_gameState;
        g_gameState = kGamePlaying;
    }
    void TearDown() override
    {
        g_gameState = m_state;
        GetRequestElement()->GetRequest(CRequestElement::kPlayerRequest)->Clear();
        GetPersonElement()->GetPlayerPerson()->SetFlag(CPlayerPerson::kRequestAccomplished, 0);
        ScreensTest::TearDown();
    }

private:
    int m_state = 0;
};

// ---- scripted input

using viewtest::ClickAt;
using viewtest::ClickChild;
using viewtest::Is;
using viewtest::KeyPress;

inline bool IsClickWait(CView* top) { return Is<CWaitTriggerView>(top); }
inline bool IsMenu(CView* top) { return Is<CMenuBaseView>(top); }

using Step = viewtest::ScriptStep;
using Driver = viewtest::StepDriver;

// A message read: a click where it waits.
inline Step Read() { return Step{IsClickWait, [](CView*) { return ClickAt(POINT{320, 300}); }}; }
// The yes/no menu answered (its items are the base's children, yes first).
inline Step Answer(bool yes)
{
    return Step{IsMenu, [yes](CView*) { return KeyPress(yes ? "return" : "escape"); }};
}
inline Step ClickOn(std::function<bool(CView*)> ready, std::function<int(CView*)> key)
{
    return Step{ready, [key](CView* top) { return ClickChild(top, key(top)); }};
}

// Reads every message that waits for a click and answers every yes/no
// question (yes unless told), while it lives; counts them.
class CAutoReader : public CVivizad {
public:
    explicit CAutoReader(bool yes = true) : m_yes(yes) { Register(); }
    ~CAutoReader() override { Unregister(); }
    void Run() override
    {
        if (plat::headless::GetInput()->GetPendingCount() != 0 || ++m_idle < 3)
            return;
        CView* top = g_viewManager.GetFirstChild();
        std::string script;
        if (IsClickWait(top)) {
            script = ClickAt(POINT{320, 300});
            ++read;
        } else if (IsMenu(top) && dynamic_cast<CMenuBaseView*>(top)->GetData() == GetYesNoMenu()) {
            script = KeyPress(m_yes ? "return" : "escape");
            ++answered;
        }
        if (!script.empty()) {
            std::string error;
            EXPECT_TRUE(plat::headless::GetInput()->LoadScript(script, &error)) << error;
            m_idle = 0;
        }
    }
    int read = 0;
    int answered = 0;

private:
    bool m_yes;
    int m_idle = 0;
};

} // namespace screenstest

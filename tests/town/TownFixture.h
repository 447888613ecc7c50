#pragma once
// The town over a new game of the sample world (protagonist 0, whose fleet
// lies in its home port): the screens' fixture with the town's own pictures
// and the command bar's buttons, the game playing.
#include "tests/screens/ScreensFixture.h"
#include "ui/CMenuBaseView.h"
#include "ui/MessageFunctions.h"
#include "tools/sample/TownPictures.h"
#include "tools/sample/UiPictures.h"
#include "ui/CMenuBaseView.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CShipElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"

namespace towntest {

using screenstest::Driver;
using viewtest::Watcher;

inline const std::map<std::string, datakit::Bytes>& TownFiles()
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        std::map<std::string, datakit::Bytes> out;
        if (!sample::WriteTownPictures(ctx) || !sample::WriteMapPoints(ctx) || !sample::WriteComButtons(ctx))
            return out;
        for (const char* name : {"TownGrp.TV4", "mappoint.tv4", "combtn.tv4"})
            out[name] = scratch.Read(name);
        return out;
    }();
    return files;
}

// A place's own menu (not a yes/no question).
inline bool IsPlaceMenu(CView* top)
{
    auto* menu = dynamic_cast<CMenuBaseView*>(top);
    return menu && menu->GetData() != GetYesNoMenu();
}
// Row `row` of a place menu clicked.
inline viewtest::ScriptStep ChooseRow(int row)
{
    return screenstest::ClickOn(IsPlaceMenu, [row](CView*) { return row; });
}
// The rows of a menu: 1 shown, '.' hidden.
inline std::string MenuRows(CView* top)
{
    const CMenuData* data = dynamic_cast<CMenuBaseView*>(top)->GetData();
    std::string rows;
    for (int i = 0; i < data->GetCount(); ++i)
        rows += data->IsVisible(i) ? '1' : '.';
    return rows;
}

class TownTest : public screenstest::PlayingScreensTest {
protected:
    void SetUp() override
    {
        PlayingScreensTest::SetUp();
        ASSERT_EQ(TownFiles().size(), 3u) << "the town's pictures could not be made";
        for (const auto& [name, bytes] : TownFiles())
            m_folder.Write(name, bytes);
    }

    static CFleet* Fleet() { return GetFleetElement()->GetFleet(GetHero()); }
    static CShip* Ship(int s) { return GetShipElement()->GetShip(s); }
    static CShip* Flagship() { return Fleet()->GetShipPlace(0)->GetShip(); }
    static CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }
    static int64_t Gold() { return PlayerForce()->GetGold(); }
    static void SetGold(int64_t gold) { PlayerForce()->AddGold(gold - Gold()); }
    static CTown* Town(int t) { return GetTownElement()->GetTown(t); }
    // The fleet moved to lie in the town.
    static void LieIn(int town) { Fleet()->EnterTown(town); }
};

// The player's fleet in its home port, town 11, in a normal state: the
// fixture of the places' runs, with the world's clock.
class TownPlaceTest : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        Town(11)->SetNormal();
        LieIn(11);
    }
    static uint32_t Steps() { return GetWorld()->GetStepCount(); }
};

// ---- a place's menus by the keys

// A row of a place menu chosen by the keys: down `row` times, then decide.
inline viewtest::ScriptStep Row(int row)
{
    return {IsPlaceMenu, [row](CView*) {
                std::string script;
                int frame = 1;
                for (int i = 0; i < row; ++i, frame += 4)
                    script += std::to_string(frame) + " key down down\n" + std::to_string(frame + 1) + " key up down\n";
                return script + std::to_string(frame + 2) + " key down return\n" + std::to_string(frame + 3) +
                       " key up return\n";
            }};
}
inline viewtest::ScriptStep Leave() { return {IsPlaceMenu, [](CView*) { return viewtest::KeyPress("escape"); }}; }

} // namespace towntest

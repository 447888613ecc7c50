/*
 * Stands in for the sea view while the rules of life at sea run, so a test can choose what they
 * see and read back what they asked for. Questions are answered from the public fields, which a
 * test sets first; most requests become a line of text in the log, in call order, and Did, Count
 * and Began search it. StartBattle also changes state, both here and in the shared mobile ships,
 * so later answers differ.
 */
#pragma once
// An ocean scene as the rules of life at sea see it: open sea everywhere
// but the cells a test sets, and a record of what the rules asked of it.
#include "sea/CSeaLifeScene.h"
#include "tools/geo/MapGrid.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"

#include <string>
#include <vector>

namespace sealifetest {

// The mobile ships as a new process has them: a new game only empties
// them, and the tests after these must not see the crews they left.
inline void ForgetMobileShips()
{
    CMobileShipElement* mobiles = GetMobileShipElement();
    for (int i = 0; i < kMobileShipCount; ++i) {
        CMobileShip* s = mobiles->GetShip(i);
        // The fields below are set one by one after Clear, so the result doesn't rest on which of
        // them Clear resets.
        s->Clear();
        s->x = s->y = 0;
        s->heading = SAngle(0);
        s->durability = s->crew = 0;
        s->state = s->secondState = 0;
    }
    mobiles->driftMask = 0;
    mobiles->ClearFort();
}

class CRecordingOceanScene : public CSeaLifeScene {
public:
    const COceanMapData& GetMapGrid() const override { return grid; }
    int IsInBattle() const override { return battle; }
    void FadeOutLoopingSounds() override { Log("fade"); }
    void PlaySound(int effect, int loopKind) override { Log("sound " + std::to_string(effect) + "/" + std::to_string(loopKind)); }
    void StopSound(int effect) override { Log("stop " + std::to_string(effect)); }
    void StopMusic() override { Log("music off"); }
    void RestartIncidentSoundAndMusic() override { Log("restart"); }
    void Redraw() override { Log("redraw"); }
    void BeginAurora() override { Log("aurora"); }
    void ShowSearchCircle(int radius, int show) override
    {
        // Radius 40 gives "circle 40" when shown and "circle off 40" when hidden, so Began("circle
        // ") matches both.
        Log((show ? "circle " : "circle off ") + std::to_string(radius));
    }
    void ShowSearchPicture(int picture) override { Log("picture " + std::to_string(picture)); }
    // Wakes are counted per ship, not logged. The number indexes the array directly, so it must
    // lie in 0 to kMobileShipCount - 1.
    void SetWake(int mobileShip, const SWorldPos&) override { ++wakes[mobileShip]; }
    // Records the ship by its index and the wanted heading, as in "steer 4 192"; the ship itself
    // is neither turned nor moved.
    void MoveInBattle(CMobileShip& ship, SAngle wanted) override
    {
        Log("steer " + std::to_string(GetMobileShipElement()->IndexOf(&ship)) + " " + std::to_string(wanted.value));
    }
    int StartBattle(int enemyFleet, int battleFleet, const SBattleMessage* message) override
    {
        std::string s = "battle " + std::to_string(enemyFleet) + " by " + std::to_string(battleFleet);
        // With a message the entry goes on with the first number of its table and both texts, as
        // in "battle 5 by 0 12 A|B", so Did needs all of it.
        if (message)
            s += std::string(" ") + std::to_string((*message->table)[0]) + " " + message->text1 + "|" + message->text2;
        Log(s);
        // From here IsInBattle answers 1 until the test sets the field back.
        battle = 1;
        GetMobileShipElement()->battleFleet = uint8_t(battleFleet);
        return 1;
    }
    int RunMeetingEvents(int fleet) override
    {
        Log("meet " + std::to_string(fleet));
        return eventBattleFleet;
    }
    void RunFoundEvents(int item) override { Log("found " + std::to_string(item)); }
    void ShowItem(int item) override { Log("item " + std::to_string(item)); }
    void ShowDiscoveryTitle(int area) override { Log("title " + std::to_string(area)); }

    bool Did(const std::string& what) const
    {
        for (const std::string& s : log)
            if (s == what)
                return true;
        return false;
    }
    int Count(const std::string& what) const
    {
        int n = 0;
        for (const std::string& s : log)
            n += s == what;
        return n;
    }
    bool Began(const std::string& prefix) const
    {
        // Searching backwards from position 0 can only match at the start. "sound 1" also matches
        // "sound 12/0"; "sound 1/" does not.
        for (const std::string& s : log)
            if (s.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    geo::MapGrid grid;
    int battle = 0;
    int eventBattleFleet = kNoFleet;
    int wakes[kMobileShipCount] = {};
    std::vector<std::string> log;

private:
    void Log(const std::string& s) { log.push_back(s); }
};

} // namespace sealifetest

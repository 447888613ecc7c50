#pragma once
// A new game of the built-in world data run by the game object, playing,
// with every run of the events recorded (and, when a test says, the scene
// they leave rewritten).
#include "game/CEvent.h"
#include "game/CTv4Game.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/GameState.h"
#include "world/CWorldData.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace gametest {

struct SRecordingEvents : CSceneEventHandler {
    std::vector<SEventRequest> requests;
    std::function<SSceneDesc(const SEventRequest&, const SSceneDesc&)> rewrite;

    SSceneDesc Run(const SEventRequest& request, const SSceneDesc& scene) override
    {
        requests.push_back(request);
        return rewrite ? rewrite(request, scene) : scene;
    }
};

class NewGameTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
        ASSERT_EQ(g_game.StartNewGame(SGameSeed{0}), 1);
        g_gameState = kGamePlaying;
        g_event.SetHandler(&events);
    }
    void TearDown() override
    {
        g_event.SetHandler(nullptr);
        g_game.DestroyScenes();
        g_gameState = kGameTitle;
        g_game.StartNewGame(SGameSeed{});
        SetFixedDataOpener(nullptr);
    }

    SRecordingEvents events;
};

} // namespace gametest

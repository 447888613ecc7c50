// The layering check: the table's reach, and the includes it refuses in a
// small planted tree.
#include "tests/support/TempFolder.h"
#include "tools/layercheck/LayerCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using layercheck::CLayerTable;
using layercheck::SFault;
using testsupport::TempFolder;

namespace {

datakit::Bytes Text(const std::string& s)
{
    return datakit::Bytes(s.begin(), s.end());
}

const char* const kTable = "# lowest first\n"
                           "platform\n"
                           "world  platform\n"
                           "game   world\n"
                           "sea    game\n"
                           "minigames game\n";

CLayerTable Table()
{
    CLayerTable table;
    std::string error;
    EXPECT_TRUE(table.Parse(kTable, &error)) << error;
    return table;
}

std::vector<std::string> Messages(const std::vector<SFault>& faults)
{
    std::vector<std::string> out;
    for (const SFault& f : faults)
        out.push_back(f.file + ":" + std::to_string(f.line) + ": " + f.message);
    return out;
}

} // namespace

TEST(LayerCheck, TheTableReachesEveryLayerBeneathAndNoSibling)
{
    CLayerTable table = Table();
    EXPECT_EQ(table.Reach("sea"), (std::set<std::string>{"sea", "game", "world", "platform"}));
    EXPECT_FALSE(table.Reach("sea").count("minigames"));

    std::string error;
    EXPECT_FALSE(CLayerTable().Parse("game world\nworld\n", &error));
    EXPECT_NE(error.find("world"), std::string::npos) << error;
    EXPECT_FALSE(CLayerTable().Parse("world\nworld\n", &error));
    EXPECT_FALSE(CLayerTable().Parse("# nothing\n", &error));
}

TEST(LayerCheck, IncludesThatReachUpwardAreEachReported)
{
    CLayerTable table = Table();
    struct Case {
        const char* path;
        const char* include;
        bool fault;
    } cases[] = {
        {"world/records/CFleet.cpp", "#include \"game/CEvent.h\"", true},
        {"world/CFleet.cpp", "#include \"platform/Types.h\"", false},
        {"world/CFleet.cpp", "  #  include \"world/CTown.h\"", false},
        {"sea/COceanScene.cpp", "#include \"minigames/Rats.h\"", true},
        {"world/CFleet.cpp", "#include \"tools/sample/Ships.h\"", true},
        {"tests/world/FleetTest.cpp", "#include \"tools/sample/Ships.h\"", false},
        {"tests/world/FleetTest.cpp", "#include \"game/CTv4Game.h\"", true},
        {"tests/fuzz/save.cpp", "#include \"sea/COceanScene.h\"", false},
        {"tools/tv4/main.cpp", "#include \"sea/COceanScene.h\"", false},
        {"world/CFleet.cpp", "// #include \"game/CEvent.h\"", false},
        {"game/CGame.cpp", "#include <SDL.h>", true},
        {"tools/tv4/main.cpp", "#include <SDL2/SDL.h>", true},
        {"platform/sdl/SdlVideo.cpp", "#include <SDL.h>", false},
        {"platform/Driver.cpp", "#include \"platform/sdl/SdlVideo.h\"", true},
        {"engine/CMainWindow.cpp", "#include \"platform/sdl/SdlBackend.h\"", true},
        {"bench/views.cpp", "#include \"platform/sdl/SdlBackend.h\"", true},
        {"tools/tv4/main.cpp", "#include \"platform/sdl/SdlBackend.h\"", false},
        {"tests/platform/SdlVideoTest.cpp", "#include \"platform/sdl/SdlVideo.h\"", false},
        {"game/CMoviePlayer.cpp", "#include <libavcodec/avcodec.h>", true},
        {"tools/sample/SampleMovie.cpp", "#include <libswscale/swscale.h>", true},
        {"platform/movie/MovieReader.cpp", "#include <libavformat/avformat.h>", false},
    };
    for (const Case& c : cases) {
        std::string text = std::string("// a file\n") + c.include + "\n";
        std::vector<SFault> faults = layercheck::CheckFile(c.path, text, table);
        EXPECT_EQ(faults.size(), c.fault ? 1u : 0u) << c.path << " " << c.include;
        if (!faults.empty())
            EXPECT_EQ(faults[0].line, 2) << c.path;
    }
}

TEST(LayerCheck, APlantedUpwardIncludeFailsTheTree)
{
    TempFolder dir;
    dir.Write("cmake/Layers.txt", Text(kTable));
    dir.Write("world/CFleet.cpp", Text("#include \"world/CFleet.h\"\n#include \"platform/Types.h\"\n"));
    dir.Write("game/CGame.cpp", Text("#include \"world/CFleet.h\"\n"));
    std::vector<SFault> faults;
    std::string error;
    ASSERT_TRUE(layercheck::CheckTree(dir.Path(), &faults, &error)) << error;
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(Messages(faults));

    dir.Write("world/save/CSaveFile.h", Text("#pragma once\n\n#include \"sea/CSeaArea.h\"\n"));
    ASSERT_TRUE(layercheck::CheckTree(dir.Path(), &faults, &error)) << error;
    EXPECT_EQ(Messages(faults), std::vector<std::string>{"world/save/CSaveFile.h:3: includes sea/CSeaArea.h, a "
                                                         "header of sea, which is not beneath world"});

    TempFolder empty;
    EXPECT_FALSE(layercheck::CheckTree(empty.Path(), &faults, &error));
}

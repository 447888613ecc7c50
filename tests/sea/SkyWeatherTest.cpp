// The sky of the sea view (the fade from one weather's picture to the
// next, the parallax, the aurora's pan), the weather over it (clouds, rain,
// snow, storm, fog, lightning with its thunder) and the search circle, over
// the sample Sky.tv4, Weather.tv4 and SE.tv4.
#include "sea/C3DMapData.h"
#include "sea/CEffectSprite.h"
#include "sea/CSearchCircleSolidSprite.h"
#include "sea/CSkySprite.h"

#include "engine/Random.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "tests/engine/DisplayFixture.h"
#include "tests/support/Installed.h"
#include "tests/support/ReferenceImage.h"
#include "tests/support/TempFolder.h"
#include "tools/sample/SampleSound.h"
#include "tools/sample/SkyPictures.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/save/SSystemData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

const RECT kView{16, 32, 480, 464};
const RECT kSkyStart{16, 32, 480, 80};

// The sample set's files these tests read, made once.
const datakit::Bytes& SampleFile(const std::string& name)
{
    static const std::map<std::string, datakit::Bytes> files = [] {
        std::map<std::string, datakit::Bytes> out;
        testsupport::TempFolder scratch;
        sample::SampleContext ctx(scratch.Path());
        if (sample::WriteSkyPictures(ctx) && sample::WriteWeatherPictures(ctx) && sample::WriteSoundEffects(ctx))
            for (const char* f : {sample::kSkyArchive, sample::kWeatherArchive, "SE.tv4"})
                out[f] = scratch.Read(f);
        return out;
    }();
    auto found = files.find(name);
    static const datakit::Bytes none;
    return found == files.end() ? none : found->second;
}

class SkyWeatherTest : public displaytest::DisplayTest {
protected:
    void SetUp() override
    {
        DisplayTest::SetUp();
        m_folder = std::make_unique<testsupport::TempFolder>();
        for (const char* f : {sample::kSkyArchive, sample::kWeatherArchive, "SE.tv4"}) {
            ASSERT_FALSE(SampleFile(f).empty()) << f;
            m_folder->Write(f, SampleFile(f));
        }
        m_savedWeather = GetWorld()->weather;
        m_savedSteps = GetWorld()->stepCount;
        m_savedDrift = GetWorld()->windDrift;
        m_savedGust = GetWorld()->gust;
        m_savedSystem = g_systemData;
        m_savedIncident = FleetData()->GetIncident();
        m_fleet = GetFleetElement()->GetFleet(GetHero());
        m_savedPosition = m_fleet->m_position;
        // The open Atlantic in the first month: a steady wind.
        m_fleet->m_position = SWorldPos{17000, 6000};
        GetWorld()->stepCount = 0;
        GetWorld()->windDrift = kCalmWindDrift;
        GetWorld()->gust = 0;
        FleetData()->ClearIncident();
        ASSERT_TRUE(m_projection.Build(0));
        SeedRandom(7);
    }
    void TearDown() override
    {
        g_soundManager.Terminate();
        GetWorld()->weather = m_savedWeather;
        GetWorld()->stepCount = m_savedSteps;
        GetWorld()->windDrift = m_savedDrift;
        GetWorld()->gust = m_savedGust;
        g_systemData = m_savedSystem;
        m_fleet->m_position = m_savedPosition;
        if (m_savedIncident == kNoIncident)
            FleetData()->ClearIncident();
        else
            FleetData()->SetIncident(m_savedIncident);
        m_folder.reset();
        DisplayTest::TearDown();
    }
    static CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }

    // The view as it is drawn now, the sea below the horizon a plain blue.
    std::shared_ptr<plat::PixelSurface> ViewFrame()
    {
        EXPECT_TRUE(Frame());
        auto view = plat::PixelSurface::Create(464, 432, plat::Format565());
        plat::CopyRect(*view, POINT{0, 0}, *g_displayManager.GetBackBuffer(), &kView, false);
        return view;
    }

    // The thunder asks the game's own sound host whether effects are on.
    CSystemSoundHost m_soundHost;
    testsupport::TInstalled<CSoundHost> m_installedSound{&InstallSoundHost, &m_soundHost};
    std::unique_ptr<testsupport::TempFolder> m_folder;
    C3DMapData m_projection{kView};
    uint8_t m_savedWeather = 0;
    uint32_t m_savedSteps = 0;
    uint8_t m_savedDrift = 0;
    uint8_t m_savedGust = 0;
    SSystemData m_savedSystem;
    int m_savedIncident = kNoIncident;
    CFleet* m_fleet = nullptr;
    SWorldPos m_savedPosition;
};

std::vector<uint16_t> Pixels(const CSurfaceBase& s) { return displaytest::PixelsOf(*s.GetSurface()); }

// The fade copies the cells of one step of the 4 x 4 pattern a frame: after
// step s exactly the cells of steps 0..s show the new picture; after the
// seventeenth the new picture is the one in use.
TEST_F(SkyWeatherTest, WeatherChangeFadesThroughTheDitherPattern)
{
    static const int kRow[17] = {1, 3, 0, 3, 0, 0, 2, 2, 1, 3, 0, 2, 1, 3, 1, 2, 0};
    static const int kColumn[17] = {1, 3, 2, 1, 3, 0, 2, 0, 3, 0, 1, 3, 0, 2, 2, 1, 1};
    CSurface from, to;
    ASSERT_TRUE(from.LoadIndexedEntry(sample::kSkyArchive, 0, 0, 0));
    ASSERT_TRUE(to.LoadIndexedEntry(sample::kSkyArchive, 1, 1, 0));
    const std::vector<uint16_t> a = Pixels(from), b = Pixels(to);
    const int w = from.GetWidth();

    CSkySprite sky;
    ASSERT_TRUE(sky.Create(kSkyStart));
    GetWorld()->weather = 0;
    sky.Update(&m_projection);
    ASSERT_EQ(Pixels(*sky.GetPicture()), a);
    GetWorld()->weather = 1;
    bool copied[4][4] = {};
    for (int s = 0; s < 17; ++s) {
        sky.Update(&m_projection);
        copied[kRow[s]][kColumn[s]] = true;
        if (s == 16)
            break;
        ASSERT_TRUE(sky.GetIncomingPicture()) << s;
        const std::vector<uint16_t> now = Pixels(*sky.GetPicture());
        int wrong = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            int y = int(i) / w, x = int(i) % w;
            wrong += now[i] != (copied[y % 4][x % 4] ? b[i] : a[i]);
        }
        EXPECT_EQ(wrong, 0) << "after step " << s;
        if (s == 7) {
            // Half way the sky band is half the one sky, half the other.
            displaytest::Block sea(464, 384, MakeColourRef(20, 50, 110));
            sea.Show(RECT{16, m_projection.GetHorizonY(), 480, 464}, 100, nullptr);
            EXPECT_TRUE(testsupport::MatchesReference(*ViewFrame(), "sea/data/sky_fade_half.png"));
            sea.Hide();
        }
    }
    EXPECT_FALSE(sky.GetIncomingPicture());
    EXPECT_EQ(Pixels(*sky.GetPicture()), b);
    EXPECT_EQ(sky.GetPictureKind(), 1);
}

// In the speed-first mode, into the aurora and out of it the new sky shows
// at once; the sea's haze follows the sky.
TEST_F(SkyWeatherTest, SomeChangesShowAtOnce)
{
    struct Case {
        int mode, fromWeather, fromAurora, toWeather, toAurora;
        bool fades;
    } cases[] = {
        {0, 0, 0, 1, 0, true},  {1, 3, 0, 9, 0, true},   {2, 0, 0, 1, 0, false},
        {0, 0, 0, 0, 1, false}, {0, 5, 1, 5, 0, false},
    };
    for (const Case& c : cases) {
        g_systemData.SetGraphicsMode(c.mode);
        CSkySprite sky;
        ASSERT_TRUE(sky.Create(kSkyStart));
        GetWorld()->weather = uint8_t(c.fromWeather);
        sky.SetAurora(c.fromAurora);
        sky.Update(&m_projection);
        GetWorld()->weather = uint8_t(c.toWeather);
        sky.SetAurora(c.toAurora);
        sky.Update(&m_projection);
        EXPECT_EQ(sky.GetIncomingPicture() != nullptr, c.fades) << c.mode << " " << c.fromWeather << " " << c.toWeather;
        EXPECT_EQ(sky.GetPictureKind(), c.toAurora ? CSkySprite::kAuroraPicture : c.toWeather);
    }
    // Mode 0 shades the far rows: dark under the aurora and in a storm
    // front, red at sunset.
    g_systemData.SetGraphicsMode(0);
    for (auto [weather, specular] : {std::pair{9, 0x1F1F1Fu}, {7, 0xDF1F1Fu}, {0, 0xDFDFDFu}}) {
        CSkySprite sky;
        ASSERT_TRUE(sky.Create(kSkyStart));
        GetWorld()->weather = uint8_t(weather);
        sky.Update(&m_projection);
        EXPECT_EQ(m_projection.GetVertices()[0].specular, specular) << weather;
    }
}

// The sky slides a pixel for every 32 map units east or west, wraps round
// its picture however far the fleet goes, stands still under the aurora,
// which pans once to its right end; its bottom lies on the horizon.
TEST_F(SkyWeatherTest, SkyScrollsWithTheShipAndTheAuroraPans)
{
    CSkySprite sky;
    ASSERT_TRUE(sky.Create(kSkyStart));
    GetWorld()->weather = 0;
    sky.Update(&m_projection);
    RECT r;
    sky.GetRect(&r);
    EXPECT_EQ(r.bottom, m_projection.GetHorizonY());
    const int width = sky.GetPicture()->GetWidth();
    struct Step {
        int fineWest, column;
    } steps[] = {
        {-32 * 128 * 5, 5},                 // 5 x 32 units east
        {32 * 128 * 7, (width - 2) % width}, // 7 x 32 west: back past the start
        {-31, (width - 2) % width},          // less than a pixel's worth
        {-32 * 128 * width * 3, (width - 2) % width},
    };
    for (const Step& s : steps)
        EXPECT_EQ(sky.Scroll(s.fineWest), s.column) << s.fineWest;

    sky.SetAurora(1);
    sky.Update(&m_projection);
    ASSERT_EQ(sky.GetPictureKind(), CSkySprite::kAuroraPicture);
    EXPECT_EQ(sky.Scroll(-32 * 128 * 10), 0);
    const int end = (kSkyStart.left + sky.GetPicture()->GetWidth() - kSkyStart.right) * 128;
    int frames = 0;
    while (sky.GetColumn() * 128 + 128 <= end && frames < 100000) {
        sky.Update(&m_projection);
        ++frames;
    }
    // An eighth of a pixel a frame, then no further.
    EXPECT_NEAR(frames, (end - 64) / 16, 8);
    int column = sky.GetColumn();
    for (int f = 0; f < 20; ++f)
        sky.Update(&m_projection);
    EXPECT_EQ(sky.GetColumn(), column);
    EXPECT_EQ(column, end / 128);
}

// A cloud that drifts out on one side comes back on the other at a random
// place along it; in fog and when becalmed the clouds stand still.
TEST_F(SkyWeatherTest, CloudsDriftWithTheWindAndWrap)
{
    CCloudData cloud;
    ASSERT_TRUE(cloud.Load(kView, 0));
    const int w = cloud.light->GetWidth(), h = cloud.light->GetHeight();
    cloud.x = kView.right - 3;
    cloud.y = 100;
    cloud.Move(kView, POINT{5, 0});
    EXPECT_EQ(cloud.x, kView.left - w + 1);
    EXPECT_GE(cloud.y, kView.top);
    EXPECT_LE(cloud.y, kView.bottom - h);
    cloud.x = 200;
    cloud.y = kView.top - h + 2;
    cloud.Move(kView, POINT{0, -4});
    EXPECT_EQ(cloud.y, kView.bottom - 1);
    EXPECT_GE(cloud.x, kView.left);

    for (int incident : {int(kNoIncident), int(kIncidentFog), int(kIncidentBecalmed)}) {
        if (incident == kNoIncident)
            FleetData()->ClearIncident();
        else
            FleetData()->SetIncident(incident);
        CEffectSprite weather;
        ASSERT_TRUE(weather.Create(kView));
        POINT before{weather.GetCloud(0).x, weather.GetCloud(0).y};
        for (int f = 0; f < 3; ++f)
            weather.Update();
        POINT after{weather.GetCloud(0).x, weather.GetCloud(0).y};
        bool moved = before.x != after.x || before.y != after.y;
        EXPECT_EQ(moved, incident == kNoIncident) << incident;
    }
}

// A flash lasts three frames, blacking out the view, and the thunder
// follows it.
TEST_F(SkyWeatherTest, LightningFlashesThreeFramesThenThunders)
{
    ASSERT_EQ(g_soundManager.Initialize("TV4FV"), CSoundManager::kReady);
    FleetData()->SetIncident(kIncidentLightning);
    CEffectSprite weather;
    ASSERT_TRUE(weather.Create(kView));
    EXPECT_EQ(weather.GetLightningFrame(), 0); // the incident opens with a flash
    for (int f = 1; f <= 3; ++f) {
        weather.Update();
        EXPECT_EQ(weather.GetLightningFrame(), f);
        EXPECT_FALSE(g_soundManager.IsSoundPlaying(CEffectSprite::kThunderSound));
    }
    weather.Update();
    EXPECT_EQ(weather.GetLightningFrame(), -1);
    EXPECT_TRUE(g_soundManager.IsSoundPlaying(CEffectSprite::kThunderSound));
}

// One frame of each weather over the view: the sky of a weather kind, the
// clouds, and the rain, snow, storm, fog, lightning or aurora of a sea
// incident.
TEST_F(SkyWeatherTest, WeatherFramesAtChosenFrames)
{
    struct Case {
        const char* name;
        int incident, weather, frames;
    } cases[] = {
        {"rain", kIncidentRain, 2, 4},   {"snow", kIncidentSnow, 12, 4}, {"storm", kIncidentStorm, 9, 4},
        {"fog", kIncidentFog, 3, 4},     {"lightning", kIncidentLightning, 9, 1},
        {"aurora", kIncidentAurora, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedRandom(11);
        FleetData()->SetIncident(c.incident);
        GetWorld()->weather = uint8_t(c.weather);
        C3DMapData projection(kView);
        ASSERT_TRUE(projection.Build(c.incident == kIncidentAurora ? 17 : 0));
        CSkySprite sky;
        CEffectSprite weather;
        ASSERT_TRUE(sky.Create(kSkyStart));
        ASSERT_TRUE(weather.Create(kView));
        for (int f = 0; f < c.frames; ++f) {
            sky.Update(&projection);
            weather.Invalidate();
            ASSERT_TRUE(Frame());
        }
        displaytest::Block sea(464, 432, MakeColourRef(20, 50, 110));
        sea.Show(RECT{16, projection.GetHorizonY(), 480, 464}, 100, nullptr);
        weather.Invalidate();
        EXPECT_TRUE(testsupport::MatchesReference(*ViewFrame(), std::string("sea/data/weather_") + c.name + ".png"));
        sea.Hide();
    }
}

// The search circle: a half-white disc about the fleet; points of a large
// circle that fall beyond the horizon or off the sides are brought to the
// edge of what can be seen, never used unmapped.
TEST_F(SkyWeatherTest, SearchCircleLiesOnTheVisibleSea)
{
    for (int radius : {40, 150, 400}) {
        CSearchCircleSolidSprite circle(&m_projection, radius);
        ASSERT_EQ(circle.GetVertexCount(), CSearchCircleSolidSprite::kPoints) << radius;
        for (int i = 0; i < circle.GetVertexCount(); ++i) {
            const plat::TLVertex& v = circle.GetVertices()[i];
            EXPECT_GE(v.sy, float(m_projection.GetHorizonY()) - 1) << radius;
            EXPECT_EQ(v.diffuse, CSearchCircleSolidSprite::kColour);
        }
    }
    displaytest::Block sea(464, 432, MakeColourRef(0, 0, 0));
    sea.Show(kView, 100, nullptr);
    CSearchCircleSolidSprite circle(&m_projection, 40);
    ASSERT_TRUE(circle.Create(kView));
    ASSERT_TRUE(Frame());
    // Over black, half white: grey at the fleet, black far outside.
    POINT fleet{128, 192};
    ASSERT_TRUE(m_projection.SquareToScreenInt(&fleet));
    uint8_t r, g, b;
    plat::PixelToRgb(plat::Format565(), displaytest::BackPixel(fleet.x, fleet.y), &r, &g, &b);
    EXPECT_NEAR(r, 127, 8);
    EXPECT_NEAR(g, 127, 8);
    EXPECT_EQ(displaytest::BackPixel(20, 460), displaytest::Pixel(MakeColourRef(0, 0, 0)));
    sea.Hide();
}

} // namespace

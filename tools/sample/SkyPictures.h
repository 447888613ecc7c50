#pragma once
// "Sky.tv4": the sea view's sky by the weather, 14 indexed images each with
// its own colour list (entry k is read with palette k): kinds 0-12 of the
// weather, 512 × 128 and seamless east-west, and the aurora (entry 13),
// wider than the view so that it can pan. The sky's bottom row lies on the
// horizon. "Weather.tv4": the pictures of the weather over the sea view,
// all in the colour list of entry 0: fog (0, 512 × 480), the rain, storm and
// snow tiles (1-3, 32 × 32, seamless), the lightning (4, three 144 × 320
// frames side by side on black) and four clouds, each light and dark
// (5 + 2i and 6 + 2i). Everything that shows the sea through is magenta.
#include "tools/datakit/Canvas.h"
#include "tools/sample/SampleContext.h"

namespace sample {

constexpr const char* kSkyArchive = "Sky.tv4";
constexpr const char* kWeatherArchive = "Weather.tv4";
constexpr int kSkyPictureCount = 14;
constexpr int kSkyWidth = 512;
constexpr int kSkyHeight = 128;
constexpr int kAuroraWidth = 720;
enum WeatherEntry : int {
    kWeatherFog = 0,
    kWeatherRain = 1,
    kWeatherStorm = 2,
    kWeatherSnow = 3,
    kWeatherLightning = 4,
    kWeatherFirstCloud = 5,
    kWeatherEntryCount = 13,
};
constexpr datakit::Rgb kWeatherKey{255, 0, 255};

// The sky of weather kind 0-12, or the aurora for 13.
datakit::Canvas DrawSkyPicture(int kind);
datakit::Canvas DrawWeatherPicture(int entry);

bool WriteSkyPictures(SampleContext& ctx);
bool WriteWeatherPictures(SampleContext& ctx);

} // namespace sample

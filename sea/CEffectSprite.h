#pragma once
// The weather over the whole sea view: four clouds drifting with the wind,
// and by the player's sea incident rain, snow or a storm falling, fog lying
// over the sea, or lightning that blacks out the view for three frames and
// is followed by thunder. Pictures from "Weather.tv4".
#include "engine/CFlatSprite.h"
#include "engine/CSurface.h"

#include <memory>

class CRenderTarget;

// One cloud: where its top-left corner lies on the screen, and its light
// and dark pictures ("Weather.tv4" entries 5 + 2i and 6 + 2i).
class CCloudData {
public:
    virtual ~CCloudData() = default;

    // The pictures of cloud `index` (0-3), each keyed by its top-left
    // pixel, and a place within the area at random; 0 when a picture
    // cannot be read.
    int Load(const RECT& area, int index);
    // On by the step; a cloud that leaves the area comes back on the far
    // side at a random place along it.
    void Move(const RECT& area, const POINT& step);
    // The light or the dark picture, cut to the clip, with its key.
    int Draw(CRenderTarget& target, const RECT& clip, int dark);

    int x = 0;
    int y = 0;
    std::unique_ptr<CSurface> light;
    std::unique_ptr<CSurface> dark;

private:
    int RandomX(const RECT& area) const;
    int RandomY(const RECT& area) const;
};

class CEffectSprite : public CFlatSimpleSprite {
public:
    static constexpr uint32_t kOrder = 203;
    static constexpr int kCloudCount = 4;
    static constexpr int kThunderSound = 35;

    ~CEffectSprite() override;

    // The rectangle (the whole view), the weather pictures of the current
    // incident, the four clouds; at order 203. 0, released, on failure.
    int Create(const RECT& rect);
    void Release();
    // The weather pictures again for the incident now; the ocean scene
    // calls it when the incident changes.
    void Reload();
    // Once a frame (the display runs it): the clouds move with the wind,
    // the rain, snow or storm falls, a flash of lightning runs or starts.
    void Update() override;
    int Draw(CRenderTarget& target) override;

    int GetLightningFrame() const { return m_lightningFrame; }
    POINT GetPatternOffset() const { return POINT{m_offsetX, m_offsetY}; }
    const CCloudData& GetCloud(int i) const { return m_clouds[i]; }
    CSurface* GetWeatherPicture() const { return m_weather.get(); }

private:
    int LoadWeather();

    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_lightningFrame = -1; // -1: no flash, 0-2 the flash's frame
    std::unique_ptr<CSurface> m_weather;
    std::unique_ptr<CSurface> m_lightning;
    CCloudData m_clouds[kCloudCount];
};

#pragma once
// A flat sprite that animates a strip of equal frames stacked top to bottom
// in one picture: a sequence of frame numbers, each shown for a number of
// display frames, played once, looped or stopped. It advances once per
// display frame while it is in the drawn layer (its sprite Update).
#include "engine/CModelFlatSprite.h"
#include "engine/CSurface.h"

#include <cstdint>
#include <memory>
#include <vector>

class CAnimeSprite : public CModelFlatSprite {
public:
    static constexpr int kNoStop = 0xFFFF;

    CAnimeSprite() = default;
    ~CAnimeSprite() override;
    CAnimeSprite(const CAnimeSprite&) = delete;
    CAnimeSprite& operator=(const CAnimeSprite&) = delete;

    CSurface* GetSurface() override { return m_picture.get(); }
    void Update() override { Tick(); }

    // In the top layer at `rect` with `layer` as its draw order, showing the
    // current frame.
    int Show(const RECT& rect, uint32_t layer);
    // The sequence freed, the picture released and deleted, out of the layer.
    void Release();
    // Play once, at the start, no sequence, one frame in the strip, one tick
    // a frame, no stop position.
    void ResetAnimation();
    // A copy of `length` frame numbers becomes the sequence.
    void SetFrames(const uint32_t* frames, int length);
    // One display frame of the animation.
    void Tick();

    // The picture, owned from here on; its frame count in the strip.
    void SetPicture(std::unique_ptr<CSurface> picture, int framesInStrip);
    // Shows frame `frame` of the strip; a number past the strip shows its
    // last frame.
    void ShowStripFrame(uint32_t frame);

    int GetMode() const { return m_mode; }
    void SetMode(int mode) { m_mode = mode; }
    int GetTick() const { return m_tick; }
    void SetTick(int tick) { m_tick = tick; }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    int GetLength() const { return m_length; }
    int GetFramesInStrip() const { return m_framesInStrip; }
    int GetTicksPerFrame() const { return m_ticksPerFrame; }
    void SetTicksPerFrame(int ticks) { m_ticksPerFrame = ticks; }
    int GetStopPosition() const { return m_stopPosition; }
    void SetStopPosition(int position) { m_stopPosition = position; }
    const std::vector<uint32_t>& GetSequence() const { return m_sequence; }
    // The strip frame the sequence shows at the current position; -1 without one.
    int GetCurrentFrame() const;
    // Shows the strip frame of the sequence at the current position.
    void ShowCurrentFrame();

private:
    std::unique_ptr<CSurface> m_picture;
    int m_mode = 0;
    int m_tick = 0;
    int m_position = 0;
    int m_length = 0;
    int m_framesInStrip = 1;
    int m_ticksPerFrame = 1;
    int m_stopPosition = kNoStop;
    std::vector<uint32_t> m_sequence;
};

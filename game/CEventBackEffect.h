#pragma once
// Brings a new picture onto a target (a surface sprite or a plain surface)
// frame by frame with one of nine transitions, on a 33-ms frame clock of its
// own and pumping the window's events itself, so that it runs inside any
// modal loop. Also the two screen effects built on the same clock: the sweep
// (a picture uncovered by a gap running across black covers) and the wave.
//
// The effect rectangle is in the target's coordinates; the source is read
// from its own top-left corner (source pixel (x, y) lands on the target at
// (left + x, top + y)).
#include "engine/CSurface.h"
#include "engine/CSurfaceSprite.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>

// kind 1-9, a variant of the kind, and the speed: the effect lasts
// base << speed frames.
struct SBackEffectParams {
    int32_t kind = 0;
    int32_t variant = 0;
    int32_t speed = 0;
};

// The sweep: an event picture, the way the gap runs (0 across, 1 down, 2 and
// 3 diagonal), the direction flag and the gap's width.
struct SSweepParams {
    int picture = 0;
    int kind = 0;
    int flag = 0;
    int gap = 0;
};

enum BackEffectKind : int {
    kEffectCopy = 0,
    kEffectPush = 1,
    kEffectDissolve = 2,
    kEffectBlinds = 3,
    kEffectStaircase = 4,
    kEffectGrid = 5,
    kEffectBlocks = 6,
    kEffectSoftWipe = 7,
    kEffectSpiral = 8,
    kEffectIris = 9,
};

class CEventBackEffect {
public:
    static constexpr uint32_t kFrameTime = 33;
    // Speeds above this are taken as this: the frame count stays far from
    // overflowing (a 32-frame kind at this speed runs for days already).
    static constexpr int kMaxSpeed = 20;

    CEventBackEffect();
    virtual ~CEventBackEffect();
    CEventBackEffect(const CEventBackEffect&) = delete;
    CEventBackEffect& operator=(const CEventBackEffect&) = delete;

    virtual int Begin();
    // Pumps events until n frames have passed since the start (time while
    // the display is inactive does not count), then one display update and
    // one input dispatch: 1, or 0 when the game is quitting.
    virtual int WaitFrames(int n);
    virtual int IsRunning();

    // Not owned; the sprite is invalidated after every frame drawn.
    void SetTarget(CSurfaceSprite* sprite);
    void SetTarget(CSurfaceBase* surface);
    // Also sets the rectangle to the source's size at (0, 0).
    void SetSource(CSurfaceBase* source);
    void SetRect(const RECT& rect) { m_rect = rect; }
    const RECT& GetRect() const { return m_rect; }

    void Play(const SBackEffectParams& params);
    // A transition picked by the number the animations use (1-4 push from
    // the top, bottom, left, right; 5 and 21 dissolve; 6, 7 blinds across,
    // down; 8 staircase; 9, 10 grid from the borders, the centres; 11 blocks
    // implode; 12 explode; 13-16 soft wipe from the top, bottom, left,
    // right; 17, 18 spiral inwards, outwards; 19, 20 iris closing, opening;
    // any other number a plain copy at once), lasting `frames` frames.
    void PlayNumbered(int number, int frames);
    // The kind and variant of a transition number; kind 0 for a plain copy.
    static SBackEffectParams NumberedTransition(int number);
    void PlaySweep(const SSweepParams& params, int frames);
    // Amplitude, period, full frames, fade frames, fade mode.
    void PlayWave(uint16_t amplitude, uint16_t period, uint16_t fullFrames, uint16_t fadeFrames, uint16_t mode);

    // The place (x, y) inside every 4 × 4 cell that the dissolve fills as
    // its step `index` (0-15).
    static POINT DissolveCell(int index);
    // The number of frames of a kind at a speed; 0 for a kind without frames.
    static int FrameCount(int kind, int speed);
    // Whether the variant is one the kind has.
    static int IsVariantValid(int kind, int variant);

    // The one frame of a kind on the whole rectangle, as Play draws it at
    // frame f of n (the kept copy made first where the kind needs it).
    // For the blocks, the random speeds are drawn on the first frame.
    void DrawFrame(int kind, int variant, int f, int n);
    int SaveTargetCopy();
    void FreeTargetCopy();

protected:
    // A kind and variant over n frames; kind 0 or above 9 a plain copy at
    // once, without waiting.
    void PlayFor(int kind, int variant, int n);
    CSurfaceBase* TargetSurface() const { return m_surface; }
    void InvalidateTarget();
    // The next frame number of the common frame rule, clamped to n.
    int NextFrame(int f, int n) const;
    // Whether the display shows frames now.
    static int IsDisplayActive();
    // Handles the pending window events; 0 once the window has quit.
    static int PumpEvents();
    // 1 while the display is away (the pause noted, a frame slept); else 0,
    // with the time it was away since the last call in `away`.
    int WaitWhileAway(uint32_t* away);

    uint32_t m_startTick = 0;
    uint32_t m_pauseTick = 0;

private:
    struct SBlock;
    void CopySpan(int y, int x0, int x1);
    void CopyWhole();
    void DrawPush(int variant, int f, int n);
    void DrawDissolve(int f, int n);
    void DrawBlinds(int variant, int f, int n);
    void DrawStaircase(int f, int n);
    void DrawGrid(int variant, int f, int n);
    void DrawBlocks(int variant, int f, int n);
    void DrawSoftWipe(int variant, int f, int n);
    void DrawSpiralTiles(int variant, int count);
    void DrawIris(int variant, int f, int n);
    void MakeBlocks(int n);
    void PlaySpiral(int variant, int n);
    void PlayStraightSweep(const SSweepParams& params, int frames);
    void PlaySlantSweep(const SSweepParams& params, int frames);
    plat::PixelSurface* TargetPixels() const;
    plat::PixelSurface* SourcePixels() const;

    CSprite* m_sprite = nullptr;
    CSurfaceBase* m_surface = nullptr;
    CSurfaceBase* m_source = nullptr;
    RECT m_rect{0, 0, 0, 0};
    std::unique_ptr<CSurface> m_copy;
    std::unique_ptr<SBlock[]> m_blocks;
    int m_blockCount = 0;
};

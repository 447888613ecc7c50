#pragma once
// The player of the scripted animations of "EVA.TV4" (the events' scenes,
// the opening and the endings) onto a target sprite. An animation has four
// tracks timed in 33-ms frames from its start: pictures (drawing commands
// run one after the other, each drawing one from its start frame on), the
// captions, the music and the sound effects. While a picture command waits
// or draws, the three other tracks are run at every pass of its frame loop,
// one record a pass.
//
// Picture commands ("groups": length, opcode, start and end frame, then the
// operands from byte 8; a rectangle is four s32 (left, top, right, bottom),
// in every command alike, the pans and zooms' included):
//   1 the fill colour   2, 3 a picture into slot 0 or 1   4 a fill brought in
//   5, 6 part of a slot's picture brought in   7, 8 pan and zoom
//   9, 10 a picture wave   11, 12 a strip scrolled in   13 a sweep   14 a wait
// The transitions are numbered (CEventBackEffect::PlayNumbered); a group
// without a transition (number 0 or above 21) takes effect as soon as the
// group before it has finished.
#include "game/CEventAnimData.h"
#include "game/CEventBackEffect.h"
#include "game/CTextAnimeSprite.h"

#include "engine/CBitmap.h"

#include <memory>

class CEventAnimation : public CEventBackEffect {
public:
    static constexpr const char* kArchive = "EVA.TV4";
    static constexpr int kSlotCount = 8;
    static constexpr uint32_t kTextOrder = 701;

    enum Opcode : int {
        kFillColour = 1,
        kLoadPicture0 = 2,
        kLoadPicture1 = 3,
        kFill = 4,
        kPicture0 = 5,
        kPicture1 = 6,
        kPanZoom0 = 7,
        kPanZoom1 = 8,
        kWave0 = 9,
        kWave1 = 10,
        kScroll0 = 11,
        kScroll1 = 12,
        kSweep = 13,
        kWait = 14,
    };
    enum MusicCommand : int { kMusicStop = 48, kMusicPlay = 49, kMusicPause = 50, kMusicResume = 51 };
    enum SoundCommand : int { kSoundStopAll = 64, kSoundStop = 65, kSoundPlay = 66 };

    CEventAnimation();
    ~CEventAnimation() override;

    // Animation n of the archive onto the target; then the set-up groups
    // (those that start before frame 0) at once. 0 when the archive, the
    // entry or its magic is missing: nothing is played then.
    int Load(CSurfaceSprite* target, int animation);
    // The same from an entry's bytes.
    int LoadData(CSurfaceSprite* target, std::vector<uint8_t> data);
    // Every remaining group in order, then RunToEnd; nothing without a
    // target or data. Ends early when the game quits.
    void Play();
    // The pictures, the data and the caption layer let go; no target.
    void Unload();

    // Waits, running the side tracks, for the current group's start frame.
    int Begin() override;
    // Waits, running the side tracks, until n frames after the group's
    // start; then one caption step, a display update and an input dispatch.
    int WaitFrames(int n) override;
    virtual void PlayMusic(int track);
    // What follows the last group: nothing here.
    virtual void RunToEnd();

    // One group of the picture track.
    void RunGroup(const CEventAnimRecord& group);
    // The side tracks at frame f, one record each.
    void RunTextTrack(int f);
    void RunMusicTrack(int f);
    void RunSoundTrack(int f);
    // One step of the current caption's effect.
    void AnimateText();

    // The frame of the animation's clock now.
    int CurrentFrame() const;
    uint32_t GetStartTick() const { return m_animStart; }
    COLORREF GetFillColour() const { return m_fillColour; }
    const CBitmap& GetSlot(int slot) const { return m_slots[slot]; }
    CTextAnimeSprite* GetTextLayer() const { return m_text.get(); }
    const CEventAnimData& GetData() const { return m_data; }
    // The next record of each track.
    int GetCursor(int track) const { return m_cursor[track]; }

protected:
    // Handles the pending window events; 0 when the animation is to end.
    // Here a quit also ends the game.
    virtual int PumpAnimationEvents();
    // After every input dispatch: 1 when the animation is to end.
    virtual int CheckSkip() { return 0; }
    // One pass of a wait: the events, the side tracks at the current frame,
    // the time the display was away moved on; 0 when the animation ends.
    int Pass();
    void RunSideTracks();
    // A frame shown: a caption step, a display update, an input dispatch.
    int ShowFrame();
    int MusicLeft() const;
    CEventAnimRecord MusicRecord() const;

private:
    CSurfaceSprite* m_target = nullptr;
    CEventAnimData m_data;
    int m_cursor[CEventAnimData::kTrackCount] = {};
    COLORREF m_fillColour = 0;
    CBitmap m_slots[kSlotCount];
    uint32_t m_animStart = 0;
    int m_groupStart = 0; // the current group's start frame
    bool m_sideTracksRun = false;
    int m_lastTrackFrame = 0; // the frame the side tracks last ran at
    // The current caption.
    uint32_t m_phaseStart = 0;
    int m_textShown = 0;
    int m_textOut = 0;
    int m_textDone = 0;
    std::unique_ptr<CTextAnimeSprite> m_text;

    void MoveTicks(uint32_t by);
    void DrawFill(const CEventAnimRecord& g, int n);
    void DrawPicture(const CEventAnimRecord& g, int slot, int n);
    void DrawPanZoom(const CEventAnimRecord& g, int slot, int n);
    void DrawWave(const CEventAnimRecord& g, int slot, int n);
    void DrawScroll(const CEventAnimRecord& g, int slot, int n);
    void DrawSweep(const CEventAnimRecord& g, int n);
};

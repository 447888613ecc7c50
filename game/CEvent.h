#pragma once
// The event system, `g_event`: the hero's loaded event file with the event
// flags and counters, as a record of the save file (class 16), and the run
// of the story events a scene reports: the seek over the trigger list of the
// request's kind, the match of each record against the request and the
// world, the script each record chooses, and the occurred, one-shot and
// repeat marks. A handler may stand in for the whole run (the tests use one
// to see what is asked).
#include "game/CEventData.h"
#include "game/CEventScreen.h"
#include "game/CEventScriptBuffer.h"
#include "game/CEventStill.h"
#include "game/SEventRequest.h"
#include "game/SSceneDesc.h"
#include "world/CObject.h"

// What the scripts of one run do with the scene.
class CSceneEventHandler {
public:
    virtual ~CSceneEventHandler() = default;
    virtual SSceneDesc Run(const SEventRequest& request, const SSceneDesc& scene) = 0;
};

struct SDate;
struct SEventTriggerLayout;

class CEvent : public CSaveObject, public CEventSeeker, public CEventStillManager {
public:
    int GetClassId() const override { return kClassEvent; }
    int GetIndex() const override { return 0; }
    const char* GetName() const override;
    int GetMaxNameLength() const override { return 8; }
    int IsInUse() const override { return IsLoaded(); }
    int IsLoaded() const { return IsEventFileLoaded() ? 1 : 0; }

    // Loads the seed's hero's event file afresh (flags clear, counters not
    // set), for a new game and before a save is read over it.
    int InitNewGame(const SGameSeed& seed) override;
    int Save(CSaveDataFile& file) override { return SaveState(file); }
    int Load(CSaveDataFile& file) override { return LoadState(file); }
    // At the return to the title: the event file is let go.
    void Reset();

    // The events that match the request, with the scene they start from;
    // the descriptor the run leaves. Nothing runs while the game is not
    // playing.
    SSceneDesc RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene);
    // With the game's current scene.
    SSceneDesc RunEvents(const SEventRequest& request);
    // Null: no handler.
    void SetHandler(CSceneEventHandler* handler) { m_handler = handler; }

    // Script `script` of a trigger record; `matched` is the record's match
    // as the seek counts it. 0 does nothing; the game-over number ends the
    // game; any other runs its execute elements from the event file's
    // script table or the hero's script archive.
    void RunScript(int script, SEventTrigger trigger, int matched);

    // Whether the record (with its checked layout) holds for the request at
    // the date; 1 or 0.
    int MatchTrigger(SEventTrigger trigger, const SEventTriggerLayout& layout, const SEventRequest& request,
                     const SDate& now);
    // Scripts: the scene that follows the run; a town descriptor for another
    // place redraws the background for it.
    void SetSceneDesc(const SSceneDesc& scene);
    // Scripts: end the seek after the running record.
    void StopSeek() { m_stop = 1; }
    const SEventRequest& GetRequest() const { return m_request; }
    const SSceneDesc& GetRunSceneDesc() const { return m_scene; }
    int IsViewOpen() const { return m_viewOpen; }
    // A run of the events is under way (its scripts may raise shares in
    // any town).
    int IsRunning() const { return m_runDepth > 0; }

    // The event screen's 608 x 448 background sprite: the screen's own while
    // it is open; a test may lend one (not owned; null: none, and the
    // background operations do nothing).
    void SetBackground(CSurfaceSprite* sprite) { m_background = sprite; }
    CSurfaceSprite* GetBackground() const { return m_background; }
    CEventScreen& GetScreen() { return m_screen; }

    // The background operations: drawn straight into the sprite for effect
    // kind 0 or speed 4 and more, else brought in by the effect.
    // The colour is a Windows colour value.
    void FillBackground(COLORREF colour, const SBackEffectParams& effect, int clearStills);
    // Town 0-96; other towns leave the background as it was.
    void ShowTownBackground(int town, int facility, const SBackEffectParams& effect);
    // Picture 0-399; other numbers leave the background as it was.
    void ShowEventBackground(int picture, const SBackEffectParams& effect);
    void ShowSiteBackground(int picture, const SBackEffectParams& effect);
    void ClearStills(const SBackEffectParams& effect);
    CEventStill* AddStill(const SEventStillParams& params, const SBackEffectParams& effect);
    using CEventStillManager::AddStill;
    // Animation n of "EVA.TV4" played on the background; nothing while the
    // screen is closed or when the animation cannot be loaded.
    void PlayAnimation(int animation);
    // The sweep over an event picture on the background, `frames` long.
    void PlaySweep(const SSweepParams& params, int frames);
    // 0 show and draw the player's gold, 1 draw, 2 hide, 3 nothing.
    void UpdateInfoBox(int op);

    // Copies (a refused load gives the running game's events back).
    CEvent() = default;
    CEvent(const CEvent&) = default;
    CEvent& operator=(const CEvent&) = default;
    ~CEvent() = default;

private:
    // Runs `draw` on the sprite or on a temporary surface the effect then
    // brings in; 1 when it drew directly.
    template <class Draw>
    int DrawBackground(const SBackEffectParams& effect, Draw draw);

    void SeekTriggers();
    // The event screen, shared by every script of one seek; `ranBefore`
    // when a script of this seek already ran.
    void OpenEventView(int ranBefore);
    void CloseEventView();

    CSceneEventHandler* m_handler = nullptr;
    int m_runDepth = 0;
    SSceneDesc m_scene;
    SEventRequest m_request;
    int m_stop = 0;
    int m_viewOpen = 0;
    CSurfaceSprite* m_background = nullptr;
    CEventScriptBuffer m_scripts;
    CEventScreen m_screen;
};

extern CEvent g_event;
// The event flags of `g_event`.
extern SEventFlags& g_eventFlags;
// The music track playing when the event screen last opened (27: none).
extern int g_eventMusicTrack;

/*
 * Runs the story events that fit a scene's request and hands back the scene to go on with.
 * RunEventsForScene stores request and scene, then SeekTriggers walks one trigger list, tests
 * records with MatchTrigger and passes the chosen script number to RunScript. Scripts act on the
 * same object: they replace m_scene, raise m_stop and draw through the background operations on
 * m_background. The event screen opens at the first script that runs, is shared by later ones and
 * must be closed after the seek, which also brings the scene's music back.
 */
#include "game/CEvent.h"

#include "engine/CDisplayManager.h"
#include "game/CEventAnimation.h"
#include "game/CEventArt.h"
#include "game/CSceneManager.h"
#include "game/EventPicture.h"
#include "game/SEventReferenceData.h"
#include "game/SEventScript.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "engine/CSurfaceTextArea.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "world/CForceElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "ui/GameState.h"
#include "world/SGameSeed.h"
#include "world/CPersonElement.h"
#include "world/CTownElement.h"
#include "world/CWorldData.h"
#include "world/WorldTables.h"

CEvent g_event;

// Bound while globals are initialised in file order, so it has to stay below g_event.
SEventFlags& g_eventFlags = g_event.GetFlags();

int g_eventMusicTrack = CSoundManager::kNoTrack;

const char* CEvent::GetName() const
{
    return "\xC0\xCC\xBA\xA5\xC6\xAE"; // "이벤트"
}

int CEvent::InitNewGame(const SGameSeed& seed)
{
    m_viewOpen = 0;
    m_scripts.Free();
    return LoadEventFile(seed.protagonist);
}

void CEvent::Reset()
{
    m_scripts.Free();
    FreeEventFile();
    m_viewOpen = 0;
    m_screen.Release();
}

SSceneDesc CEvent::RunEventsForScene(const SEventRequest& request, const SSceneDesc& scene)
{
    // A script that raises another request must not start a second seek
    // over the lists the first is walking.
    if (g_gameState != kGamePlaying || m_runDepth > 0)
        return scene;
    // Raised before the handler is asked too, so a request made from inside a handler also gets
    // its scene back unchanged.
    ++m_runDepth;
    if (m_handler) {
        SSceneDesc result = m_handler->Run(request, scene);
        --m_runDepth;
        return result;
    }
    m_scene = scene;
    m_request = request;
    // The view opens lazily: if no record yields a script, nothing is drawn and CloseEventView
    // returns at once.
    m_viewOpen = 0;
    SeekTriggers();
    CloseEventView();
    --m_runDepth;
    return m_scene;
}

SSceneDesc CEvent::RunEvents(const SEventRequest& request)
{
    return RunEventsForScene(request, GetCurrentSceneDesc());
}

void CEvent::SeekTriggers()
{
    // A copy taken once, so a script that moves the calendar does not change which later records
    // of this seek match.
    const SDate now = GetWorld()->GetCalendar();
    m_stop = 0;
    int ran = 0;
    const int kind = m_request.kind;
    for (int i = 0; i < GetTriggerCount(kind) && g_gameState == kGamePlaying; ++i) {
        SEventTrigger trigger = GetTriggerInList(kind, i);
        const SEventTriggerLayout* layout = GetTriggerLayout(kind, i);
        if (!trigger || !layout || trigger.IsDisabled())
            continue;
        int matched = MatchTrigger(trigger, *layout, m_request, now);
        int script;
        // Take a record with kSetRepeat and no one-shot mark over four seeks: held, held, not
        // held, held. It runs the high, low, low and high script, because the first match sets
        // kRepeat and the failed one clears it.
        if (matched && (trigger.GetState() & TriggerState::kRepeat)) {
            // Held again while repeating: the low script, and no new marks.
            script = trigger.GetLowScript();
            matched = 0;
        } else if (matched) {
            script = trigger.GetHighScript();
        } else {
            trigger.SetState(trigger.GetState() & ~TriggerState::kRepeat);
            script = trigger.GetLowScript();
        }
        // Script 0 opens no view, yet a matched record still gets its marks below.
        if (script != 0) {
            OpenEventView(ran);
            m_scene.eventsRan = 1;
            RunScript(script, trigger, matched);
            ran = 1;
            // The script may have ended the game and let the file go.
            trigger = GetTriggerInList(kind, i);
            if (!trigger)
                break;
        }
        if (matched) {
            // Read again: the script may have rewritten its own numbers.
            uint32_t state = trigger.GetState() | TriggerState::kOccurred;
            const uint32_t desc = trigger.GetDescription();
            if (desc & TriggerDesc::kOneShot)
                state |= TriggerState::kDisabled;
            if (desc & TriggerDesc::kSetRepeat)
                state |= TriggerState::kRepeat;
            trigger.SetState(state);
        }
        // Tested after the marks, so the record whose script stopped the seek still counts as
        // occurred.
        if (m_stop)
            break;
    }
}

namespace {

// In mode 0 a value of 255 passes even when the request has no valid town. Modes 1 and 2 need a
// town record to compare with.
int MatchTown(int mode, int value, int town)
{
    const CTown* record = town >= 0 && town < kTownCount ? GetTownElement()->GetTown(town) : nullptr;
    switch (mode) {
    case 0: return value == 255 || (record && value == town);
    case 1: return record && value == record->GetCultureIndex();
    case 2: return record && value == record->GetRegion();
    default: return 1; // the town set decides
    }
}

int MatchSubject(SEventTrigger trigger, const SEventRequest& request)
{
    const int value = trigger.GetPlaceValue(), mode = trigger.GetPlaceMode();
    switch (request.kind) {
    case kTriggerFound:
    case kTriggerLanding: return value == request.subject;
    case kTriggerContact:
    case kTriggerBattleEnd:
    case kTriggerEncounter: {
        // The mode indexes this array, so it must be 0 to 3. Mode 3 compares the value with itself
        // and so accepts any subject.
        const int by[4] = {request.commander, request.force, request.creatureKind, value};
        return value == by[mode];
    }
    case kTriggerFacility:
        if (trigger.GetFacility() != request.second)
            return 0;
        [[fallthrough]];
    case kTriggerArrival:
    case kTriggerTownMap:
    case kTriggerLeave: return MatchTown(mode, value, request.subject);
    default: return 0;
    }
}

// Field by field, a field of 255 passing: mode 1 on the date, 2 until it,
// 3 from it.
int MatchDate(uint32_t word, int mode, const SDate& now)
{
    const CPlayerPerson* player = GetPersonElement()->GetPlayerPerson();
    int fields[4] = {int(word >> 24), int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF)};
    // A month of 12 and a day of 31 stand for the player's birthday. The word 0xFF0C1FFF in mode 1
    // therefore holds on that day in any year, at any step.
    if (fields[1] == 12)
        fields[1] = player->GetBirthMonth();
    if (fields[2] == 31)
        fields[2] = player->GetBirthDay();
    const int current[4] = {now.year, now.month, now.day, now.step};
    for (int f = 0; f < 4; ++f) {
        if (fields[f] == 255 || current[f] == 255)
            continue;
        // Fields are not combined into one date: "until month 3, day 10" fails on day 20 of month
        // 2, since 10 is below 20.
        if ((mode == 1 && fields[f] != current[f]) || (mode == 2 && fields[f] < current[f]) ||
            (mode == 3 && fields[f] > current[f]))
            return 0;
    }
    return 1;
}

int MatchFlags(int test, const SEventFlags& flags, uint32_t packed)
{
    const SEventFlags wanted = SEventFlags::FromPacked(packed);
    // The wanted flags that are set now. With no flag wanted, all-of and none-of hold, while
    // any-of and the default test fail.
    const SEventFlags held = flags & wanted;
    switch (test) {
    case kFlagAllOf: return held == wanted;
    case kFlagAnyOf: return !held.IsEmpty();
    case kFlagNoneOf: return held.IsEmpty();
    default: return !(held == wanted);
    }
}

} // namespace

// Every section present in the record must hold, and the first failure ends the match. A negative
// layout offset means the record lacks that section. Offsets count bytes, hence the division by 4
// where Word takes a word index.
int CEvent::MatchTrigger(SEventTrigger trigger, const SEventTriggerLayout& layout, const SEventRequest& request,
                         const SDate& now)
{
    if (!MatchSubject(trigger, request))
        return 0;
    if (layout.outcomeList >= 0) {
        // Two bytes are skipped, then both lists are read with one cursor. With outcomeList 16,
        // two occurred and one not-occurred number, the reads are at 18, 20 and 22.
        size_t at = size_t(layout.outcomeList) + 2;
        for (int n = 0; n < layout.occurredCount; ++n, at += 2)
            if (!HasTriggerOccurred(trigger.U16At(at)))
                return 0;
        for (int n = 0; n < layout.notOccurredCount; ++n, at += 2)
            if (HasTriggerOccurred(trigger.U16At(at)))
                return 0;
    }
    if (layout.date >= 0 && !MatchDate(trigger.Word(size_t(layout.date) / 4), trigger.GetDateMode(), now))
        return 0;
    if (layout.battleOutcome >= 0 && request.kind == kTriggerBattleEnd) {
        // The top four bits list the accepted outcomes, outcome 0 highest: 12 (binary 1100)
        // accepts outcomes 0 and 1. Zero sets no restriction.
        const uint32_t accepted = trigger.Word(size_t(layout.battleOutcome) / 4) >> 28;
        if (accepted && (request.second < 0 || request.second > 3 || !(accepted & (8u >> request.second))))
            return 0;
    }
    if (layout.townSet >= 0) {
        const int town = request.subject;
        if (town < 0 || town >= 128)
            return 0;
        // The 128-bit set is stored with its highest word first: town 40 is bit 8 of the third
        // word, index 3 - 1 = 2.
        if (!(trigger.Word(size_t(layout.townSet) / 4 + size_t(3 - town / 32)) >> (town % 32) & 1))
            return 0;
    }
    // The index is also the test number given to MatchFlags, so flagWords must keep the order of
    // the kFlag constants.
    for (int t = 0; t < kFlagTestCount; ++t)
        if (layout.flagWords[t] >= 0 && !MatchFlags(t, GetFlags(), trigger.Word(size_t(layout.flagWords[t]) / 4)))
            return 0;
    if (layout.reference >= 0) {
        // A condition beyond the table answers as "always" does.
        auto evaluate = [this](int number) {
            uint32_t word = uint32_t(15) << SEventReferenceData::kSubjectShift;
            GetConditionWord(number, &word);
            return SEventReferenceData{word}.Evaluate();
        };
        // After 8 bytes come the single conditions, grouped by comparison 0 to 5, and then the
        // groups. The cursor runs through all of them, so each number must be stepped over exactly
        // once.
        size_t at = size_t(layout.reference) + 8;
        for (int kind = 0; kind < 6; ++kind)
            for (int n = 0; n < layout.conditionCounts[kind]; ++n, at += 2)
                if (!IsComparisonTrue(evaluate(trigger.U16At(at)), kind))
                    return 0;
        for (int g = 0; g < layout.groupCount; ++g) {
            // Four 4-bit slots, highest first: 0 is empty, otherwise the comparison plus one.
            // Header 0x3010 is followed by two condition numbers, tested with comparisons 2 and 0,
            // and one success is enough.
            const uint16_t header = trigger.U16At(at);
            at += 2;
            int held = 0;
            for (int slot = 0; slot < 4; ++slot) {
                const int v = header >> (12 - 4 * slot) & 15;
                if (v == 0)
                    continue;
                const int number = trigger.U16At(at);
                // Advances even when the group already holds, or the next header would be read
                // from the wrong place.
                at += 2;
                if (!held && IsComparisonTrue(evaluate(number), v - 1))
                    held = 1;
            }
            if (!held)
                return 0;
        }
    }
    return 1;
}

namespace {

// Facilities whose own music goes on through the event screen.
int KeepsTownMusic(const SSceneDesc& scene)
{
    // A range test, so it depends on the numeric order of the place constants.
    return scene.GetKind() == kSceneTown && scene.GetPlace() >= kPlaceRuins && scene.GetPlace() <= kPlaceCityGate;
}

} // namespace

void CEvent::OpenEventView(int ranBefore)
{
    if (!m_viewOpen) {
        g_soundManager.StopAllSounds();
        // Noted before any script can change the music; OpenEventView and CloseEventView restart
        // this track.
        g_eventMusicTrack = g_soundManager.GetCurrentTrack();
        m_screen.Create();
        CSurface& kept = m_screen.GetKeptBackground();
        if (m_request.kind == kTriggerTownMap || m_request.kind == kTriggerFacility) {
            if (m_request.subject >= 0 && m_request.subject < kTownCount)
                GetEventArt().DrawTownPicture(&kept, m_request.subject, m_request.second, 0, 0);
        } else {
            // Other requests keep a picture of the running scene. It has to be taken before
            // PushScreen puts the event screen in front.
            g_displayManager.ComposeFrame();
            g_displayManager.CopyScreenTo(&kept, 0, &CEventScreen::kBackgroundRect);
        }
        m_screen.RefreshBackground();
        const SSpriteScreenState state(0, 1, 0);
        g_displayManager.PushScreen(&state);
        m_screen.ShowSprites();
        m_background = &m_screen.GetBackground();
        m_viewOpen = 1;
        return;
    }
    if (!ranBefore)
        return;
    // A later script of the same seek starts from a clean state: no stills, the scene's music
    // where it applies, and a refreshed background.
    Clear();
    const int ocean = GetCurrentSceneDesc().GetKind() == kSceneOcean;
    if (!ocean && m_request.kind != kTriggerTownMap && m_request.kind != kTriggerLeave &&
        g_eventMusicTrack != CSoundManager::kNoTrack && !KeepsTownMusic(m_scene))
        g_soundManager.PlayMusic(g_eventMusicTrack, 0, 1);
    m_screen.RefreshBackground();
}

void CEvent::CloseEventView()
{
    if (!m_viewOpen)
        return;
    m_viewOpen = 0;
    g_soundManager.FadeOutLoopingSounds();
    constexpr int kEndingTrack = 25;
    const int kind = m_request.kind;
    // The ending track is not restarted, nor is music for these request kinds or for places that
    // keep their own.
    if (g_eventMusicTrack != CSoundManager::kNoTrack && g_eventMusicTrack != kEndingTrack && !KeepsTownMusic(m_scene) &&
        kind != kTriggerContact && kind != kTriggerEncounter && kind != kTriggerTownMap && kind != kTriggerLeave)
        g_soundManager.PlayMusic(g_eventMusicTrack, 0, 1);
    Clear();
    if (CCaptionSurfaceSprite* caption = g_screenEffect.GetCaption())
        caption->Hide();
    m_screen.HideSprites();
    g_displayManager.PopScreen();
    // Drops only the pointer to the screen's own sprite, before Release lets it go; a lent sprite
    // stays set.
    if (m_background == &m_screen.GetBackground())
        m_background = nullptr;
    m_screen.Release();
    g_screenEffect.Unmask();
}

void CEvent::RunScript(int script, SEventTrigger trigger, int matched)
{
    if (script == 0)
        return;
    if (script == kGameOverScript) {
        // Leaving kGamePlaying also ends the loop in SeekTriggers.
        g_gameState = kGameOver;
        GetWorldHost().SetGameOverKind(1);
        return;
    }
    // The chain of execute elements ends with the table.
    for (int s = script; g_gameState == kGamePlaying; ++s) {
        uint16_t element = 0;
        if (!GetExecuteElement(s, &element))
            return;
        // Bits 0-11 are the index, 12-13 the source, 14 asks for a frame and 15 continues the
        // chain. 0xD005 runs script 5 of the event file, updates the frame and goes on to element
        // s + 1.
        const int index = element & 0xFFF;
        switch (element >> 12 & 3) {
        case 1: RunEventScript(GetScript(index), trigger, matched); break;
        case 2:
            // An entry that fails to load is skipped, but its frame and chain bits still count.
            if (m_scripts.LoadEntry(GetHero(), index))
                RunEventScript(m_scripts.GetScript(), trigger, matched);
            break;
        default: break;
        }
        if (element & 0x4000)
            g_displayManager.UpdateFrame();
        if (!(element & 0x8000))
            return;
    }
}

void CEvent::SetSceneDesc(const SSceneDesc& scene)
{
    if (scene.GetKind() == kSceneTown) {
        if (m_scene.GetKind() != kSceneTown || scene.GetPlace() != m_scene.GetPlace())
            ShowTownBackground(scene.GetTown(), scene.GetPlace(), SBackEffectParams{});
        Clear();
    }
    m_scene = scene;
    // Set again because the assignment overwrote the mark SeekTriggers made.
    m_scene.eventsRan = 1;
}

template <class Draw>
int CEvent::DrawBackground(const SBackEffectParams& effect, Draw draw)
{
    if (!m_background || !m_background->IsCreated())
        return 0;
    if (effect.kind == 0 || effect.speed >= 4) {
        draw(static_cast<CSurfaceBase*>(m_background));
        m_background->Invalidate();
        return 1;
    }
    CSurface next;
    if (!next.Create(m_background->GetSize()))
        return 0;
    // Starts black, so whatever the drawing leaves uncovered has a defined colour.
    next.FillRect(nullptr, next.MakePixel(0));
    draw(static_cast<CSurfaceBase*>(&next));
    CEventBackEffect player;
    player.SetTarget(m_background);
    player.SetSource(&next);
    player.Play(effect);
    next.Release();
    m_background->Invalidate();
    return 0;
}

void CEvent::FillBackground(COLORREF colour, const SBackEffectParams& effect, int clearStills)
{
    if (clearStills)
        Clear();
    DrawBackground(effect, [colour](CSurfaceBase* s) { s->FillRect(nullptr, s->MakePixel(colour)); });
}

void CEvent::ShowTownBackground(int town, int facility, const SBackEffectParams& effect)
{
    if (town < 0 || town >= kTownCount)
        return;
    const CEventArt& art = GetEventArt();
    DrawBackground(effect, [&](CSurfaceBase* s) { art.DrawTownPicture(s, town, facility, 0, 0); });
}

void CEvent::ShowEventBackground(int picture, const SBackEffectParams& effect)
{
    if (picture < 0 || picture >= kEventPictureCount)
        return;
    // Only a direct draw returns 1, so a background brought in by an effect gets no further frame
    // here.
    if (DrawBackground(effect, [picture](CSurfaceBase* s) { DrawEventPicture(s, picture); }))
        g_displayManager.UpdateFrame();
}

void CEvent::ShowSiteBackground(int picture, const SBackEffectParams& effect)
{
    const CEventArt& art = GetEventArt();
    DrawBackground(effect, [&](CSurfaceBase* s) { art.DrawRemainsPicture(s, picture, 1); });
}

void CEvent::ClearStills(const SBackEffectParams&)
{
    Clear();
}

CEventStill* CEvent::AddStill(const SEventStillParams& params, const SBackEffectParams& effect)
{
    return CEventStillManager::AddStill(params, effect, kScriptOrder);
}

void CEvent::PlaySweep(const SSweepParams& params, int frames)
{
    if (!m_background || !m_background->IsCreated() || params.picture < 0 || params.picture >= kEventPictureCount)
        return;
    CEventBackEffect player;
    player.SetTarget(m_background);
    player.PlaySweep(params, frames);
    m_background->Invalidate();
}

void CEvent::UpdateInfoBox(int op)
{
    CSurfaceSprite& box = m_screen.GetInfoBox();
    if (op == 3 || !box.IsCreated())
        return;
    if (op == 2) {
        box.Hide();
        return;
    }
    // Blanked first so that old digits do not show through. Its 96 pixels hold exactly the sixteen
    // 6-pixel cells of "%16s", which keeps the number right-aligned.
    const RECT field{64, 2, 160, 14};
    box.FillRect(&field, box.MakePixel(0));
    const CForce* force = GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex());
    const char* digits = FormatFullWidthNumber(force ? int64_t(force->GetGold()) : 0);
    const char* text = g_ringStringBuffer.Format("%16s", digits);
    CSurfaceTextArea area(&box);
    const SIZE cell{6, 12};
    area.SetFontSize(&cell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    area.BeginDraw();
    area.SetCursor(field.left, field.top);
    area.Write(text);
    area.EndDraw();
    box.Invalidate();
    if (op == 0)
        m_screen.ShowInfoBox();
}

void CEvent::PlayAnimation(int animation)
{
    if (!m_background || !m_background->IsCreated())
        return;
    CEventAnimation player;
    if (player.Load(m_background, animation))
        player.Play();
    player.Unload();
}

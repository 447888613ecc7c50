/*
 * Runs an event script: RunEventScript moves a byte position through the script, and
 * ExecuteCommand decodes the word there, hands it to the handler of its class and returns a step
 * that says how far to go and what becomes of the result register. Choices, tests and mini games
 * set that register, and the conditional jumps read it through a shared pointer. The reading
 * helpers work from m_at, so ExecuteCommand sets it before a handler runs. Other effects go
 * straight to globals such as g_event and g_gameState, and once the latter leaves kGamePlaying the
 * loop stops.
 */
#include "game/SEventScript.h"

#include "engine/CSurfaceTextArea.h"
#include "game/CEvent.h"
#include "game/CGameMiniGames.h"
#include "game/CSoundManager.h"
#include "game/CTv4Game.h"
#include "game/EventPicture.h"
#include "game/SEventReferenceData.h"
#include "game/SEventUpdateData.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/CWaitAnimeSprite.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/MessageMacros.h"
#include "world/CFleetElement.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>

namespace {

// As an operand this says that the data itself follows in the script, in place of a number in the
// event tables.
constexpr uint16_t kInline = 0xFFFF;
constexpr int kPlainBoxSpeaker = 254;
constexpr int kCrewVariants = 9;
// Where the texts of a crew message begin: command word 2, mask 2, nine offsets 18 and speaker
// word 2 make 24 bytes.
constexpr size_t kCrewTexts = 24;
// Posts 16 and above speak as post 17.
constexpr int kCrewPostBeyond = 17;
// The built-in ships 202-206; the event fleet takes one of them.
constexpr int kEventShipCount = 5;
constexpr int kEventFleet = 62;
constexpr int kNoSlot = 5;

// Commands are whole 16-bit words, so a length that ends in a text is rounded up: 21 becomes 22,
// 22 stays.
size_t Even(size_t n) { return (n + 1) & ~size_t(1); }

// Bits 4-7, 2-3 and 0-1 become the three parameters in turn: 0x36 gives 3, 1 and 2.
SBackEffectParams EffectOf(int packed)
{
    return SBackEffectParams{packed >> 4 & 15, packed >> 2 & 3, packed & 3};
}

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

// The town the player's fleet lies in, at sea the last port it lay in.
int PlayerTown()
{
    const CFleet* fleet = PlayerFleet();
    if (!fleet)
        return kNoTown;
    const int town = fleet->GetTown();
    return town != kNoTown ? town : fleet->GetTownIndex();
}

int IsLoopingEffect(int effect) { return CSoundManager::LoopsFor(effect, 2); }

// The music tracks of the game; other numbers play nothing.
constexpr int kFirstTrack = 2;
constexpr int kLastTrack = 25;

int IsTownPlace(int place) { return (place >= kPlacePlaza && place <= kPlaceCityGate) || place == kPlaceTownMap; }

// The battle that follows when the fleet was brought into contact as the
// player's opponent.
void BattleAgainst(int fleet, int placed)
{
    CFleetElement* fleets = GetFleetElement();
    const int slot = fleets->FindEncounterSlot(fleet);
    // The scene changes only if contact was made and the slot found for this fleet is also the
    // opponent's; otherwise the script goes on without a battle.
    if (placed && slot != kNoSlot && slot == fleets->FindOpponentSlot())
        g_event.SetSceneDesc(SSceneDesc::Battle(fleet));
}

// The menu of a choice: its two or three texts, expanded for the player.
class CScriptMenuData : public CMenuData {
public:
    CScriptMenuData(const char* const* texts, int count) : m_texts(texts), m_count(count) {}
    int GetCount() const override { return m_count; }
    const char* GetText(int index) const override
    {
        // Each call takes the next buffer of the ring, so the text of one item is not at once
        // overwritten by that of another.
        char* out = g_ringStringBuffer.NextBuffer();
        const CPerson* player = GetPersonElement()->GetPlayerPerson();
        ExpandMessageMacros(out, CRingStringBuffer::kBufferSize, index >= 0 && index < m_count ? m_texts[index] : "",
                            player);
        return out;
    }
    int GetCancelItem() const override { return -1; }

private:
    const char* const* m_texts;
    int m_count;
};

} // namespace

// Low byte first: the bytes 34 12 read as 0x1234. A word that is not whole inside the script reads
// as 0, so callers that must tell the two apart ask Has first.
uint16_t SEventScript::U16(size_t offset) const
{
    const size_t p = m_at + offset;
    return p + 2 <= m_script.size() ? uint16_t(m_script[p] | m_script[p + 1] << 8) : 0;
}

// The low half comes first, and each half is checked on its own, so a value cut in the middle
// keeps its low half and gets 0 above.
uint32_t SEventScript::U32(size_t offset) const
{
    return uint32_t(U16(offset)) | uint32_t(U16(offset + 2)) << 16;
}

const char* SEventScript::TextAt(size_t offset, size_t* length) const
{
    const size_t p = m_at + offset;
    if (p >= m_script.size())
        return nullptr;
    // The search is limited to the bytes left in the script, so a text without its zero is refused
    // and not read beyond the end.
    const void* end = std::memchr(m_script.data() + p, 0, m_script.size() - p);
    if (!end)
        return nullptr;
    *length = size_t(static_cast<const uint8_t*>(end) - (m_script.data() + p));
    // The text is not copied: the pointer leads into the script's own bytes and lasts as long as
    // they do.
    return reinterpret_cast<const char*>(m_script.data() + p);
}

const char* SEventScript::ItemText(int isMessage, uint16_t value, size_t base) const
{
    if (isMessage) {
        SEventMessage message;
        return g_event.GetMessage(value, &message) ? message.text : nullptr;
    }
    size_t length = 0;
    return TextAt(base + value, &length);
}

// Offsets count from `base`. With base 6, inline offsets 0 and 10 and a second text of 4
// characters, the end is 6 + 10 + 4 + 1 = 21, rounded to 22. With no inline text the answer is
// `fixed`.
size_t SEventScript::LengthAfterTexts(size_t base, const uint16_t* offsets, const int* inline_, int count,
                                      size_t fixed) const
{
    int last = -1;
    for (int i = 0; i < count; ++i)
        if (inline_[i] && (last < 0 || offsets[i] >= offsets[last]))
            last = i;
    if (last < 0)
        return fixed;
    size_t length = 0;
    if (!TextAt(base + offsets[last], &length))
        return 0;
    return Even(base + offsets[last] + length + 1);
}

SScriptStep SEventScript::ExecuteCommand(size_t at)
{
    m_at = at;
    if (!Has(2))
        return {};
    const uint16_t word = U16(0);
    // 0x2140 splits into class 1, sub-operation 1 and operand 0x40: a choice of two texts, the
    // second from the message table.
    const int cls = word >> 13, sub = word >> 8 & 31, operand = word & 0xFF;
    SScriptStep step;
    switch (cls) {
    case kScriptFlow: step = RunFlowCommand(sub, operand); break;
    case kScriptChoice: step = RunChoiceCommand(word, sub); break;
    case kScriptDisplay: step = RunDisplayCommand(sub, operand); break;
    case kScriptSound: step = RunSoundCommand(sub, operand); break;
    case kScriptTest: step = RunTestCommand(sub); break;
    case kScriptUpdate: step = RunUpdateCommand(sub); break;
    case kScriptSystem: step = RunSystemCommand(sub, operand); break;
    // The one class left, 7, does nothing and is stepped over as a bare command word.
    default: step = {kScriptContinue, 0, 2}; break;
    }
    // A command that runs past the script's bytes ends it.
    if (step.code != kScriptEnd && step.code != kScriptEndNext && (step.length < 2 || !Has(step.length)))
        return {};
    return step;
}

SScriptStep SEventScript::RunFlowCommand(int sub, int operand)
{
    switch (sub) {
    case 0: {
        if (!Has(4))
            return {};
        const uint16_t v = U16(2);
        // Bit 15 tells an end with a successor from a plain end: 0x8005 ends and names script 5,
        // 0x0005 just ends.
        if (v & 0x8000)
            return {kScriptEndNext, v & kScriptNumberMask, 4};
        return {};
    }
    case 1:
    case 2:
    case 3:
    case 4: {
        if (!Has(4))
            return {};
        // Forward only: every script comes to its end.
        const size_t jump = 4 + size_t(U16(2));
        // Sub-operation 1 always jumps; 2, 3 and 4 jump when the result register holds 0, 1 or 2,
        // the answers a condition word can give.
        const int taken = sub == 1 || *m_result == sub - 2;
        // The distance counts from the end of this 4-byte command, so 0 leads to the next command
        // either way. A target past the script is caught by the length check in ExecuteCommand.
        return {kScriptContinue, 0, taken ? jump : 4};
    }
    case 5:
        g_viewManager.Wait(uint32_t(100) * uint32_t(operand));
        return {kScriptContinue, 0, 2};
    default: return {kScriptContinue, 0, 2};
    }
}

SScriptStep SEventScript::RunChoiceCommand(uint16_t word, int sub)
{
    if (sub == 0) {
        const RECT screen{0, 0, 640, 480};
        WaitForClickWithCursor(screen, 2, nullptr);
        return {kScriptContinue, 0, 2};
    }
    if (sub != 1 && sub != 2)
        return {kScriptContinue, 0, 2};
    const int count = sub == 1 ? 2 : 3;
    // The command word and one 16-bit value for each text: 6 bytes for two texts, 8 for three.
    // Inline offsets count from here.
    const size_t base = 2 + 2 * size_t(count);
    if (!Has(base))
        return {};
    uint16_t values[3] = {};
    int inline_[3] = {};
    const char* texts[3] = {};
    for (int i = 0; i < count; ++i) {
        values[i] = U16(2 + 2 * size_t(i));
        // Bit 7 belongs to the first text, bit 6 to the second, bit 5 to the third; a set bit
        // makes the value a message number, a clear one an inline offset.
        inline_[i] = !(word >> (7 - i) & 1);
        texts[i] = ItemText(!inline_[i], values[i], base);
        // A text that is not there would show an empty item: the script is
        // damaged, and ends.
        if (!texts[i])
            return {};
    }
    // The inline text that lies last ends the command; without one the
    // length is unknown.
    int any = 0;
    for (int i = 0; i < count; ++i)
        any |= inline_[i];
    if (!any)
        return {};
    const size_t length = LengthAfterTexts(base, values, inline_, count, base);
    if (!length)
        return {};
    CScriptMenuData menu(texts, count);
    const int chosen = RunMenu(&menu);
    // A negative answer is no item, and no jump could test it, so the script ends here. Otherwise
    // the item's index, from 0, becomes the result.
    if (chosen < 0)
        return {};
    return {kScriptSetResult, chosen, length};
}

// One message in nine wordings, of which the speaker's person type picks one. When nobody holds
// the post or the wording is absent, nothing is shown and the script goes on.
SScriptStep SEventScript::RunCrewMessage()
{
    if (!Has(kCrewTexts))
        return {};
    const uint16_t mask = U16(2);
    uint16_t variants[kCrewVariants];
    int inline_[kCrewVariants];
    for (int i = 0; i < kCrewVariants; ++i) {
        variants[i] = U16(4 + 2 * size_t(i));
        // Bit 15 of the mask belongs to the first wording and bit 7 to the ninth; set means a
        // message of the table.
        inline_[i] = !(mask >> (15 - i) & 1);
    }
    // The length must cover all nine wordings, not just the one shown, or the next command would
    // be read from the middle of a text.
    const size_t length = LengthAfterTexts(kCrewTexts, variants, inline_, kCrewVariants, kCrewTexts);
    if (!length)
        return {};
    const uint16_t speakerWord = U16(22);
    // Bits 8-15 hold the post, and any value from 16 up has a bit in the top four: 0x0340 is post
    // 3 with layout 1, 0x1340 is post 17.
    const int post = speakerWord >> 12 ? kCrewPostBeyond : speakerWord >> 8 & 15;
    const int layout = speakerWord >> 6 & 3;
    const int person = GetFleetElement()->GetPlayerFleetData()->FindPostSpeaker(post);
    if (person >= 0 && person < kPersonCount) {
        const CPerson* record = GetPersonElement()->GetPerson(person);
        const int type = record ? record->GetPersonType() : 0;
        // The type indexes the nine wordings, so one outside 0-8 shows nothing.
        if (type >= 0 && type < kCrewVariants)
            if (const char* text = ItemText(!inline_[type], variants[type], kCrewTexts))
                ShowEventMessage(person, 0, layout, text);
    }
    return {kScriptContinue, 0, length};
}

SScriptStep SEventScript::RunDisplayCommand(int sub, int operand)
{
    static constexpr int kFadeFrames[8] = {12, 24, 64, 128, 0, 24, 24, 24};
    switch (sub) {
    case 0: {
        if (!Has(4))
            return {};
        const uint16_t m = U16(2);
        // A table number the event file does not have shows nothing, and the script goes on after
        // 4 bytes.
        if (m != kInline) {
            SEventMessage message;
            if (g_event.GetMessage(m, &message))
                ShowEventTableMessage(message);
            return {kScriptContinue, 0, 4};
        }
        size_t length = 0;
        const char* text = Has(6) ? TextAt(6, &length) : nullptr;
        if (!text)
            return {};
        // The high byte is the speaker, bits 6-7 the speaker kind and bits 4-5 the layout: 0x0590
        // is speaker 5, kind 2, layout 1.
        const uint16_t header = U16(4);
        ShowEventMessage(header >> 8, header >> 6 & 3, header >> 4 & 3, text);
        return {kScriptContinue, 0, Even(6 + length + 1)};
    }
    case 1: return RunCrewMessage();
    case 3:
    case 4: {
        const int toBlack = sub == 3;
        // The low three bits pick the frame count, which keeps the index inside the eight entries;
        // bit 7 chooses between fading in and out.
        const int frames = kFadeFrames[operand & 7];
        if (operand & 0x80)
            g_screenEffect.FadeIn(toBlack, frames);
        else
            g_screenEffect.FadeOut(toBlack, frames);
        return {kScriptContinue, 0, 2};
    }
    case 5: {
        if (!Has(6))
            return {};
        // The colour's parts are the operand, then the high byte and the low byte of the next
        // word. Has(6) above covers these direct reads.
        const COLORREF colour = MakeColourRef(operand, m_script[m_at + 3], m_script[m_at + 2]);
        const uint16_t fx = U16(4);
        g_event.FillBackground(colour, SBackEffectParams{fx >> 12, fx >> 10 & 3, fx >> 8 & 3}, fx >> 7 & 1);
        return {kScriptContinue, 0, 6};
    }
    case 6: {
        if (!Has(4))
            return {};
        const uint16_t b = U16(2);
        const SBackEffectParams effect = EffectOf(operand);
        // The top two bits choose the kind of background and bits 0-9 its number. Only a town uses
        // bits 10-13, as the place in it, and a place that is none shows nothing.
        switch (b >> 14) {
        case 0:
            if (IsTownPlace(b >> 10 & 15))
                g_event.ShowTownBackground(b & 0x3FF, b >> 10 & 15, effect);
            break;
        case 1: g_event.ShowEventBackground(b & 0x3FF, effect); break;
        case 2: g_event.ShowSiteBackground(b & 0x3FF, effect); break;
        default: break;
        }
        return {kScriptContinue, 0, 4};
    }
    case 7: g_event.ClearStills(EffectOf(operand)); return {kScriptContinue, 0, 2};
    case 8: {
        if (!Has(4))
            return {};
        const uint16_t w = U16(2);
        SEventStillParams still;
        still.value = w & 0xFF;
        still.kind = w >> 8 & 3;
        still.anchored = w >> 15;
        size_t length = 4;
        // Bit 15 decides the command's length: with an anchor, in bits 11-14, it is 4 bytes;
        // without one, two words with x and y follow and make it 8.
        if (still.anchored) {
            still.anchor = w >> 11 & 15;
        } else {
            if (!Has(8))
                return {};
            still.x = U16(4);
            still.y = U16(6);
            length = 8;
        }
        g_event.AddStill(still, EffectOf(operand));
        return {kScriptContinue, 0, length};
    }
    case 9: g_event.PlayAnimation(operand); return {kScriptContinue, 0, 2};
    case 10: {
        if (!Has(6))
            return {};
        SSweepParams sweep;
        sweep.picture = U16(4) & 0x3FF;
        sweep.kind = operand >> 6 & 3;
        sweep.flag = operand >> 3 & 1;
        sweep.gap = U16(2) & 0x1FF;
        // Bits 4-5 of the operand double the last argument from 16 up: 0 to 3 give 16, 32, 64 and
        // 128.
        g_event.PlaySweep(sweep, 16 << (operand >> 4 & 3));
        return {kScriptContinue, 0, 6};
    }
    case 11: g_event.UpdateInfoBox(operand & 3); return {kScriptContinue, 0, 2};
    default: return {kScriptContinue, 0, 2};
    }
}

SScriptStep SEventScript::RunSoundCommand(int sub, int operand)
{
    const int effect = operand & 0x7F;
    switch (sub) {
    case 0: g_soundManager.StopMusic(operand); break;
    case 1:
        // 255 returns to the scene's own music. Other operands count from the first track, so 0
        // plays track 2 and 23 plays track 25, while 24-254 change nothing.
        if (operand == 255)
            GetGame()->PlaySceneMusic();
        else if (operand + 2 >= kFirstTrack && operand + 2 <= kLastTrack)
            g_soundManager.PlayMusic(operand + 2, 1, 1);
        break;
    case 2:
        // A looping effect that is sounding is faded out; any other is stopped with a fade of 0.
        g_soundManager.StopSound(
            effect, IsLoopingEffect(effect) && g_soundManager.IsSoundPlaying(effect) ? CSoundManager::kLoopFade : 0);
        break;
    case 3:
        // A looping effect takes the place of the music, which is stopped before the effect
        // starts; a short one plays over it.
        if (IsLoopingEffect(effect))
            g_soundManager.StopMusic(0);
        g_soundManager.PlaySound(effect, 2, 1);
        break;
    default: break;
    }
    return {kScriptContinue, 0, 2};
}

SScriptStep SEventScript::RunTestCommand(int sub)
{
    if (sub == 0) {
        if (!Has(4))
            return {};
        const uint16_t n = U16(2);
        size_t length = 4;
        // A condition beyond the table answers as "always" does.
        uint32_t word = uint32_t(15) << SEventReferenceData::kSubjectShift;
        // An inline condition is 32 bits wide and starts at byte 4, after the marker, which makes
        // the command 8 bytes long instead of 4.
        if (n == kInline) {
            if (!Has(8))
                return {};
            word = U32(4);
            length = 8;
        } else {
            g_event.GetConditionWord(n, &word);
        }
        // The answer 0, 1 or 2 goes into the result register, ready for the conditional jumps.
        return {kScriptSetResult, SEventReferenceData{word}.Evaluate(), length};
    }
    if (sub == 1) {
        if (!Has(4))
            return {};
        return {kScriptSetResult, g_event.HasTriggerOccurred(U16(2)) ? 1 : 0, 4};
    }
    return {kScriptContinue, 0, 2};
}

SScriptStep SEventScript::RunUpdateCommand(int sub)
{
    if (sub != 0)
        return {kScriptContinue, 0, 2};
    if (!Has(4))
        return {};
    const uint16_t n = U16(2);
    if (n == kInline) {
        if (!Has(8))
            return {};
        SEventUpdateData{U32(4)}.Apply();
        return {kScriptContinue, 0, 8};
    }
    uint32_t word = 0;
    // A number the table does not have changes nothing, and the script goes on.
    if (g_event.GetUpdateWord(n, &word))
        SEventUpdateData{word}.Apply();
    return {kScriptContinue, 0, 4};
}

SScriptStep SEventScript::RunSystemCommand(int sub, int operand)
{
    CFleetElement* fleets = GetFleetElement();
    switch (sub) {
    case 1: {
        const CGameMiniGames& games = GetGameMiniGames();
        // An operand that names no game leaves this at 1, so the script goes on as if the player
        // had won.
        int won = 1;
        switch (operand) {
        case 0: won = games.RunCoinGame(); break;
        case 1: won = games.RunNimGame(); break;
        case 2: won = games.RunAcrossGame(); break;
        case 3: won = games.RunWaterGame(); break;
        case 4: won = games.RunCatchGame(); break;
        case 5: won = games.RunChurchGame(); break;
        case 6: won = games.RunStoneWallGame(); break;
        default: break;
        }
        return {kScriptSetResult, won ? 1 : 0, 2};
    }
    case 2: {
        // With bit 7 the low bits name a facility, so 0x83 is place 3. Without it the town map is
        // meant, and the seek is stopped as well.
        const int facility = operand & 0x80 ? operand & 0x7F : kPlaceTownMap;
        const int town = PlayerTown();
        // Before the first port there is no town to go to.
        if (town >= 0 && town < kTownCount && IsTownPlace(facility)) {
            g_event.SetSceneDesc(SSceneDesc(town, facility));
            if (!(operand & 0x80))
                g_event.StopSeek();
        }
        return {kScriptContinue, 0, 2};
    }
    case 3: {
        if (!Has(4))
            return {};
        // Town 255 stands for the town index kept in the player's fleet. Without such a fleet it
        // becomes kNoTown, and the range check below decides whether anything moves.
        const int town = m_script[m_at + 2] == 255 ? (PlayerFleet() ? PlayerFleet()->GetTownIndex() : kNoTown)
                                                   : m_script[m_at + 2];
        if (town >= 0 && town < kTownCount && operand < kPersonCount) {
            const int fleet = fleets->FindFleetByCommander(operand);
            // The search may find no fleet, so its number is checked against the table before the
            // record is fetched.
            if (CFleet* record = fleet >= 0 && fleet < kFleetCount ? fleets->GetFleet(fleet) : nullptr)
                record->MoveToTown(town);
        }
        return {kScriptContinue, 0, 4};
    }
    case 4: {
        if (operand < kPersonCount) {
            const int fleet = fleets->FindFleetByCommander(operand);
            if (CFleet* record = fleet >= 0 && fleet < kFleetCount ? fleets->GetFleet(fleet) : nullptr) {
                record->Revive();
                record->PlaceNearPlayer();
                // The contact is made while the arguments are worked out, so BattleAgainst looks
                // for the slots only after it.
                BattleAgainst(fleet, fleets->BringIntoContact(fleet));
            }
        }
        return {kScriptContinue, 0, 2};
    }
    case 5:
        if (operand == 0) {
            // Leaving kGamePlaying also ends the loop in RunEventScript. Every operand but 0 and 1
            // leads to the title.
            g_gameState = kGameEnding;
        } else if (operand == 1) {
            g_gameState = kGameOver;
            GetWorldHost().SetGameOverKind(1);
        } else {
            g_gameState = kGameTitle;
        }
        return {};
    case 6: {
        // Five built-in ships follow 202, so five event ships.
        const int n = operand & 0x7F;
        // All five event ships share this one fleet record, so a new one replaces the ship set
        // before it.
        CFleet* record = fleets->GetFleet(kEventFleet);
        if (n < kEventShipCount && record) {
            record->SetEventShip(n);
            record->PlaceNearPlayer();
            BattleAgainst(kEventFleet, fleets->BringIntoContact(kEventFleet));
        }
        return {kScriptContinue, 0, 2};
    }
    default: return {kScriptContinue, 0, 2};
    }
}

// Each step that goes on moves at least 2 bytes ahead, and no jump goes back, so the loop ends at
// the latest with the script's last byte.
void RunEventScript(std::span<const uint8_t> script, SEventTrigger trigger, int matched)
{
    int result = matched ? 1 : 0;
    // The interpreter keeps a pointer to `result`: what is stored below is what the next
    // conditional jump reads.
    SEventScript interpreter(script, &result);
    size_t at = 0;
    // Checked before each command, since a command may itself end the game or leave for the title.
    while (g_gameState == kGamePlaying) {
        const SScriptStep step = interpreter.ExecuteCommand(at);
        if (step.code == kScriptEnd)
            return;
        if (step.code == kScriptEndNext) {
            const int next = step.value & kScriptNumberMask;
            // A script run without a trigger has nowhere to keep its successor, so the number is
            // dropped.
            if (!trigger)
                return;
            // The trigger holds two script numbers, one for conditions that held and one for those
            // that did not; only the one that led here is replaced.
            if (matched)
                trigger.SetHighScript(next);
            else
                trigger.SetStateField(0, 13, uint32_t(next));
            return;
        }
        if (step.code == kScriptSetResult)
            result = step.value;
        at += step.length;
    }
}

// Expands the text once, then picks the form by speaker kind. Where a person should speak but no
// record is found, the text appears in the plain box, so the player still gets to read it.
void ShowEventMessage(int speaker, int speakerKind, int layout, const char* text)
{
    // One buffer serves all messages, so its text lasts only until the next call.
    static char expanded[1024];
    g_screenEffect.Unmask();
    ExpandMessageMacros(expanded, sizeof expanded, text, nullptr);
    switch (speakerKind) {
    case 0: {
        // Numbers beyond the persons (and the hero's own record, 243) show
        // the text without a portrait.
        const CPerson* person = speaker <= kPlayerPersonIndex ? GetPersonElement()->GetPerson(speaker) : nullptr;
        if (person)
            ShowSpeakerMessageAt(person, layout, "%s", expanded);
        else
            ShowMessage("%s", expanded);
        break;
    }
    case 1: {
        // The same rule as in the crew message: every post from 16 up is looked up as 17.
        const int post = speaker >= 16 ? kCrewPostBeyond : speaker;
        const int person = GetFleetElement()->GetPlayerFleetData()->FindPostSpeaker(post);
        const CPerson* record = person >= 0 && person < kPersonCount ? GetPersonElement()->GetPerson(person) : nullptr;
        if (record)
            ShowSpeakerMessageAt(record, layout, "%s", expanded);
        else
            ShowMessage("%s", expanded);
        break;
    }
    case 2:
        if (speaker == kPlainBoxSpeaker)
            ShowMessage("%s", expanded);
        else
            ShowCaptionMessage("%s", expanded);
        break;
    // Kind 3, the last that two bits can hold, shows nothing.
    default: break;
    }
}

void ShowEventTableMessage(const SEventMessage& message)
{
    ShowEventMessage(message.GetSpeaker(), message.GetSpeakerKind(), message.GetLayout(), message.text);
}

/*
 * Plays a visit to the site that belongs to the current town. Run puts the site's picture on a
 * screen of its own and then follows one of two paths: a site not yet found is discovered, for
 * fame and new demands in other towns, while a found one offers an event on its days of the month.
 * The event's place and date pick a kind, and the kind picks the row of gains given to the persons
 * of the player's force. Both paths rely on the picture Run set up but work without it.
 */
#include "town/CMpRemains.h"

#include "engine/CDisplayManager.h"
#include "engine/Random.h"
#include "game/CEventBackEffect.h"
#include "game/CSoundManager.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CViewManager.h"
#include "ui/MessageFunctions.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPersonElement.h"
#include "world/CRemainsElement.h"
#include "world/CTownElement.h"
#include "world/CWorld.h"
#include "world/CWorldData.h"
#include "world/Hero.h"

#include <algorithm>
#include <vector>

namespace {

constexpr RECT kScreenRect = {0, 0, 640, 480};
constexpr int kSiteSound = 50;
constexpr int kChime = 1;
constexpr int kFound = 297;
constexpr int kFame = 298;
constexpr int kDemandSpread = 302;
constexpr int kPlainVisit = 69;

// One person's gain: the attribute tested against the town (7 none) and its
// modulus; what the test's success and failure give.
struct SSiteGain {
    int attribute, modulus;
    int mood;               // the mood on success, -1 none
    int health;             // the health on success, -1 none
    uint32_t aHit, bHit;    // experience on success
    uint32_t aMiss, bMiss;  // experience otherwise
    int moodAlways;         // the mood whatever the test, -1 none
    int wearsLife;          // life points cut to nine tenths
};
constexpr int kNoTest = 7;
// The row number is the kind RunDayEvent passes: 0 and 1 from the ruins, 2 from the church, 3 to 7
// from the city gate. Moving a row changes what a scene gives.
constexpr SSiteGain kSiteGains[8] = {
    {kIntellect, 5, -1, -1, 0, 400, 0, 50, -1, 0},
    {kAgility, 5, -1, -1, 200, 0, 100, 0, -1, 0},
    {kSpirit, 3, kMoodAtEase, -1, 0, 0, 0, 0, -1, 0},
    {kLuck, 4, -1, -1, 0, 300, 0, 100, -1, 0},
    {kNoTest, 1, -1, -1, 0, 20, 0, 20, kMoodAtEase, 0},
    {kCharm, 3, kMoodElated, -1, 50, 100, 50, 100, -1, 0},
    {kStamina, 4, -1, -1, 100, 500, 100, 0, -1, 1},
    {kStamina, 5, -1, kTired, 300, 0, 300, 0, -1, 1},
};

// Protagonist tables of the scenes.
constexpr ProtagonistTable kRuinsOddA = {1428, -1, 1429, -1, -1, -1, -1};
// Also spoken in the city gate's default scene, so a change here shows in both places.
constexpr ProtagonistTable kRuinsOddB = {1431, -1, 1432, -1, -1, -1, -1};
constexpr ProtagonistTable kRuinsEvenA = {1434, 1435, 1436, 1437, 1438, 1439, 1440};
// Shared with the city gate's scene for remainder 4.
constexpr ProtagonistTable kRuinsEvenB = {1442, -1, 1443, -1, -1, -1, -1};
constexpr ProtagonistTable kGateTwo = {1454, -1, 1455, -1, -1, -1, -1};
constexpr ProtagonistTable kGateWonder = {1459, 1460, 1461, 1462, 1463, 1464, 1465};
constexpr ProtagonistTable kGateThreeEnd = {1467, 1468, 1469, 1470, 1471, 1472, 1473};
constexpr ProtagonistTable kGateZero = {1449, -1, 1450, -1, -1, -1, -1};

// The world counts days from 0, while site days and the scenes' remainders count from 1.
int TodayFromOne()
{
    int month = 0, day = 0, step = 0;
    GetWorld()->GetDate(&month, &day, &step);
    return day + 1;
}
const char* PlayerName() { return GetPersonElement()->GetPlayerPerson()->GetName(); }
void Chime() { g_soundManager.PlaySound(kChime, 2, 1); }

} // namespace

// Gives a day from 1 to 28: town 0 has day 2, town 26 day 28, and town 27 starts again at day 1.
int GetTownSiteDay(int town) { return (town + 1) % 28 + 1; }

void ApplySiteGains(int kind, int town)
{
    if (kind < 0 || kind > 7)
        return;
    const SSiteGain& g = kSiteGains[kind];
    const int player = CForceElement::GetPlayerForceIndex();
    for (int p = 0; p < kPersonCount; ++p) {
        CPerson* person = GetPersonElement()->GetPerson(p);
        if (!person || person->GetForce() != player)
            continue;
        // A person succeeds when attribute and town leave the same remainder. For kind 0 in town
        // 12, modulus 5 leaves 2: an intellect of 77 succeeds and earns 400, one of 80 leaves 0
        // and earns 50.
        const int hit = g.attribute == kNoTest || person->GetAttribute(g.attribute) % g.modulus == town % g.modulus;
        if (hit && g.mood >= 0)
            person->SetMood(g.mood);
        if (g.moodAlways >= 0)
            person->SetMood(g.moodAlways);
        if (hit && g.health >= 0)
            person->SetHealth(g.health);
        const uint32_t a = hit ? g.aHit : g.aMiss, b = hit ? g.bHit : g.bMiss;
        if (a || b)
            person->AddExperience(a, b, 1);
        // After the experience, so a new level does not undo the wear.
        if (g.wearsLife)
            person->SetLifePoints(std::max(1, person->GetLifePoints() * 9 / 10));
    }
}

int SpreadSiteDemand(int place, int tokens)
{
    const CTown* here = GetCurrentTown();
    // The draw runs from 0 to 2 at the city gate and from 0 to 4 elsewhere. One token therefore
    // passes on a draw of 0 or 1, and from 2 tokens at the gate or 4 elsewhere nothing can fail.
    if (!here || tokens < GetRandom(place == kPlaceCityGate ? 3 : 5))
        return kNoTown;
    const int player = CForceElement::GetPlayerForceIndex();
    std::vector<CTown*> candidates;
    for (int t = 0; t < kTownCount; ++t) {
        CTown* town = GetTownElement()->GetTown(t);
        if (town && t != here->GetIndex() && town->GetShare(player) > 0)
            candidates.push_back(town);
    }
    // Without a share elsewhere there is nobody to send the demand to.
    if (candidates.empty())
        return kNoTown;
    int last = kNoTown;
    // Three tokens give five rounds at the city gate and four elsewhere. The same town may be
    // drawn more than once, and a round may place nothing.
    const int rounds = tokens + (place == kPlaceCityGate ? 2 : 1);
    for (int i = 0; i < rounds; ++i) {
        CTown* town = candidates[size_t(GetRandom(int(candidates.size())))];
        // Starts at one of the four product slots and walks down to 0, so a start at 1 tries slots
        // 1 and 0. The first goods that can be placed end the round.
        for (int slot = GetRandom(4); slot >= 0; --slot) {
            const int goods = here->GetProductGoods(slot, 0);
            if (!here->IsProductAvailable(slot) || town->FindDemand(goods) != 3)
                continue;
            town->SetDemand(goods, GetRandom(5) + 1);
            // Later rounds overwrite this, so the caller learns the last town that took a demand,
            // not all of them.
            last = town->GetIndex();
            break;
        }
    }
    return last;
}


void CMpRemains::Discover(int place)
{
    const CTown* town = GetCurrentTown();
    CRemains* site = town ? GetRemainsElement()->GetRemains(town->GetSiteIndex()) : nullptr;
    if (!site)
        return;
    g_soundManager.StopMusic(0);
    g_soundManager.PlaySound(kSiteSound, 2, 1);
    if (m_sprite) {
        // The wave takes no input and shows no pointer, as the toolkit's
        // waits do.
        CTv4Mouse* mouse = g_displayManager.GetMouse();
        // Both states are remembered and put back as they were, so a pointer already hidden or
        // input already suspended stays so after the wave.
        const int shown = mouse && mouse->IsShown();
        const int suspended = g_viewManager.IsInputSuspended();
        if (mouse)
            mouse->SetShown(0);
        g_viewManager.SuspendInput(1);
        CEventBackEffect wave;
        wave.SetTarget(m_sprite.get());
        wave.PlayWave(160, 60, 30, 90, 2);
        // The wave works on the picture's own sprite, so the picture is drawn afresh once it has
        // ended.
        DrawRemainsPicture(m_sprite.get(), site->GetIndex(), 0);
        m_sprite->Invalidate();
        g_viewManager.SuspendInput(suspended);
        if (mouse)
            mouse->SetShown(shown);
    }
    Chime();
    ShowMessageById(kFound, site->GetName());
    const int fame = site->Discover(town->GetIndex(), place);
    ShowMessageById(kFame, FormatFullWidthNumber(fame));
    // Several towns may have taken a demand, but only the last is named. With kNoTown the lookup
    // yields no town to name and the message is left out.
    const int last = SpreadSiteDemand(place, CountHeroTokensHeld());
    if (const CTown* named = GetTownElement()->GetTown(last))
        ShowMessageById(kDemandSpread, named->GetName());
}

void CMpRemains::RunDayEvent(int place)
{
    const CTown* town = GetCurrentTown();
    if (!town)
        return;
    CPerson* keeper = GetPlaceKeeper(place);
    const int today = TodayFromOne(), day = GetTownSiteDay(town->GetIndex());
    const int index = town->GetIndex();
    if (place == kPlaceRuins) {
        // The question is put only on the site's day. A wrong day and a refusal end alike, with
        // one line from the keeper, no gains and no day passed.
        if (today != day || !AskSpeakerYesNoById(keeper, 1424)) {
            ShowSpeakerMessageById(keeper, kPlainVisit);
            return;
        }
        int kind = 0;
        // Today equals the site's day here, so the parity is fixed by the town: town 0 has day 2
        // and gives the even scene with kind 1 each time.
        if (today % 2) {
            ShowSpeakerMessageById(keeper, 1426);
            ShowSpeakerMessageById(keeper, 1427);
            ShowHeroMessageByProtagonist(kRuinsOddA);
            ShowSpeakerMessageById(keeper, 1430);
            ShowHeroMessageByProtagonist(kRuinsOddB);
            ShowMessageById(300, PlayerName());
        } else {
            ShowSpeakerMessageById(keeper, 1433);
            ShowHeroMessageByProtagonist(kRuinsEvenA);
            ShowSpeakerMessageById(keeper, 1441);
            ShowHeroMessageByProtagonist(kRuinsEvenB);
            ShowMessageById(301, PlayerName());
            kind = 1;
        }
        Chime();
        ApplySiteGains(kind, index);
        // The day passes after the gains and moves the date off the site's day, so the event
        // cannot be repeated at once.
        PassTownDays(m_scene, 1);
    } else if (place == kPlaceChurch) {
        if (today != day || !AskSpeakerYesNoById(keeper, 1423)) {
            ShowSpeakerMessageById(keeper, 1444);
            return;
        }
        ShowSpeakerMessageById(keeper, 1425);
        Chime();
        ApplySiteGains(2, index);
        ShowMessageById(299, PlayerName());
        PassTownDays(m_scene, 1);
    } else if (place == kPlaceCityGate) {
        const CRemains* site = GetRemainsElement()->GetRemains(town->GetSiteIndex());
        // The gate opens for three days, without wrapping into the next month: site day 28 gives
        // 28 to 30.
        const int onDay = today >= day && today <= day + 2;
        if (!onDay || !AskSpeakerYesNoById(keeper, 1445, site ? site->GetName() : "")) {
            ShowSpeakerMessageById(keeper, 1447);
            return;
        }
        ShowSpeakerMessageById(keeper, 1446);
        // The gate's keeper only asks and sends the party off; from here on the keeper of the
        // ruins speaks.
        CPerson* guide = GetPlaceKeeper(kPlaceRuins);
        int kind = 3;
        // The remainder changes within the three open days, so the day of the visit picks the
        // scene. Site day 8 offers remainders 3, 4 and 0, which are kinds 6, 7 and 3.
        switch (today % 5) {
        case 1:
            ShowSpeakerMessageById(guide, 1452);
            ShowMessageById(303, PlayerName());
            kind = 4;
            break;
        case 2:
            ShowSpeakerMessageById(guide, 1453);
            ShowHeroMessageByProtagonist(kGateTwo);
            ShowSpeakerMessageById(guide, 1456);
            ShowSpeakerMessageById(guide, 1457);
            ShowMessageById(300, PlayerName());
            kind = 5;
            break;
        case 3:
            ShowSpeakerMessageById(guide, 1458);
            ShowHeroMessageByProtagonist(kGateWonder);
            ShowSpeakerMessageById(guide, 1466);
            ShowSpeakerMessageById(guide, 1456);
            ShowHeroMessageByProtagonist(kGateThreeEnd);
            ShowMessageById(304, PlayerName());
            kind = 6;
            break;
        case 4:
            ShowSpeakerMessageById(guide, 1474);
            ShowHeroMessageByProtagonist(kGateWonder);
            ShowSpeakerMessageById(guide, 1475);
            ShowHeroMessageByProtagonist(kRuinsEvenB);
            ShowSpeakerMessageById(guide, 1476);
            ShowMessageById(305, PlayerName());
            kind = 7;
            break;
        default:
            ShowSpeakerMessageById(guide, 1426);
            ShowSpeakerMessageById(guide, 1448);
            ShowHeroMessageByProtagonist(kGateZero);
            ShowSpeakerMessageById(guide, 1451);
            ShowHeroMessageByProtagonist(kRuinsOddB);
            ShowMessageById(300, PlayerName());
            break;
        }
        Chime();
        ApplySiteGains(kind, index);
        // Four days lead past the end of the three-day opening even from its first day, so one
        // opening allows one trip.
        PassTownDays(m_scene, 4);
    }
}

void CMpRemains::Run(CTownScene* scene, int place)
{
    m_scene = scene;
    if (IsTownClosedToPlayer())
        return;
    const CTown* town = GetCurrentTown();
    const CRemains* site = town ? GetRemainsElement()->GetRemains(town->GetSiteIndex()) : nullptr;
    if (!site)
        return;
    // Read once before either path runs, so a discovery does not lead on to the day event in the
    // same visit.
    const int found = site->IsFound();
    g_displayManager.PushScreen(nullptr);
    m_sprite = std::make_unique<CSurfaceSprite>();
    if (m_sprite->Create(SIZE{640, 480})) {
        m_sprite->CModelFlatSprite::Show(kScreenRect, 1, nullptr);
        DrawRemainsPicture(m_sprite.get(), site->GetIndex(), 0);
        m_sprite->Invalidate();
    } else {
        // Without a surface the visit goes on without a picture; Discover then skips the wave.
        m_sprite.reset();
    }
    if (found)
        RunDayEvent(place);
    else
        Discover(place);
    // The sprite is hidden and released before its screen is popped. There is no return between
    // the push and this point, which keeps the two screen calls paired.
    if (m_sprite) {
        m_sprite->CModelFlatSprite::Hide();
        m_sprite->Release();
        m_sprite.reset();
    }
    g_displayManager.PopScreen();
}

/*
 * Holds the state of the fleets and of the encounter at sea, fills it for a new game, moves it to
 * and from a save, and does the fleets' share of a calendar step. Encounter places name fleets by
 * number and tie them to mobile ships, so MeetFleet, JoinEncounter and BringIntoContact only
 * choose a place and a side; SetEncounterSlot and ClearEncounterSlot then change place and ships
 * together. Loss settling runs apart from the step: CheckLosses picks the fleets, CheckFleetLosses
 * empties places, promotes a flagship or wipes the fleet out. Its dialogs can end the game, so its
 * loops test g_gameState again on each pass.
 */
#include "world/CFleetElement.h"

#include "engine/Cp949.h"
#include "ui/GameState.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CWorldHost.h"
#include "world/CWorldScreens.h"
#include "world/Hero.h"
#include "world/PlayerFleetAtSea.h"
#include "world/math/SDate.h"
#include "world/save/CSaveDataFile.h"

#include <initializer_list>

namespace {

// The two behaviour values of a commander's person type 0-8.
constexpr uint8_t kBehaviour[9][2] = {{0, 2}, {0, 1}, {3, 1}, {3, 2}, {1, 2}, {3, 0}, {0, 1}, {3, 0}, {3, 0}};
// An empty place, and a fleet without commander.
constexpr uint8_t kNoBehaviour[2] = {6, 4};

// Searches for a place start here, so meeting or joining fleets cannot push the player's fleet out
// of place 0.
constexpr int kFirstMetPlace = 1;

} // namespace

// ---- proxy reports

void SProxyFleetReport::CloseMonth()
{
    // The copies have to come before the zeroing below. A month with sales 500, investments 100
    // and expenses 200 leaves GetLastResult at 200.
    lastExpenses = expenses;
    lastSales = sales;
    lastInvestments = investments;
    expenses = sales = investments = 0;
}

int SProxyFleetReport::Save(CSaveDataFile& file)
{
    int ok = 1;
    // The order of this list is the order in the save, and Load walks the same one; a change to
    // either list must be made in both. Negative amounts survive the cast to unsigned and back.
    for (int32_t* v : {&lastExpenses, &lastSales, &lastInvestments, &expenses, &sales, &investments}) {
        uint32_t u = uint32_t(*v);
        ok &= file.WriteU32(&u, 0);
    }
    return ok;
}

int SProxyFleetReport::Load(CSaveDataFile& file)
{
    int ok = 1;
    for (int32_t* v : {&lastExpenses, &lastSales, &lastInvestments, &expenses, &sales, &investments}) {
        // Starting from 0 means that a read which fails without storing anything leaves the
        // account at 0. The loop carries on after a failure and only the result remembers it.
        uint32_t u = 0;
        ok &= file.ReadU32(&u, 0);
        *v = int32_t(u);
    }
    return ok;
}

// ---- encounter places

void SEncounterSlot::SetFleet(int number)
{
    fleet = uint8_t(number);
    // For kNoFleet the lookup gives null, so type stays -1 and the empty pair (6, 4) is taken; a
    // commander of type 2 gives (3, 1). The pair is fixed at this moment: a later change of
    // commander does not reach the place until SetFleet runs again. The side is left to the
    // caller.
    const CFleet* f = GetFleetElement()->GetFleet(number);
    const CPerson* commander = f ? f->GetCommander() : nullptr;
    int type = commander ? commander->GetPersonType() : -1;
    const uint8_t* pair = type >= 0 && type <= 8 ? kBehaviour[type] : kNoBehaviour;
    behaviour1 = pair[0];
    behaviour2 = pair[1];
}

// ---- the element

int CFleetElement::InitNewGame(const SGameSeed& seed)
{
    InitTables(seed, m_fleets, m_playerFleetData);
    for (SProxyFleetReport& r : m_reports)
        r.Clear();
    for (SEncounterSlot& s : m_encounter)
        s.Clear();
    return 1;
}

int CFleetElement::Transfer(CSaveDataFile& f)
{
    // One routine serves both directions so that the order of tables, reports and places cannot
    // differ between saving and loading.
    int writing = f.IsWriting();
    int ok = writing ? SaveTables(f, m_fleets, m_playerFleetData) : LoadTables(f, m_fleets, m_playerFleetData);
    for (SProxyFleetReport& r : m_reports)
        ok &= writing ? r.Save(f) : r.Load(f);
    for (SEncounterSlot& s : m_encounter)
        for (uint8_t* b : {&s.fleet, &s.side, &s.behaviour1, &s.behaviour2})
            ok &= f.Field(b, 0);
    return ok;
}

int CFleetElement::Save(CSaveDataFile& file)
{
    return Transfer(file);
}

int CFleetElement::Load(CSaveDataFile& file)
{
    int ok = Transfer(file);
    // Places are checked only after everything was read, so a bad one does not shift the reading
    // of the rest. Accepted are fleets 0-68 or 70 and sides 0-3 or 5; a place with fleet 69 or
    // side 4 is emptied, since later code uses these numbers for lookups and side tests.
    for (SEncounterSlot& s : m_encounter) {
        bool fleet = s.fleet < kFleetCount || s.fleet == kNoFleet;
        bool side = s.side <= SEncounterSlot::kOpponentSide || s.side == SEncounterSlot::kAbsent;
        if (!file.Check(fleet && side))
            s.Clear();
    }
    return ok;
}

// ---- the step

namespace {

// Measured on calendar.count, while the storm, the repair and the day start go by calendar.step.
constexpr int kStepsOfGrowth = 144;
constexpr int kDamagedShipSteps = 4;
constexpr int kFlagshipSunkMessage = 364;
constexpr int kFlagshipCrewlessMessage = 365;
constexpr SpeakerKindTable kSinkingLines = {2709, 2710, 2711, -1, 2712, 2713, 2714, 2715, -1};
constexpr SpeakerKindTable kCrewlessLines = {2716, 2717, 2718, -1, 2719, 2720, 2721, 2722, -1};
constexpr SpeakerKindTable kAbandonQuestion = {2723, 2724, 2725, -1, 2726, 2727, 2728, -1, 2729};
constexpr int kCrewViewLayer = 401;

} // namespace

void CFleetElement::OnCalendarStep(const SCalendar& calendar)
{
    // Step 0 also passes the test for repairs, so on a day's first step storm wear comes first and
    // the recovery follows it. The repair then returns at steps 4, 8, 12 and so on.
    const bool dayStart = calendar.step == 0;
    if (dayStart)
        WearShipsInStorm();
    if (calendar.step % kDamagedShipSteps == 0)
        RecoverDamagedShips();
    // A fleet's day start may end the game, hence the state test in the loop condition. The event
    // fleet is left out even when in use.
    if (dayStart)
        for (int f = 0; f < kFleetCount && g_gameState == kGamePlaying; ++f)
            if (f != kEventFleet && GetFleet(f)->IsInUse())
                GetFleet(f)->OnDayStart();
    if (calendar.count % kStepsOfGrowth == 0)
        GrowOfficersAtSea();
}

int CFleetElement::CheckLosses()
{
    // It runs after every step, and most steps nothing sank and every ship
    // has its crew: that is looked at first.
    const int hero = GetHero();
    for (int f = 0; f < kFleetCount && g_gameState == kGamePlaying; ++f) {
        CFleet* fleet = GetFleet(f);
        // One masked comparison asks for two things: the not-in-use bit clear and the at-sea bit
        // set. HasLossToSettle comes last, so it is asked only of fleets that pass.
        if ((fleet->m_flags & (CFleet::kNotInUse | CFleet::kAtSea)) != CFleet::kAtSea || !fleet->HasLossToSettle())
            continue;
        // Other fleets of the player's force are passed over here, and so is a fleet in the
        // encounter while an ocean battle runs; its losses stay until a later call finds the
        // battle over.
        if ((f != hero && fleet->IsPlayerForceFleet()) || (fleet->IsInEncounter() && IsOceanBattle()))
            continue;
        CheckFleetLosses(fleet);
    }
    return g_gameState == kGamePlaying;
}

void CFleetElement::CheckFleetLosses(CFleet* fleet)
{

    const bool own = fleet->IsPlayerFleet();
    const int hero = GetHero();
    // 1. Ships that sank.
    for (int p = 0; p < kFleetShipPlaces; ++p) {
        const CShipObject* o = fleet->GetShipPlace(p)->GetShipObject();
        if (!o || !o->IsInUse() || o->GetDurability() > 0)
            continue;
        // Only the player's own fleet gets messages. The flagship, or the ship the hero captains,
        // is reported by a plain message, since the hero would otherwise be the speaker; other
        // ships are reported by the speaker of their place.
        if (own) {
            const char* name = fleet->GetPlaceShipName(p);
            if (p == 0 || fleet->GetPlaceCaptainIndex(p) == hero) {
                ShowWorldMessage(kFlagshipSunkMessage, {name});
                if (CPerson* captain = fleet->GetPlaceCaptain(p))
                    captain->AddExperience(300, 500, 1);
            } else {
                ShowWorldSpeakerLine(fleet->GetPlaceSpeaker(p), kSinkingLines, {name});
            }
        }
        // Comes after the messages because name, captain and speaker are all looked up through the
        // place, which this call empties.
        fleet->LoseShip(p);
    }
    // 2. Without a flagship the sturdiest ship takes its place, or the
    // fleet is gone.
    if (fleet->GetShipPlace(0)->IsEmpty()) {
        // Picking a flagship can fail only for want of a ship to promote, so a place 0 that is
        // still empty means that the fleet has none left. Returning here also keeps the crew check
        // away from a wiped-out fleet.
        fleet->PickFlagship();
        if (fleet->GetShipPlace(0)->IsEmpty()) {
            fleet->Annihilate(0);
            return;
        }
    }
    // 3. Ships without crew.
    bool crewless = false;
    // The search starts anew after each ship, because losing one or rearranging the crews changes
    // which places lack sailors. A result of kFleetShipPlaces or more means none is left. A ship
    // still without crew after the arrangement is found again, and the player is asked once more.
    for (int p = fleet->FindCrewlessPlace(); g_gameState == kGamePlaying && p < kFleetShipPlaces;
         p = fleet->FindCrewlessPlace()) {
        if (!own) {
            fleet->LoseShip(p);
            continue;
        }
        const char* name = fleet->GetPlaceShipName(p);
        if (p == 0 || fleet->GetPlaceCaptainIndex(p) == hero)
            ShowWorldMessage(kFlagshipCrewlessMessage, {name});
        else
            ShowWorldSpeakerLine(fleet->GetPlaceSpeaker(p), kCrewlessLines, {name});
        // With no sailor in the whole fleet there is nobody to distribute, so the choice is
        // skipped and step 4 wipes the fleet out, even though it still has ships.
        if (fleet->GetCrew() <= 0) {
            crewless = true;
            break;
        }
        ChooseForCrewlessShip(fleet, p);
    }
    if (g_gameState != kGamePlaying)
        return;
    // 4. The flagship again; a fleet with no crew at all is gone.
    if (fleet->GetShipPlace(0)->IsEmpty())
        fleet->PickFlagship();
    // Step 3 may have taken the flagship or the last ship, which is why place 0 is tested again
    // after the new pick.
    if (fleet->GetShipPlace(0)->IsEmpty() || crewless)
        fleet->Annihilate(0);
}

void CFleetElement::ChooseForCrewlessShip(CFleet* fleet, int place)
{
    const CWorldHost& host = GetWorldHost();
    const char* const choices[] = {Cp949("선원 편성"), Cp949("배를 버린다")};
    while (g_gameState == kGamePlaying) {
        // Entry 0 is the crew arrangement; every other result, cancelling included, leads to the
        // question about abandoning. A crew screen that returns 0 brings the menu back, and so
        // does a "no" to the question, so the player cannot leave with the matter undecided.
        if (host.RunStringMenu(choices, 2) == 0) {
            if (OpenCrewArrangement())
                return;
            continue;
        }
        // Abandoning (or cancelling) is asked by the ship's captain; for the
        // hero's own ship, or one without captain, by whoever speaks for the
        // first mate.
        const int captain = fleet->GetPlaceCaptainIndex(place);
        const CPerson* asker = captain != GetHero() ? GetPersonElement()->GetPerson(captain) : nullptr;
        if (!asker)
            asker = m_playerFleetData.GetPostSpeaker(kPostFirstMate);
        if (AskWorldSpeakerYesNo(asker, PickMessageBySpeakerKind(asker, kAbandonQuestion),
                                 {fleet->GetPlaceShipName(place)})) {
            fleet->LoseShip(place);
            return;
        }
    }
}

int OpenCrewArrangement()
{
    return GetWorldScreens().RunCrewView(0, kCrewViewLayer);
}

// ---- lookups

int CFleetElement::FindFreeProxyFleet() const
{
    for (int f = kFirstProxyFleet; f <= kLastProxyFleet; ++f) {
        const CFleet* fleet = GetFleet(f);
        // Fleet 68 can be out of use and still be held for a hired commander, so being out of use
        // is not enough for it.
        if (!fleet->IsInUse() && !(f == kLastProxyFleet && fleet->HasHiredCommander()))
            return f;
    }
    return kNoFleet;
}

int CFleetElement::ListFleetsOfForce(int force, int out[kFleetCount]) const
{
    int n = 0;
    // Without this, every fleet in use whose force index is kNoForce would be listed as if they
    // formed one force.
    if (force == kNoForce)
        return 0;
    for (int f = 0; f < kFleetCount; ++f)
        if (GetFleet(f)->IsInUse() && GetFleet(f)->GetForceIndex() == force)
            out[n++] = f;
    return n;
}

int CFleetElement::CountFleetsOfForce(int force) const
{
    int fleets[kFleetCount];
    return ListFleetsOfForce(force, fleets);
}

int CFleetElement::GetFleetNumberInForce(int fleet, int force) const
{
    // Counts from 0: if the force has fleets 3, 7 and 12 in use, fleet 12 gets 2 and fleet 3 gets
    // 0. The fleet itself is not tested for belonging to the force.
    int rank = 0;
    for (int f = 0; f < fleet && f < kFleetCount; ++f)
        rank += GetFleet(f)->IsInUse() && GetFleet(f)->GetForceIndex() == force;
    return rank;
}

int CFleetElement::FindFleetByCommander(int person) const
{
    // kNoPerson has to be refused, as a fleet without commander carries that value and would be
    // returned as a match.
    if (person < 0 || person >= kNoPerson)
        return kNoFleet;
    for (int f = 0; f < kFleetCount; ++f)
        if (GetFleet(f)->GetCommanderIndex() == person)
            return f;
    return kNoFleet;
}

int CFleetElement::FindFleetInUseByCommander(int person) const
{
    if (person < 0 || person >= kNoPerson)
        return kNoFleet;
    // The in-use test is part of the search, not applied to its result: a person named by an
    // unused fleet 10 and by fleet 20 in use gives 20 here, but 10 in FindFleetByCommander.
    for (int f = 0; f < kFleetCount; ++f)
        if (GetFleet(f)->IsInUse() && GetFleet(f)->GetCommanderIndex() == person)
            return f;
    return kNoFleet;
}

void CFleetElement::ForgetAllFleets()
{
    for (int f = 0; f < kFleetCount; ++f)
        GetFleet(f)->SetKnown(0);
}

// ---- the encounter

int CFleetElement::FindEncounterSlot(int fleet) const
{
    // Empty places hold kNoFleet themselves, so searching for it would return the first empty
    // place as if a fleet stood there.
    if (fleet == kNoFleet)
        return kNoEncounterSlot;
    for (int s = 0; s < kEncounterPlaces; ++s)
        if (m_encounter[s].fleet == fleet)
            return s;
    return kNoEncounterSlot;
}

int CFleetElement::FindOpponentSlot() const
{
    for (int s = 0; s < kEncounterPlaces; ++s)
        if (!m_encounter[s].IsEmpty() && m_encounter[s].side == SEncounterSlot::kOpponent)
            return s;
    return kNoEncounterSlot;
}

CFleet* CFleetElement::GetEncounterFleet(int place)
{
    const SEncounterSlot* s = GetEncounterSlot(place);
    return s ? GetFleet(s->fleet) : nullptr;
}

int CFleetElement::AreSlotsHostile(int a, int b) const
{
    if (a < 0 || a >= kEncounterPlaces || b < 0 || b >= kEncounterPlaces)
        return 0;
    const SEncounterSlot& x = m_encounter[a];
    const SEncounterSlot& y = m_encounter[b];
    if (x.IsEmpty() || y.IsEmpty() || x.IsAbsent() || y.IsAbsent())
        return 0;
    // Sides 0 and 1 stand against 2 and 3: sides 0 and 3 are hostile, sides 2 and 3 are not. A
    // place compared with itself is never hostile.
    return (x.IsPlayerSide() && y.IsOpponentSide()) || (x.IsOpponentSide() && y.IsPlayerSide());
}

int CFleetElement::SetEncounterSlot(int place, int fleet, int side)
{
    SEncounterSlot* slot = GetEncounterSlot(place);
    CFleet* f = GetFleet(fleet);
    if (!slot || !f)
        return 0;
    // An absent fleet may keep its place without being at sea; for any other side it has to leave
    // port first.
    if (!f->IsAtSea() && side != SEncounterSlot::kAbsent)
        f->PutToSea();
    if (f->PackShips() == 0)
        return 0;
    // A fleet already in this place only changes sides. Its mobile ships are not set up again, so
    // they keep their positions and state.
    if (slot->fleet == fleet) {
        slot->side = uint8_t(side);
        return 1;
    }
    // The previous fleet must give up the place's mobile ships before SetupMobileShips hands them
    // to the new one. Other places are not searched for the fleet, so callers settle that
    // beforehand.
    if (!slot->IsEmpty())
        ClearEncounterSlot(place);
    slot->SetFleet(fleet);
    slot->side = uint8_t(side);
    f->SetupMobileShips(place);
    return 1;
}

void CFleetElement::ClearEncounterSlot(int place)
{
    SEncounterSlot* slot = GetEncounterSlot(place);
    if (!slot)
        return;
    // The release runs first because it still needs the mobile ships' data, which the loop below
    // wipes; the place itself is cleared last, since its fleet number is needed until then. Place
    // 2, for example, covers mobile ships 10 to 14.
    CFleet* f = GetFleet(slot->fleet);
    if (f && f->IsInUse())
        f->ReleaseMobileShips();
    // A fleet that left use while placed (disbanded, wiped out) no longer
    // names its mobile ships; the group's ships are freed all the same, or
    // the next fleet in this place would find none.
    for (int m = 5 * place; m < 5 * place + 5; ++m)
        GetMobileShipElement()->GetShip(m)->Clear();
    // Removes references into this group that the release did not, so that the fleet cannot later
    // act on mobile ships belonging to the next fleet placed here.
    if (f)
        for (int p = 0; p < kFleetShipPlaces; ++p) {
            CFleetShip* ship = f->GetShipPlace(p);
            if (ship->mobileShip >= 5 * place && ship->mobileShip < 5 * place + 5)
                ship->SetMobileShip(kNoMobileShip);
        }
    slot->Clear();
}

int CFleetElement::RemoveFromEncounter(int fleet)
{
    int place = FindEncounterSlot(fleet);
    if (place == kNoEncounterSlot)
        return 0;
    ClearEncounterSlot(place);
    return 1;
}

void CFleetElement::FillStartTrack(int place, int fleet)
{
    const CFleet* f = GetFleet(fleet);
    STrackEntry point;
    f->GetHeading(&point.heading);
    // The track uses finer units than the fleet's position, so both coordinates are scaled up.
    // Callers run this only after SetEncounterSlot accepted the fleet, which also proves that the
    // fleet exists, and only for a newly filled place.
    point.x = f->GetPosition().x * kFineScale;
    point.y = f->GetPosition().y * kFineScale;
    GetMobileShipElement()->FillTrack(place, point);
}

int CFleetElement::MeetFleet(int fleet, int side)
{
    bool found = false;
    // Every other fleet met is removed even before it is known whether the new one can be placed;
    // if that fails, places 1-3 are left empty. A fleet already there stays in its own place,
    // which need not be place 1, and keeps its track.
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        if (m_encounter[s].IsEmpty())
            continue;
        if (m_encounter[s].fleet == fleet) {
            SetEncounterSlot(s, fleet, side);
            found = true;
        } else {
            ClearEncounterSlot(s);
        }
    }
    if (found)
        return 1;
    if (!SetEncounterSlot(kFirstMetPlace, fleet, side))
        return 0;
    FillStartTrack(kFirstMetPlace, fleet);
    return 1;
}

int CFleetElement::JoinEncounter(int fleet, int side, int replaceAbsent)
{
    int present = FindEncounterSlot(fleet);
    if (present != kNoEncounterSlot) {
        SetEncounterSlot(present, fleet, side);
        return 1;
    }
    const CFleet* f = GetFleet(fleet);
    if (!f)
        return 0;
    int mission = f->GetMission();
    // The last place is held back for these three missions unless absent fleets may be replaced.
    // With places 1 and 2 taken and replaceAbsent 0, a chasing fleet gets place 3 and a fleet on
    // another mission gets 0.
    bool mayTakeLast = mission == kMissionChase || mission == kMissionFlee || mission == kMissionWander;
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        const SEncounterSlot& slot = m_encounter[s];
        bool qualifies = slot.IsEmpty() || (replaceAbsent && slot.IsAbsent());
        if (!replaceAbsent && s == kEncounterPlaces - 1 && !mayTakeLast)
            qualifies = false;
        if (qualifies && SetEncounterSlot(s, fleet, side)) {
            FillStartTrack(s, fleet);
            return 1;
        }
    }
    return 0;
}

int CFleetElement::BringIntoContact(int fleet)
{
    CFleet* f = GetFleet(fleet);
    if (!f)
        return 0;
    int absentPlace = kNoEncounterSlot, emptyPlace = kNoEncounterSlot;
    bool opponentPresent = false;
    for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s) {
        const SEncounterSlot& slot = m_encounter[s];
        if (slot.fleet == fleet) {
            // A fleet already present keeps its side, unlike in JoinEncounter. Only an absent one
            // goes on, to be brought back in the place it holds.
            if (!slot.IsAbsent())
                return 1;
            absentPlace = s;
        } else if (slot.IsEmpty()) {
            if (emptyPlace == kNoEncounterSlot)
                emptyPlace = s;
        } else if (slot.side == SEncounterSlot::kOpponent) {
            opponentPresent = true;
        }
    }
    // The first fleet brought in becomes the opponent. Once another fleet has that role, a fleet
    // whose force is not at war with the player's joins the player's side; one at war, or without
    // a force, joins the opponent's.
    int side = SEncounterSlot::kOpponent;
    if (opponentPresent) {
        const CForce* force = f->GetForce();
        bool friendly = force && !force->IsAtWarWith(CForceElement::GetPlayerForceIndex());
        side = friendly ? SEncounterSlot::kPlayerSide : SEncounterSlot::kOpponentSide;
    }
    // The fleet is put in use only once it has a place: a call that fails
    // leaves it as it was.
    bool wasOutOfUse = !f->IsInUse();
    // The bit is cleared ahead of the placing, so SetEncounterSlot works on a fleet in use; fail
    // sets it again only if it was set on entry.
    f->m_flags = uint8_t(f->m_flags & ~CFleet::kNotInUse);
    auto fail = [&] {
        if (wasOutOfUse)
            f->m_flags |= CFleet::kNotInUse;
        return 0;
    };
    // The place already names this fleet, so the call changes only the side and no start track is
    // laid.
    if (absentPlace != kNoEncounterSlot) {
        if (!SetEncounterSlot(absentPlace, fleet, side))
            return fail();
        return 1;
    }
    int place = emptyPlace;
    if (place == kNoEncounterSlot) {
        // Make room: absent fleets first, then fleets on the new side, then
        // any fleet on a side other than the two leading ones; the last of
        // those cleared takes the fleet.
        auto clearWhere = [&](auto test) {
            // Every match is cleared, not just the one needed. With an opponent in place 1 and
            // player-side fleets in 2 and 3, a friendly newcomer empties both 2 and 3 and takes 3.
            // With opponents in all three places no pass matches and the call fails.
            int last = kNoEncounterSlot;
            for (int s = kFirstMetPlace; s < kEncounterPlaces; ++s)
                if (!m_encounter[s].IsEmpty() && test(m_encounter[s])) {
                    ClearEncounterSlot(s);
                    last = s;
                }
            return last;
        };
        place = clearWhere([](const SEncounterSlot& s) { return s.IsAbsent(); });
        if (place == kNoEncounterSlot)
            place = clearWhere([side](const SEncounterSlot& s) { return s.side == side; });
        if (place == kNoEncounterSlot)
            place = clearWhere([](const SEncounterSlot& s) {
                return s.side == SEncounterSlot::kPlayerSide || s.side == SEncounterSlot::kOpponentSide;
            });
        if (place == kNoEncounterSlot)
            return fail();
    }
    if (!SetEncounterSlot(place, fleet, side))
        return fail();
    FillStartTrack(place, fleet);
    return 1;
}

// ---- new game

SFixedFleet g_fleetFixedData[kFleetCount];

const SFixedFleet* GetFleetFixedData(int fleet)
{
    return fleet >= 0 && fleet < kFleetCount ? &g_fleetFixedData[fleet] : nullptr;
}

SFixedFleet MakeEmptyFixedFleet()
{
    // Zeroing alone would not do for the index fields: 0 is a valid person number, for instance,
    // so each "none" value is written explicitly.
    SFixedFleet r{};
    r.commander = kNoPerson;
    for (uint8_t& s : r.ships)
        s = kNoShip;
    r.town = kNoTown;
    r.mission = kMissionNewlyFormed;
    r.target = kNoTown;
    r.cargoGoods = kNoGoods;
    r.flags = CFleet::kNotInUse;
    return r;
}

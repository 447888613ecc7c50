/*
 * Runs the dock's menu and carries out its choices directly on the shared fleet, ship, person and
 * force records. The menu is rebuilt on each pass, because one choice can open or close others.
 * Work on the player's fleet has to carry the persons posted in the flagship's cabins across a
 * change of flagship: they are listed first, the cabins are cleared, and they are seated again by
 * cabin kind. Local fleets go through a choice of commander or fleet, then of ships, and move the
 * force's gold when formed and when disbanded.
 */
#include "town/CMpDock.h"

#include "engine/Cp949.h"
#include "game/CGameScreens.h"
#include "game/InformationMenu.h"
#include "screens/CChangeFormationView.h"
#include "screens/CChangeProxyFleetView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CShipChangeView.h"
#include "screens/CSelectShipView.h"
#include "sea/CSelectTownRouteMap.h"
#include "town/CTownScene.h"
#include "town/TownPlaces.h"
#include "ui/CMenuBaseView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CPerson.h"
#include "world/CPersonElement.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CTown.h"
#include "world/Hero.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace {

constexpr int kNoShipChosen = 208;
constexpr int kCaptainCabin = 14;
constexpr int kLeadership = 1;
constexpr int kCaptainLeadership = 80;
constexpr int kCommanderLeadership = 150;
// A captain whose index lies in this range stays on the ship when the player picks nobody.
constexpr int kStockSailorFirst = 167;
constexpr int kStockSailorLast = 175;
// Fleets led by a commander above this index are left out of the player's local fleets.
constexpr int kLastNamedCommander = 38;
constexpr int kLocalFleetDeposit = 100000;
constexpr int kAllPersons = 15;
constexpr int kNoCabinKind = 24;
// Usable cabin numbers lie below this; a search result at or above it is treated as no cabin.
constexpr int kNotPlaced = 32;
constexpr uint32_t kPickerLayer = 401;

constexpr int kChooseShip = 261;
constexpr int kStaysWithout = 262;
constexpr int kChooseCaptain = 263;
constexpr int kHeroCommands = 264;
constexpr int kHeroCommandsAsk = 265;
constexpr int kRemoveCaptain = 266;
constexpr int kDepositShort = 268;
constexpr int kNoFreeFleet = 269;
constexpr int kChooseFleetShips = 270;
constexpr int kChooseCommander = 271;
constexpr int kCommanderAsk = 272;
constexpr int kChooseRecompose = 273;
constexpr int kAwaitingOrders = 275;
constexpr int kOrdersAsk = 276;
constexpr int kChooseDisband = 274;
constexpr int kDisbandAsk = 278;
constexpr int kDisbanded = 279;

// One refusal: who refuses, under which protagonist, and the message spoken. The row {13, 3, 956}
// holds only while GetHero() is 3, the row {8, -1, 952} whoever is played.
struct SRefusal {
    int person;
    int protagonist; // -1 under every protagonist
    int message;
};
constexpr SRefusal kRefusals[] = {
    {8, -1, 952},  {12, -1, 953}, {13, 3, 956},  {19, 1, 954},  {27, -1, 955}, {31, -1, 963},
    {32, -1, 965}, {33, -1, 966}, {34, -1, 967}, {35, -1, 968}, {36, -1, 964}, {38, -1, 969},
};

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }
CPlayerFleetData* FleetData() { return GetFleetElement()->GetPlayerFleetData(); }
CForce* PlayerForce() { return GetForceElement()->GetForce(CForceElement::GetPlayerForceIndex()); }

// The array is only room for the listing; the count is what matters. It is 0 without a fleet,
// which closes the menu rows that need several ships.
int CountFleetShips()
{
    const CFleet* fleet = PlayerFleet();
    int ships[kFleetShipPlaces];
    return fleet ? fleet->ListShipIndexes(ships, 0, 1) : 0;
}

// The persons posted on the flagship, each put back in the first free cabin
// of the kind held before.
void ReseatPersons(const int* persons, const int* kinds, int count)
{
    // Persons are taken in the order given, so two of the same kind share out its free cabins
    // first come, first served, and one who finds none is left without a post. The player's person
    // is skipped here; AppointCaptains seats him itself.
    CPlayerFleetData* data = FleetData();
    for (int i = 0; i < count; ++i) {
        if (persons[i] == GetPlayerPersonIndex() || kinds[i] == kNoCabinKind)
            continue;
        const int cabin = data->FindFreeCabinOfKind(kinds[i]);
        if (cabin >= 0 && cabin < kNotPlaced)
            data->SetCabinPerson(cabin, persons[i]);
    }
}

} // namespace

int RefusesCommand(int person)
{
    // The first matching row decides. The person speaks before 1 is returned, so the callers can
    // simply open the picker again.
    for (const SRefusal& r : kRefusals)
        if (r.person == person && (r.protagonist < 0 || r.protagonist == GetHero())) {
            const CPerson* speaker = GetPersonElement()->GetPerson(person);
            if (r.message == 953)
                ShowSpeakerMessageById(speaker, r.message, GetPersonElement()->GetPlayerPerson()->GetName());
            else
                ShowSpeakerMessageById(speaker, r.message);
            return 1;
        }
    return 0;
}

int ListCommandCandidates(int* out, int localFleet)
{
    int n = 0;
    const int hero = GetPlayerPersonIndex();
    if (!localFleet)
        out[n++] = hero;
    const int force = CForceElement::GetPlayerForceIndex();
    const int need = localFleet ? kCommanderLeadership : kCaptainLeadership;
    for (int p = 0; p < kPersonCount; ++p) {
        const CPerson* person = GetPersonElement()->GetPerson(p);
        if (p == hero || !person || !person->IsInUse() || person->GetForce() != force)
            continue;
        // Leadership is asked for as it counts in a captain's cabin, whatever post the person
        // holds now.
        if (person->GetSkillIn(kLeadership, kCaptainCabinKind) < need)
            continue;
        if (GetFleetElement()->FindFleetInUseByCommander(p) != kNoFleet)
            continue;
        out[n++] = p;
    }
    return n;
}

int ListTownLocalFleets(int* out)
{
    int n = 0;
    const int town = GetCurrentTownIndex();
    for (int f = CFleetElement::kFirstProxyFleet; f <= CFleetElement::kLastProxyFleet; ++f) {
        const CFleet* fleet = GetFleetElement()->GetFleet(f);
        // A local fleet under way to or lying in another town is passed over, and so is one whose
        // commander is outside 0 to 38.
        if (fleet && fleet->IsInUse() && fleet->GetTown() == town && fleet->GetCommanderIndex() >= 0 &&
            fleet->GetCommanderIndex() <= kLastNamedCommander)
            out[n++] = f;
    }
    return n;
}

int GetLocalFleetRefund(int fleet)
{
    const CFleet* record = GetFleetElement()->GetFleet(fleet);
    const SProxyFleetReport* report = record ? record->GetProxyReport() : nullptr;
    if (!report)
        return kLocalFleetDeposit;
    // With sales of 30000, investments of 5000 and expenses of 45000 the deposit comes back as
    // 80000. Heavy losses can make the result negative, and adding it then takes gold from the
    // force.
    return kLocalFleetDeposit + report->sales - report->investments - report->expenses;
}

// Empties the fleet and fills it again with the chosen ship in front: places holding 10, 20, 30
// with ship 30 chosen become 30, 10, 20.
void MakeFlagship(int ship)
{
    CFleet* fleet = PlayerFleet();
    if (!fleet)
        return;
    const int town = GetCurrentTownIndex();
    int order[kFleetShipPlaces];
    int count = 0;
    for (int place = 0; place < kFleetShipPlaces; ++place) {
        // The reference is read before the removal empties the place. RemoveShip stands first in
        // the condition so that the chosen ship is taken out too, though it is not listed with the
        // followers.
        const int reference = fleet->GetShipPlace(place)->GetShipReference();
        if (fleet->RemoveShip(place, town) && reference != ship)
            order[count++] = reference;
    }
    fleet->AddShip(ship, 0);
    for (int i = 0; i < count; ++i)
        fleet->AddShip(order[i], i + 1);
    // The cabins are only cleared here. Whoever calls this must have listed the posted persons
    // beforehand and seat them again afterwards, as AppointCaptains does.
    FleetData()->ClearCabins();
}

void CMpDock::RearrangeFleet(int (*screen)())
{
    CPlayerFleetData* data = FleetData();
    int posted[kNoPerson + 1], kinds[kNoPerson + 1];
    // Listed before the screen opens, since the screen may change which ship leads. When it
    // returns 0 the cabins are left as they were.
    const int count = data->ListPersons(kAllPersons, posted, kinds);
    if (screen()) {
        data->ClearCabins();
        ReseatPersons(posted, kinds, count);
    }
    if (m_scene)
        m_scene->RefreshPanel();
}

void CMpDock::AppointCaptains()
{
    CFleet* fleet = PlayerFleet();
    CPlayerFleetData* data = FleetData();
    const int hero = GetPlayerPersonIndex();
    int candidates[kNoPerson + 1];
    // The outer loop picks a ship, the inner one its captain. A refused or unconfirmed person
    // leads back to the picker for the same ship; a settled captain leads back to the choice of
    // ship, and picking no ship ends the whole.
    while (g_gameState == kGamePlaying && fleet) {
        // Collected again for each ship, so the list follows the current state of the persons and
        // fleets.
        const int count = ListCommandCandidates(candidates, 0);
        if (count == 0)
            return;
        ShowMessageById(kChooseShip);
        const int shipIndex = SelectFleetShip(1, 1);
        CShip* ship = GetShipElement()->GetShip(shipIndex);
        if (shipIndex == kNoShipChosen || !ship)
            return;
        // Taken before a possible MakeFlagship, which clears the cabins and with them the only
        // record of who sat where.
        int posted[kNoPerson + 1], kinds[kNoPerson + 1];
        const int postedCount = data->ListPersons(kAllPersons, posted, kinds);
        while (g_gameState == kGamePlaying) {
            ShowMessageById(kChooseCaptain);
            const int person = SelectPerson(candidates, count, 3, 0, kPickerLayer);
            if (person == kNoPerson) {
                // Closing the picker without a person is how a captain is removed: the player is
                // asked first, except that a captain from 167 to 175 stays and a message says so.
                const int captain = ship->GetCaptain();
                if (captain >= kStockSailorFirst && captain <= kStockSailorLast)
                    ShowMessageById(kStaysWithout);
                else if (AskYesNoById(kRemoveCaptain))
                    ship->SetCaptain(kNoPerson);
                break;
            }
            if (RefusesCommand(person))
                continue;
            if (person == hero) {
                ShowMessageById(kHeroCommands);
                if (!AskYesNoById(kHeroCommandsAsk))
                    continue;
            }
            // A person captains one ship at a time, so his former ship loses its captain before
            // the new one gets him. The chosen ship is left out, as it is given its captain below.
            for (int place = 0; place < kFleetShipPlaces; ++place)
                if (CShip* other = fleet->GetShipPlace(place)->GetShip();
                    other && other != ship && other->GetCaptainIndex() == person)
                    other->SetCaptain(kNoPerson);
            // A person posted in a cabin gives up that post to take the command.
            if (const int cabin = data->FindCabinOfPerson(person); cabin < kNotPlaced)
                data->ClearCabin(cabin);
            // Only the protagonist turns a ship into the flagship; another captain leaves the
            // order of the fleet alone.
            if (person == hero)
                MakeFlagship(shipIndex);
            ship->SetCaptain(person);
            if (person == hero) {
                // Has to follow MakeFlagship, which would clear these seats again. The list still
                // names the protagonist, but ReseatPersons skips him, and the next line puts him
                // in the captain's cabin.
                ReseatPersons(posted, kinds, postedCount);
                data->SetCabinPerson(kCaptainCabin, hero);
            }
            break;
        }
        if (m_scene)
            m_scene->RefreshPanel();
    }
}

void CMpDock::CreateLocalFleet()
{
    CForce* force = PlayerForce();
    // Gold of 99999 is refused and 100000 is enough. Nothing is charged yet: the deposit is taken
    // in FormLocalFleet, so backing out of the choices below costs nothing.
    if (!force || force->GetGold() <= uint32_t(kLocalFleetDeposit - 1)) {
        ShowMessageById(kDepositShort);
        return;
    }
    // Checked before the player makes any choice, because FormLocalFleet looks for the free fleet
    // again at the end and needs to find one.
    if (GetFleetElement()->FindFreeProxyFleet() == kNoFleet) {
        ShowMessageById(kNoFreeFleet);
        return;
    }
    int candidates[kNoPerson + 1];
    // Collected once, since going round the loop changes neither posts nor fleets until the new
    // fleet is formed.
    const int count = ListCommandCandidates(candidates, 1);
    while (g_gameState == kGamePlaying) {
        ShowMessageById(kChooseCommander);
        const int person = SelectPerson(candidates, count, 3, 0, kPickerLayer);
        if (person == kNoPerson)
            return;
        if (RefusesCommand(person))
            continue;
        const CPerson* commander = GetPersonElement()->GetPerson(person);
        if (!AskYesNoById(kCommanderAsk, commander ? commander->GetName() : ""))
            continue;
        ShowMessageById(kChooseFleetShips);
        // A new fleet starts from empty places, which ComposeProxyFleet fills with the chosen
        // ships. Its result 0 leads back to the choice of commander.
        int ships[kFleetShipPlaces] = {kNoShip, kNoShip, kNoShip, kNoShip, kNoShip};
        if (!ComposeProxyFleet(commander, ships, 1))
            continue;
        FormLocalFleet(person, ships);
        return;
    }
}

void CMpDock::FormLocalFleet(int person, const int* ships)
{
    // The commander leaves the player's fleet: his cabin or his ship.
    CPlayerFleetData* data = FleetData();
    if (const int cabin = data->FindCabinOfPerson(person); cabin < kNotPlaced)
        data->ClearCabin(cabin);
    if (CFleet* own = PlayerFleet())
        for (int place = 0; place < kFleetShipPlaces; ++place)
            if (CShip* ship = own->GetShipPlace(place)->GetShip(); ship && ship->GetCaptainIndex() == person)
                ship->SetCaptain(kNoPerson);
    const int index = GetFleetElement()->FindFreeProxyFleet();
    CFleet* fleet = GetFleetElement()->GetFleet(index);
    if (!fleet)
        return;
    // The fleet gets its commander and town before the ships are added.
    fleet->Form(person, GetCurrentTownIndex());
    for (int i = 0; i < kFleetShipPlaces; ++i)
        if (ships[i] != kNoShip)
            fleet->AddShip(ships[i], i);
    // Entries without a ship leave gaps between the places, so the packing comes after the last
    // ship is in.
    fleet->PackShips();
    // Asked again until an order is given; a map that cannot be shown
    // leaves the fleet awaiting orders rather than asking for ever.
    int shown = RunFleetOrderMenu(index, 0);
    while (shown && g_gameState == kGamePlaying && fleet->GetMission() == kMissionNewlyFormed) {
        ShowMessageById(kAwaitingOrders);
        shown = RunFleetOrderMenu(index, 0);
    }
    // Taken however the order loop ended, also when the order menu could not be shown and the
    // fleet still waits for orders.
    if (CForce* force = PlayerForce())
        force->AddGold(-kLocalFleetDeposit);
    if (m_scene)
        m_scene->DrawGold();
}

void CMpDock::RecomposeLocalFleet()
{
    int fleets[CFleetElement::kLastProxyFleet - CFleetElement::kFirstProxyFleet + 1];
    const int count = ListTownLocalFleets(fleets);
    ShowMessageById(kChooseRecompose);
    const int row = GetGameScreens().SelectFleet(fleets, count, kPickerLayer);
    // A row outside the list means that no fleet was picked; this also covers an empty list.
    if (row < 0 || row >= count)
        return;
    CFleet* fleet = GetFleetElement()->GetFleet(fleets[row]);
    // Packed before its places are copied, so the composing screen starts from ships without gaps
    // between them.
    fleet->PackShips();
    int ships[kFleetShipPlaces];
    for (int p = 0; p < kFleetShipPlaces; ++p)
        ships[p] = fleet->GetPlaceShipIndex(p);
    if (!ComposeProxyFleet(GetPersonElement()->GetPerson(fleet->GetCommanderIndex()), ships, 0))
        return;
    const int town = GetCurrentTownIndex();
    // Every place is emptied before any ship is added. When two ships only swap places, adding
    // them one at a time would meet a place still taken by the other.
    for (int p = 0; p < kFleetShipPlaces; ++p)
        fleet->RemoveShip(p, town);
    for (int i = 0; i < kFleetShipPlaces; ++i)
        if (ships[i] != kNoShip)
            fleet->AddShip(ships[i], i);
    fleet->PackShips();
    // Orders are optional here, as the fleet may keep those it has; a new fleet is asked again
    // while it has none.
    if (AskYesNoById(kOrdersAsk))
        RunFleetOrderMenu(fleets[row], 1);
}

void CMpDock::DisbandLocalFleet()
{
    int fleets[CFleetElement::kLastProxyFleet - CFleetElement::kFirstProxyFleet + 1];
    const int count = ListTownLocalFleets(fleets);
    ShowMessageById(kChooseDisband);
    const int row = GetGameScreens().SelectFleet(fleets, count, kPickerLayer);
    if (row < 0 || row >= count)
        return;
    const int fleet = fleets[row];
    // The fleet's information is shown first, so the player sees what is given up before being
    // asked to confirm.
    GetGameScreens().ShowFleetInformation(fleet, 0, nullptr, kPickerLayer);
    if (!AskYesNoById(kDisbandAsk))
        return;
    ShowMessageById(kDisbanded);
    // Worked out before disbanding, because the account it reads belongs to the fleet's own
    // record.
    const int refund = GetLocalFleetRefund(fleet);
    GetFleetElement()->GetFleet(fleet)->Disband(GetCurrentTownIndex());
    if (CForce* force = PlayerForce())
        force->AddGold(refund);
    if (m_scene)
        m_scene->RefreshPanel();
}

void CMpDock::Run(CTownScene* scene)
{
    m_scene = scene;
    if (IsTownClosedToPlayer())
        return;
    while (g_gameState == kGamePlaying) {
        int candidates[kNoPerson + 1], docked[kOwnShipCount], fleets[kFleetShipPlaces + 1];
        const CForce* force = PlayerForce();
        const int several = CountFleetShips() > 1;
        // A new local fleet needs a commander of sufficient leadership, a ship in this town's dock
        // and a force in use. The deposit and the free fleet are tested later, where a message can
        // tell the player what is lacking.
        const int canCreate = ListCommandCandidates(candidates, 1) > 0 &&
                              CollectDockShips(docked, GetCurrentTownIndex()) > 0 && force && force->IsInUse();
        const int hasLocal = ListTownLocalFleets(fleets) > 0;
        // The position of a row is the number handled in the switch below, so a row added or moved
        // here needs its case changed too.
        const SMenuItem rows[] = {
            {Cp949("배 교환"), 1, 1, 0},
            {Cp949("함장 임명"), several, 1, 0},
            {Cp949("대열 변경"), several, 1, 0},
            {Cp949("지방함대 작성"), canCreate, 1, 0},
            {Cp949("지방함대 편성"), hasLocal, 1, 0},
            {Cp949("지방함대 해산"), hasLocal, 1, 0},
            {Cp949("취소"), 1, 1, 1},
        };
        switch (RunElementMenu(rows, 7)) {
        case 0: RearrangeFleet(ExchangeShips); break;
        case 2: RearrangeFleet(ChangeFormation); break;
        case 1: AppointCaptains(); break;
        case 3: CreateLocalFleet(); break;
        case 4: RecomposeLocalFleet(); break;
        case 5: DisbandLocalFleet(); break;
        // Cancel is row 6 and has no case of its own; a result other than 0 to 5 leaves the dock.
        default: return;
        }
    }
}

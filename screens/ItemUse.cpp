/*
 * Carries out what the player does with an item. UseItem sorts by kind: remedies go to UseRemedy,
 * which compares the item with the fleet's current incident, while maps lead to a target item
 * whose position ShowItemMap draws until a click. EquipItemOnPerson and FitFigurehead share one
 * pattern: ask for a receiver, clear the place that is taken, then hand the item over through
 * SetOwner; a cancelled choice returns 0 before anything changes. The fleet, person and item
 * tables hold the state, and the cabin holders decide who speaks and who gains experience.
 */
#include "screens/ItemUse.h"

#include "engine/Cp949.h"
#include "engine/CSurfaceSprite.h"
#include "engine/CSurfaceTextArea.h"
#include "platform/Service.h"
#include "game/HeldItems.h"
#include "screens/CSelectPersonView.h"
#include "screens/CSelectShipView.h"
#include "ui/CMenuBaseView.h"
#include "ui/CWaitTriggerView.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/CShipElement.h"
#include "world/CWorldData.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

#include <memory>

namespace {

// Who speaks when no cabin holder does: the first mate.
constexpr int kFirstMatePost = kPostFirstMate;

// Indexed by speaker kind; -1 marks a kind without a line in that table. The cured lines differ
// from the rest in taking two arguments, the item's name and its particle.
constexpr SpeakerKindTable kCannotUseNow = {2529, -1, 2530, -1, -1, 2531, 2532, -1, -1};
constexpr SpeakerKindTable kCured = {2533, -1, -1, -1, -1, 2534, 2535, -1, -1};
constexpr SpeakerKindTable kNobodyToUseIt = {2536, -1, 2537, -1, -1, 2538, 2539, -1, -1};
constexpr SpeakerKindTable kStormCalmed = {2540, -1, 2541, -1, -1, 2542, 2543, -1, -1};
constexpr SpeakerKindTable kRatsDrivenOut = {2544, -1, 2545, -1, -1, 2546, 2547, -1, 2548};

// The remedies and the incidents they end.
constexpr int kRatPoison = 20;
constexpr int kScurvyCure = 21;
constexpr int kStormCharm = 22;
constexpr int kEpidemicCure = 23;
constexpr int kTreasureMapItem = 191;

// The cabins whose holders use them.
constexpr int kInfirmary = 14;
constexpr int kGalley = 15;
constexpr int kAnimalRoom = 17;
constexpr int kChapel = 18;

constexpr int kWhomMessage = 342;
constexpr int kEquippedMessage = 343;
constexpr int kWhichShipMessage = 345;
constexpr int kFittedMessage = 349;

// Every person of the player's side, as the lists of PlayerSideList give them.
constexpr int kWholeSide = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListForceMembers |
                           kListShipCaptains;

// The map window: 64 × 80 cells around the point, stretched.
constexpr int kMapCellsWide = 64;
constexpr int kMapCellsHigh = 80;
// 64 × 80 cells in 256 × 240 pixels make each cell 4 wide and 3 high.
constexpr SIZE kMapWindow{256, 240};
constexpr COLORREF kLandColour = MakeColourRef(184, 168, 108);
constexpr COLORREF kSeaColour = MakeColourRef(162, 142, 74);
constexpr SIZE kMarkCell{6, 12};
constexpr uint32_t kMapOrder = 401;

plat::TService<CItemMapGrid> s_grid("map grid of the item maps");

CPlayerFleetData& FleetData() { return *GetFleetElement()->GetPlayerFleetData(); }

CPerson* InCabin(int kind) { return GetPersonElement()->GetPerson(FleetData().FindPersonInCabinKind(kind)); }

void FirstMateSays(const SpeakerKindTable& table) { ShowOfficerMessageByKind(kFirstMatePost, table); }

// The remedy's name with its object particle, as the cured lines take them.
const char* ItemName(int item) { return GetItemElement()->GetItem(item)->GetName(); }
const char* ItemParticle(int item) { return GetParticle(ItemName(item), kParticleObject); }

// The holder of the first cabin of `kinds` that has one gains the
// experience at its place; null when none.
CPerson* RewardFirst(std::initializer_list<std::pair<int, uint32_t>> kinds)
{
    // List order is the preference, and at most one person is rewarded. With rat poison a galley
    // holder gains 50 and the animal room is not asked; with the galley empty, the animal room's
    // holder gains 100.
    for (auto [kind, amount] : kinds)
        if (CPerson* p = InCabin(kind)) {
            p->AddExperienceB(amount, 1);
            return p;
        }
    return nullptr;
}

void UseRemedy(int item)
{
    CPlayerFleetData& fleet = FleetData();
    // Each remedy tests the incident before touching anything, so one used at the wrong time
    // brings just a line from the first mate. Rats and scurvy end even with the listed cabins
    // empty; storm and epidemic need a cabin holder, and without one the incident goes on.
    const int incident = fleet.GetIncident();
    switch (item) {
    case kRatPoison:
        if (incident != kIncidentRats)
            return FirstMateSays(kCannotUseNow);
        fleet.ClearIncident();
        if (CPerson* p = RewardFirst({{kGalley, 50}, {kAnimalRoom, 100}}))
            ShowSpeakerMessageByKind(p, kRatsDrivenOut);
        else
            FirstMateSays(kRatsDrivenOut);
        return;
    case kScurvyCure:
        if (incident != kIncidentScurvy)
            return FirstMateSays(kCannotUseNow);
        fleet.ClearIncident();
        CureSickPersons(kIll);
        if (CPerson* p = RewardFirst({{kInfirmary, 50}, {kGalley, 100}}))
            ShowSpeakerMessageByKind(p, kCured, ItemName(item), ItemParticle(item));
        else
            ShowOfficerMessageByKind(kFirstMatePost, kCured, ItemName(item), ItemParticle(item));
        return;
    case kStormCharm: {
        if (incident != kIncidentStorm)
            return FirstMateSays(kCannotUseNow);
        CPerson* p = InCabin(kChapel);
        if (!p)
            return FirstMateSays(kNobodyToUseIt);
        ShowSpeakerMessageByKind(p, kStormCalmed);
        fleet.ClearIncident();
        GetWorld()->SetWeather(0, -1);
        p->AddExperienceB(100, 1);
        return;
    }
    case kEpidemicCure: {
        if (incident != kIncidentEpidemic)
            return FirstMateSays(kCannotUseNow);
        CPerson* p = InCabin(kInfirmary);
        if (!p)
            return FirstMateSays(kNobodyToUseIt);
        fleet.ClearIncident();
        CureSickPersons(kIll);
        p->AddExperienceB(100, 1);
        ShowSpeakerMessageByKind(p, kCured, ItemName(item), ItemParticle(item));
        return;
    }
    // Other navigation goods come this far too and do nothing, without a message.
    default:
        return;
    }
}

void ShowMapOfItem(int item, const POINT* origin)
{
    if (const CItem* target = GetItemElement()->GetItem(item))
        ShowItemMap(target->GetPosition(), origin);
}

} // namespace

// ---- the menu of the three equipment slots

const char* CMenuPersonEquipOther::GetText(int index) const
{
    const CPerson* person = GetPersonElement()->GetPerson(m_person);
    // Choices 0-2 stand for equipment slots 2-4. Choice 3, the last of the four, fails the range
    // test and so reads as cancel.
    const CItem* item = person && index >= 0 && index < 3 ? person->GetEquipmentItem(2 + index) : nullptr;
    return item ? item->GetName() : Cp949("취소");
}

// ---- using

int UseItem(int item, const POINT* origin)
{
    const CItem* record = GetItemElement()->GetItem(item);
    if (!record)
        return 0;
    const int kind = record->GetKind();
    if (kind != kItemNavigationGoods && kind != kItemTokenMap && item != kTreasureMapItem) {
        FirstMateSays(kCannotUseNow);
        return 0;
    }
    if (kind == kItemTokenMap) {
        // The token items are numbered in region order: region 2 leads to the first token's number
        // + 2. A region out of range opens no map.
        int region = record->GetRegion();
        if (region >= 0 && region < kRegionCount)
            ShowMapOfItem(GetFirstHeroTokenItem() + region, origin);
    } else if (item == kTreasureMapItem) {
        ShowMapOfItem(GetPersonElement()->GetPlayerPerson()->GetRememberedItem(), origin);
    } else {
        UseRemedy(item);
    }
    return 0;
}

int CureSickPersons(HealthState state)
{
    int persons[kPlayerSideListMax];
    int count = FleetData().ListPersonIndexes(kWholeSide, persons);
    int changed = 0;
    for (int i = 0; i < count; ++i) {
        CPerson* p = GetPersonElement()->GetPerson(persons[i]);
        // The match is exact: curing kIll leaves the wounded and the dying as they are.
        if (p && p->GetHealth() == state) {
            p->SetHealth(kHealthy);
            changed = 1;
        }
    }
    return changed;
}

// ---- the map window

CItemMapGrid* InstallItemMapGrid(CItemMapGrid* grid) { return s_grid.Install(grid); }

CItemMapGrid& GetItemMapGrid() { return s_grid.Get(); }

void ShowItemMap(const SWorldPos& pos, const POINT* origin)
{
    CSurface cells;
    if (!cells.Create(SIZE{kMapCellsWide, kMapCellsHigh}))
        return;
    // The two colours are converted once, in this surface's own pixel format, rather than for each
    // of the 5120 cells.
    const uint32_t land = cells.MakePixel(kLandColour), sea = cells.MakePixel(kSeaColour);
    CItemMapGrid& grid = GetItemMapGrid();
    // If the grid cannot be opened the map is still shown, all sea with the mark on it.
    const int open = grid.Open();
    const int column0 = pos.x / kMapCellSize - kMapCellsWide / 2, row0 = pos.y / kMapCellSize - kMapCellsHigh / 2;
    // The point's own cell falls at column 32, row 40. C++ keeps the sign in %, so the column is
    // wrapped by adding the count and taking the remainder again: with 2500 columns, -5 becomes
    // 2495 and 2503 becomes 3.
    for (int i = 0; i < kMapCellsHigh; ++i)
        for (int j = 0; j < kMapCellsWide; ++j) {
            // The world wraps east and west; beyond the poles lies sea.
            int column = ((column0 + j) % kMapColumns + kMapColumns) % kMapColumns;
            int row = row0 + i;
            bool isLand = open && row >= 0 && row < kMapRows && grid.IsLandCell(column, row);
            RECT cell{j, i, j + 1, i + 1};
            cells.FillRect(&cell, isLand ? land : sea);
        }
    grid.Close();

    CSurfaceSprite window;
    if (!window.Create(kMapWindow))
        return;
    window.Blit(&cells, nullptr, nullptr);
    CSurfaceTextArea mark(&window);
    mark.SetFontSize(&kMarkCell);
    mark.SetTextColour(MakeColourRef(255, 0, 0));
    mark.BeginDraw();
    // The cursor lands at (125, 114), which centres a 6 × 12 cell on (128, 120). That is the
    // corner of the point's map cell: column 32 × 4 and row 40 × 3.
    mark.SetCursor((kMapWindow.cx - kMarkCell.cx) / 2, (kMapWindow.cy - kMarkCell.cy) / 2);
    mark.Write(Cp949("×"));
    mark.EndDraw();
    POINT at{origin ? origin->x + 8 : 8, origin ? origin->y + 8 : 8};
    // The sprite is a local, so the wait has to happen here, and the sprite is hidden before it
    // goes out of scope.
    window.CModelFlatSprite::Show(RECT{at.x, at.y, at.x + kMapWindow.cx, at.y + kMapWindow.cy}, kMapOrder, nullptr);
    WaitForClick();
    window.CModelFlatSprite::Hide();
}

// ---- equipping

int EquipItemOnPerson(int item, const POINT*, uint32_t layer)
{
    CItem* record = GetItemElement()->GetItem(item);
    if (!record)
        return 0;
    int persons[kPlayerSideListMax];
    int count = FleetData().ListPersonIndexes(kWholeSide, persons);
    if (count == 0)
        return 0;
    ShowMessageById(kWhomMessage);
    // The best candidates first: by the skill the item's post needs.
    const SCabinKind* cabin = GetCabinKind(record->GetRelatedPost());
    // Skill keys start at 2, so ability 3 sorts by key 5; without a cabin or a valid skill, key 0
    // is used.
    int sortKey = cabin && cabin->ability < kSkillCount ? 2 + cabin->ability : 0;
    int person = SelectPerson(persons, count, sortKey, 0, layer);
    CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return 0;
    int slot = p->GetSlotForItem(item, 0);
    // A slot number past the last means no slot is free, so one is picked to be vacated: 0 for a
    // weapon, 1 for armour, otherwise the one chosen from the menu.
    if (slot >= kEquipmentSlots) {
        if (record->GetKind() == kItemWeapon) {
            slot = 0;
        } else if (record->GetKind() == kItemArmour) {
            slot = 1;
        } else {
            CMenuPersonEquipOther menu(person);
            int choice = RunMenu(&menu);
            if (choice < 0 || choice > 2)
                return 0;
            slot = 2 + choice;
        }
        if (!CanUnequipItem(person, slot))
            return 0;
        // The old item has to leave first: SetOwner below is told any slot and needs one to be
        // vacant.
        ReturnItemToPlayer(p->GetEquipment(slot));
    }
    if (!record->SetOwner(SItemOwner::ForPerson(person), CItem::kAnySlot, 0))
        return 0;
    ShowMessageById(kEquippedMessage, p->GetName(), GetParticle(p->GetName(), kParticleSubject), record->GetName(),
                    GetParticle(record->GetName(), kParticleObject));
    return 1;
}

int FitFigurehead(int item, int* lost, const POINT*)
{
    int dummy = 0;
    // Callers may pass null for the flag. When the ship carried no figurehead the flag is not
    // written, so it keeps the caller's starting value.
    int& lostFlag = lost ? *lost : dummy;
    CItem* record = GetItemElement()->GetItem(item);
    if (!record || GetFigureheadNumber(item) == kNoFigurehead)
        return 0;
    ShowMessageById(kWhichShipMessage);
    int ship = SelectFleetShip(0, 0);
    CShip* target = GetShipElement()->GetShip(ship);
    if (!target)
        return 0;
    // A figurehead that cannot be removed stops the fitting, with the new item still where it was.
    if (target->GetFigureheadItem() != kEmptyEquipmentSlot && !RemoveFigurehead(ship, &lostFlag))
        return 0;
    ShowMessageById(kFittedMessage, target->GetName(), record->GetName(),
                    GetParticle(record->GetName(), kParticleObject));
    record->SetOwner(SItemOwner::ForShip(ship), CItem::kAnySlot, 0);
    return 1;
}

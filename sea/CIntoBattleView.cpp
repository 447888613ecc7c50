/*
 * Lets the player choose a ship or town to attack and prepares the encounter. Create lays buttons
 * over the sea view for ships and towns below the horizon, plus a cancel button. A press goes
 * through OnChildTrigger to ChooseShip or ChooseTown, which refuse, ask for consent, or change the
 * world's state and call Finish. Finish ends the modal run and stores the kind and index that
 * RunIntoBattleView hands back; a refusal leaves the view open for another choice.
 */
#include "sea/CIntoBattleView.h"

#include "engine/Cp949.h"
#include "sea/C3DMapData.h"
#include "sea/CDrawShipManager.h"
#include "engine/Format.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CScreenEffect.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CForce.h"
#include "world/CForceElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPlayerFleetData.h"
#include "world/CTownElement.h"
#include "world/CWorldHost.h"
#include "world/Hero.h"
#include "world/math/Random.h"

#include <algorithm>

namespace {

constexpr SpeakerKindTable kOwnForceObjects = {2115, 2116, 2117, 2118, 2119, 2120, 2121, 2122, 2123};
constexpr SpeakerKindTable kMateAttacks = {1733, 1734, 1735, 1736, 1737, 1738, 1739, 1740, -1};
constexpr SpeakerKindTable kAskKnownForce = {1741, -1, 1742, 1743, 1744, 1745, 1746, 1747, -1};
constexpr SpeakerKindTable kAskUnknownForce = {1748, 1749, 1750, 1751, 1752, 1753, 1754, 1755, -1};
constexpr SpeakerKindTable kLeaderDeclares = {2139, 2140, 2141, 2142, 2143, 2144, 2145, 2146, -1};
constexpr SpeakerKindTable kAskAttackTown = {2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046, -1};
constexpr SpeakerKindTable kDefenderSallies = {1951, 1952, 1953, 1954, 1955, 1956, 1957, 1958, -1};
constexpr int kFriendRefuses = 320;
constexpr int kFriendsTown = 319;
constexpr int kSeaCreatures = 197;
constexpr int kLookoutCabin = 1;
constexpr int kTipLayer = -4;

int PlayerForce()
{
    return CForceElement::GetPlayerForceIndex();
}

CForce* Force(int f)
{
    return GetForceElement()->GetForce(f);
}

// Overlord, vassal or ally of the player's force.
bool IsFriendOfPlayer(int f)
{
    const int p = PlayerForce();
    const CForce* force = Force(f);
    const CForce* player = Force(p);
    if (!force || !player)
        return false;
    return force->GetIndex() == player->GetOverlord() || force->GetOverlord() == p ||
           force->GetRelation(p) == kRelationAllied;
}

// Clipped to the view: whether anything is left.
bool Clip(RECT* r, const RECT& view)
{
    r->left = std::max(r->left, view.left);
    r->top = std::max(r->top, view.top);
    r->right = std::min(r->right, view.right);
    r->bottom = std::min(r->bottom, view.bottom);
    return r->left < r->right && r->top < r->bottom;
}

} // namespace

// Relies on GetTown finding nothing for kNoTown, which ship buttons carry; they then go on to the
// ship and fleet below. A ship or fleet that cannot be found gives an empty tip.
std::string CIntoBattleViewButton::GetTipText() const
{
    if (m_hidden)
        return Cp949("？？？");
    if (const CTown* town = GetTownElement()->GetTown(m_town)) {
        char text[96];
        FormatText(text, sizeof text, Cp949("%s\n%6s％"), town->GetName(),
                     FormatFullWidthNumber(town->GetShare(PlayerForce())));
        return text;
    }
    const CMobileShip* ship = GetMobileShipElement()->GetShip(m_ship);
    const CFleet* fleet = ship ? GetFleetElement()->GetFleet(ship->GetFleetIndex()) : nullptr;
    if (!ship || !fleet)
        return "";
    if (fleet->GetCommanderIndex() == kSeaCreatures)
        return ship->GetName();
    const CForce* force = fleet->GetForce();
    // No force reads as pirates; a force is named once its leader's acquaintance is above 0.
    const char* name = !force ? Cp949("해적") : force->GetLeaderAcquaintance() > 0 ? force->GetName() : Cp949("？？？");
    return std::string(name) + "\n" + ship->GetName();
}

void CIntoBattleViewButton::OnHover(int on)
{
    CPushButton::OnHover(on);
    CBalloon& balloon = g_screenEffect.GetBalloon();
    if (!on) {
        balloon.Hide();
        return;
    }
    balloon.ShowText(GetTipText().c_str(), GetScreenOrigin(), 0, 0, uint32_t(kTipLayer), nullptr);
}

CIntoBattleView::~CIntoBattleView() { Detach(); }

int CIntoBattleView::Create(C3DMapData* projection)
{
    if (!CView::Create(0, nullptr))
        return 0;
    m_projection = projection;
    // Tips are hidden when a free cabin of this kind is found on the flagship.
    const int hidden = GetFleetElement()->GetPlayerFleetData()->FindFreeCabinOfKind(kLookoutCabin) != kNoFlagshipCabin;
    const CFleet* fleet = GetFleetElement()->GetFleet(GetHero());
    const SWorldPos at = fleet ? fleet->GetPosition() : SWorldPos{};
    // Ships are placed in fine units and towns in plain ones, so the fleet's position is scaled up
    // for the first loop and used as it stands in the second.
    const SWorldPos reference{at.x * kFineScale, at.y * kFineScale};
    // The horizon as an offset from the fleet's row, comparable with d.y; ships and towns at or
    // beyond it get no button.
    const int horizon = projection->GetHorizonRow() - C3DMapData::kFleetY;
    for (int i = 0; i < kMobileShipCount; ++i) {
        const CMobileShip* ship = GetMobileShipElement()->GetShip(i);
        if (!ship || !ship->IsInUse())
            continue;
        const SWorldPos d = GetFineDelta(reference, SWorldPos{ship->x, ship->y});
        if (horizon * kFineScale >= d.y)
            continue;
        // A ship stands higher over its point than a town's marker.
        AddButton(POINT{d.x / kFineScale + C3DMapData::kFleetX, d.y / kFineScale + C3DMapData::kFleetY},
                  GetShipPictureSize(ship->GetType(), ship->GetSizeClass()), 5,
                  std::make_unique<CIntoBattleViewButton>(i, kNoTown, hidden));
    }
    for (int t = 0; t < kTownCount; ++t) {
        const CTown* town = GetTownElement()->GetTown(t);
        if (!town || !town->IsInUse())
            continue;
        // Half of the 48 or 32 used as the button's size, so the distance is measured to the
        // town's middle and not its corner.
        const int b = town->IsCity() ? 24 : 16;
        const SWorldPos d = GetDelta(at, SWorldPos{town->GetPosition().x + b, town->GetPosition().y + b});
        if (d.y <= horizon)
            continue;
        AddButton(POINT{d.x + C3DMapData::kFleetX, d.y + C3DMapData::kFleetY}, town->IsCity() ? 48 : 32, 3,
                  std::make_unique<CIntoBattleViewButton>(kMobileShipCount, t, hidden));
    }
    if (!m_cancel.Create(kButtonOrder, kCancelRect, 0, this, Cp949("취소"), 1)) {
        Detach();
        return 0;
    }
    m_cancel.Show();
    for (auto& button : m_buttons)
        button->Show();
    Show();
    return 1;
}

// The rectangle reaches 3/8 of the size below the point and `above` eighths over it. For size 48 a
// town (3) spans y - 18 to y + 18, a ship (5) y - 30 to y + 18. A point that cannot be projected
// or a rectangle wholly outside the view adds nothing.
void CIntoBattleView::AddButton(POINT square, int size, int above, std::unique_ptr<CIntoBattleViewButton> button)
{
    if (!m_projection->SquareToScreenInt(&square))
        return;
    RECT r{square.x - size / 2, square.y - above * size / 8, square.x + size / 2, square.y + 3 * size / 8};
    // Numbers count from 1, as the cancel button has 0; a button that is not kept uses up none.
    if (Clip(&r, m_projection->GetViewRect()) && button->Create(r, int(m_buttons.size()) + 1, this))
        m_buttons.push_back(std::move(button));
}

int CIntoBattleView::Run()
{
    RunModal(0);
    Hide();
    return m_kind;
}

void CIntoBattleView::Finish(int kind, int index)
{
    m_kind = kind;
    m_index = index;
    EndModal(kind);
}

void CIntoBattleView::OnChildTrigger(CView* child, int, const STriggerState&)
{
    auto* button = dynamic_cast<CIntoBattleViewButton*>(child);
    if (!button) {
        Finish(kNone, 0);
        return;
    }
    // The hover tip is taken down before the messages and questions of the choice come up.
    g_screenEffect.GetBalloon().Hide();
    if (button->GetTown() != kNoTown)
        ChooseTown(button->GetTown());
    else
        ChooseShip(button->GetShip());
}

// Attacks the fleet the ship belongs to. The checks come first and the fleet is marked last, so a
// refusal leaves the encounter as it was. Own and friendly forces are turned down with a message;
// the player's fleet itself, or a ship without an encounter slot, is passed over silently.
int CIntoBattleView::ChooseShip(int index)
{
    const CMobileShip* ship = GetMobileShipElement()->GetShip(index);
    SEncounterSlot* slot = ship ? ship->GetEncounterSlot() : nullptr;
    CFleet* fleet = ship ? GetFleetElement()->GetFleet(ship->GetFleetIndex()) : nullptr;
    if (!slot || !fleet || fleet->IsPlayerFleet())
        return 0;
    const int f = fleet->GetForceIndex(), p = PlayerForce();
    if (f == p) {
        ShowWorldSpeakerLine(fleet->GetCommander(), kOwnForceObjects);
        return 0;
    }
    if (f != kNoForce) {
        if (IsFriendOfPlayer(f)) {
            ShowWorldMessage(kFriendRefuses);
            return 0;
        }
        CForce* force = Force(f);
        // With a force already at war no question is needed. Otherwise a yes declares war, setting
        // the relation and lowering friendship by 25, while a no returns before either is touched.
        if (force && force->GetRelation(p) != kRelationAtWar) {
            CPerson* leader = force->GetLeader();
            const CPerson* mate = GetOfficerSpeaker(kPostFirstMate);
            const bool known = leader && leader->GetAcquaintance() > 0;
            const SpeakerKindTable& table = known ? kAskKnownForce : kAskUnknownForce;
            if (!AskWorldSpeakerYesNo(mate, PickMessageBySpeakerKind(mate, table), {force->GetName()}))
                return 0;
            if (!known && leader)
                leader->RaiseAcquaintance(1, 1);
            ShowWorldSpeakerLine(leader, kLeaderDeclares);
            force->SetRelation(p, kRelationAtWar, kNoForce);
            force->AddFriendship(p, -25);
        } else {
            ShowWorldOfficerLine(kPostFirstMate, kMateAttacks);
        }
    } else {
        ShowWorldOfficerLine(kPostFirstMate, kMateAttacks);
    }
    slot->side = SEncounterSlot::kOpponent;
    fleet->m_flags |= CFleet::kMet;
    // A fleet still lying in a town is sent out before the choice is reported.
    if (fleet->GetTown() != kNoTown)
        fleet->PutToSea();
    Finish(kFleet, fleet->GetIndex());
    return 1;
}

// Refuses a town where the player holds a share, silently, or where a friend does, with a message.
// After a yes, fleets lying there may join the defence before the town is marked as attacked and
// set as the fort.
int CIntoBattleView::ChooseTown(int t)
{
    CTown* town = GetTownElement()->GetTown(t);
    const int p = PlayerForce();
    if (!town || town->GetShare(p) > 0)
        return 0;
    for (int f = 0; f < kForceCount; ++f) {
        const CForce* force = Force(f);
        if (f != p && force && force->IsInUse() && town->GetShare(f) > 0 && IsFriendOfPlayer(f)) {
            ShowWorldMessage(kFriendsTown);
            return 0;
        }
    }
    const CPerson* mate = GetOfficerSpeaker(kPostFirstMate);
    if (!AskWorldSpeakerYesNo(mate, PickMessageBySpeakerKind(mate, kAskAttackTown),
                              {town->GetName(), SMessageArg::Particle(kParticleObject)}))
        return 0;
    std::vector<int> met;
    for (int i = 0; i < kFleetCount; ++i) {
        CFleet* fleet = GetFleetElement()->GetFleet(i);
        if (!fleet || !fleet->IsInUse() || fleet->GetTown() != t)
            continue;
        const int f = fleet->GetForceIndex();
        // A fleet joins when its force has a share in the town and GetRandom(3) gives 0. The draw
        // comes last, so fleets that cannot join use up no random number.
        if (f == kNoForce || town->GetShare(f) <= 0 || GetRandom(3) != 0)
            continue;
        if (!GetFleetElement()->MeetFleet(i, SEncounterSlot::kOpponent)) {
            // Nothing comes of the attack: the defenders met so far go back.
            for (int m : met)
                GetFleetElement()->RemoveFromEncounter(m);
            return 0;
        }
        met.push_back(i);
        ShowWorldSpeakerLine(fleet->GetCommander(), kDefenderSallies);
    }
    // Reached when no chosen defender failed to be met, so an abandoned attack sets neither the
    // mark nor the fort.
    town->SetAttackedByPlayer(1);
    GetMobileShipElement()->SetFort(t);
    Finish(kTown, t);
    return 1;
}

// Can run more than once: after a failure in Create or a finished run, and again from the
// destructor.
int CIntoBattleView::Detach()
{
    m_projection = nullptr;
    m_buttons.clear();
    m_cancel.Detach();
    return CView::Detach();
}

// Writes to index at once, so it must not be null; it stays 0 when no view could be created or the
// player cancels.
int RunIntoBattleView(C3DMapData* projection, int* index)
{
    *index = 0;
    if (!projection)
        return CIntoBattleView::kNone;
    CIntoBattleView view;
    if (!view.Create(projection))
        return CIntoBattleView::kNone;
    const int kind = view.Run();
    *index = view.GetResultIndex();
    view.Detach();
    return kind;
}

// Fills consecutive places from `first` and stops at the fleet's last one. With two places left,
// an array of five ships puts in the first two and leaves out the rest.
void AddShipsToFleet(const int* ships, int count, CFleet& fleet, int first)
{
    for (int i = 0; first + i < kFleetShipPlaces && i < count; ++i)
        fleet.AddShip(ships[i], first + i);
}

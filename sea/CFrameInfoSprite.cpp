/*
 * Keeps an off-screen picture of the ocean screen's information panel and copies it to the screen.
 * CFrameInfoSprite owns a CInfoSurface; its Update calls Refresh, which compares cached values
 * with the world's and rewrites the whole text when something differs. m_ship decides the layout:
 * null gives the fleet's figures, otherwise the selected ship's. Selecting or dropping a ship
 * merely raises m_redraw, so the text follows at the next Refresh. Create must succeed before
 * that, since it loads the bar pictures Write uses.
 */
#include "sea/CFrameInfoSprite.h"

#include "engine/CRenderTarget.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "sea/CFrameSprite.h"
#include "world/CFleet.h"
#include "world/CFleetElement.h"
#include "world/CMobileShipElement.h"
#include "world/CPerson.h"
#include "world/CPlayerFleetData.h"
#include "world/CShipElement.h"
#include "world/CShipTypeElement.h"
#include "world/CWorldData.h"
#include "world/Hero.h"
#include "world/SCannonType.h"
#include "world/SeaArea.h"
#include "world/WorldTables.h"
#include "world/math/SWorldPos.h"
#include "world/save/CSaveDataMenu.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The surveyor's post and his surveying; beyond 200 he can tell the
// position anywhere, else only inside a charted sea area.
constexpr int kSurveyorPost = 4;
constexpr int kSurveying = 3;
constexpr int kSurveyAnywhere = 200;
// Ship kinds from 34 on are special objects of the battle, not ships.
constexpr int kFirstSpecialKind = 34;
constexpr int kFullFatigue = 100;
constexpr SIZE kCell{6, 12};

CFleet* PlayerFleet() { return GetFleetElement()->GetFleet(GetHero()); }

std::string Printed(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void WriteAt(CSurfaceTextArea& area, int x, int y, const char* text)
{
    if (!text)
        return;
    area.SetCursor(x, y);
    area.Write(text);
}

} // namespace

// The thirds are taken by integer division before doubling. With a maximum of 100 the limits are
// 33 and 66, so 67 gives 31, 66 gives 32 and 33 gives 33.
int GetDurabilityBarEntry(int durability, int maxDurability)
{
    if (durability > maxDurability / 3 * 2)
        return 31;
    return durability > maxDurability / 3 ? 32 : 33;
}

// A 120 pixel bar at 50 of 80 gives 6000 / 80 = 75 pixels, while 1 of 200 truncates to 0. The
// product is formed in 64 bits so it cannot overflow, durability above the maximum is held to the
// bar's width, and a maximum of 0 returns before the division.
int GetDurabilityBarWidth(int barWidth, int durability, int maxDurability)
{
    if (maxDurability <= 0 || durability <= 0)
        return 0;
    return std::min(barWidth, int(int64_t(barWidth) * durability / maxDurability));
}

CInfoSurface::CInfoSurface() = default;
CInfoSurface::~CInfoSurface() = default;

int CInfoSurface::Create()
{
    if (!CSurface::Create(kSize))
        return 0;
    for (int i = 0; i < 3; ++i) {
        m_bars[i] = std::make_unique<CSurface>();
        if (!m_bars[i]->LoadIndexedEntry(kOceanFrameArchive, kBarEntries[i], kBarEntries[i], 0))
            return 0;
    }
    // Same magenta as the fill in Write, so pixels without text or bar let the frame underneath
    // show through when Draw copies with the source key.
    SetColourKey(MakePixel(MakeColourRef(255, 0, 255)));
    m_redraw = 1;
    return 1;
}

// Leaves m_durability and m_crew holding the previous ship's values until RefreshSelected replaces
// them; m_redraw forces the rewrite even if both ships have equal figures.
int CInfoSurface::SelectShip(CShipObject* ship)
{
    if (ship == m_ship)
        return 0;
    m_ship = ship;
    m_redraw = 1;
    return 1;
}

// Null drops whatever is selected; a ship other than the selected one changes nothing, so a caller
// need not check the selection first.
int CInfoSurface::DeselectShip(CShipObject* ship)
{
    if (!m_ship || (ship && ship != m_ship))
        return 0;
    m_ship = nullptr;
    m_redraw = 1;
    return 1;
}

// Needs a selected ship. Special kinds keep the old m_crew, since WriteSelected prints a dash for
// them.
int CInfoSurface::RefreshSelected()
{
    int changed = 0;
    if (m_ship->GetDurability() != m_durability) {
        m_durability = m_ship->GetDurability();
        changed = 1;
    }
    if (m_ship->GetType() < kFirstSpecialKind && m_ship->GetCrew() != m_crew) {
        m_crew = m_ship->GetCrew();
        changed = 1;
    }
    return changed;
}

int CInfoSurface::RefreshFleet()
{
    int changed = 0;
    // Stores a value in its cached field and notes a difference in a shared flag, so that one
    // change does not keep the later fields from being brought up to date.
    auto keep = [&changed](int& shown, int value) {
        if (shown != value) {
            shown = value;
            changed = 1;
        }
    };
    int month = 0, day = 0, step = 0;
    GetWorld()->GetDate(&month, &day, &step);
    keep(m_month, month);
    keep(m_day, day);

    CFleetElement* fleets = GetFleetElement();
    CPlayerFleetData* data = fleets->GetPlayerFleetData();
    CFleet* fleet = PlayerFleet();
    const int surveying = data->GetPostSkill(kSurveyorPost, kSurveying, 0);
    // Surveying of exactly 200 still needs a charted area; without the skill or the fleet the
    // position stays unknown and no area is looked up.
    int known = 0;
    if (fleet && surveying != 0)
        known = surveying > kSurveyAnywhere || FindSeaArea(fleet->GetPosition()) != kNoSeaArea;
    keep(m_positionKnown, known);
    if (known) {
        const SLatLong at = GetLatLong(fleet->GetPosition());
        keep(m_longitude, at.longitude);
        keep(m_latitude, at.latitude);
    }
    keep(m_incident, data->GetIncident());

    int crew = 0, water = 0, food = 0;
    for (int place = 0; fleet && place < kFleetShipPlaces; ++place) {
        const CFleetShip* slot = fleet->GetShipPlace(place);
        if (CShipObject* ship = slot->GetShipObject())
            crew += ship->GetCrew();
        if (CShip* record = slot->GetShip()) {
            water += record->GetWater();
            food += record->GetFood();
        }
    }
    keep(m_crewTotal, crew);
    keep(m_water, water);
    keep(m_food, food);
    return changed;
}

// Settles which ship is shown, then updates the cached values and rewrites if needed. Outside a
// battle the selection is cleared; in one, a missing ship or a mobile one out of play gives way to
// the ship in the player's first place.
int CInfoSurface::Refresh()
{
    CFleet* fleet = PlayerFleet();
    if (GetMobileShipElement()->IsBattleActive()) {
        auto* mobile = m_ship && m_ship->GetShipObjectKind() == kShipObjectMobile ? static_cast<CMobileShip*>(m_ship)
                                                                                   : nullptr;
        if (!m_ship || (mobile && !mobile->IsInPlay())) {
            CShipObject* first = fleet ? fleet->GetShipPlace(0)->GetMobileShip() : nullptr;
            if (first != m_ship) {
                m_ship = first;
                m_redraw = 1;
            }
        }
        // Leaves without writing, but m_redraw stays set, so a pending rewrite happens once a
        // usable ship is there.
        if (!m_ship || !m_ship->IsInUse())
            return 0;
    } else if (m_ship) {
        m_ship = nullptr;
        m_redraw = 1;
    }

    if (m_ship ? RefreshSelected() : RefreshFleet())
        m_redraw = 1;
    // Fatigue is the player fleet's in both layouts, whichever ship is selected. It is not tracked
    // for special kinds, whose panel has a dash there.
    if ((!m_ship || m_ship->GetType() < kFirstSpecialKind) && fleet && fleet->GetFatigue() != m_fatigue) {
        m_fatigue = fleet->GetFatigue();
        m_redraw = 1;
    }
    if (!m_redraw)
        return 0;
    Write();
    return 1;
}

void CInfoSurface::Write()
{
    FillRect(nullptr, MakePixel(MakeColourRef(255, 0, 255)));
    CSurfaceTextArea area(this);
    area.SetFontSize(&kCell);
    area.SetTextColour(MakeColourRef(255, 255, 255));
    // m_redraw is cleared at the very end, so when drawing cannot begin the next Refresh tries
    // again.
    if (!area.BeginDraw())
        return;
    if (m_ship)
        WriteSelected(area);
    else
        WriteFleet(area);
    WriteAt(area, 84, 154, Cp949("피로"));
    if (m_ship && m_ship->GetType() >= kFirstSpecialKind) {
        WriteAt(area, 108, 170, Cp949(" － "));
    } else {
        // Nothing is written after this number, so the red needs no resetting.
        if (m_fatigue == kFullFatigue)
            area.SetTextColour(MakeColourRef(255, 0, 0));
        WriteAt(area, 108, 170, Printed("%4d", m_fatigue).c_str());
    }
    area.EndDraw();
    m_redraw = 0;
}

void CInfoSurface::WriteSelected(CSurfaceTextArea& area)
{
    const int special = m_ship->GetType() >= kFirstSpecialKind;
    WriteAt(area, 18, 11, m_ship->GetName());
    const CShipType* type = m_ship->GetShipType();
    WriteAt(area, 18, 34, special ? Cp949("？？？") : type ? type->GetName() : "");
    WriteAt(area, 116, 34, Cp949("형"));
    const auto* mobile =
        m_ship->GetShipObjectKind() == kShipObjectMobile ? static_cast<const CMobileShip*>(m_ship) : nullptr;
    const CShip* record = m_ship->GetShipRecord();
    // Captains are named for the player's own ships: a mobile ship counts when its fleet index is
    // the hero's, another object when it is of the record kind.
    const int own = mobile ? mobile->GetFleetIndex() == GetHero() : m_ship->GetShipObjectKind() == kShipObjectRecord;
    if (own && record && record->GetCaptainIndex() != kNoPerson) {
        if (const CPerson* captain = record->GetCaptainPerson()) {
            WriteAt(area, 10, 59, captain->GetFirstName());
            WriteAt(area, 116, 59, Cp949("함장"));
        }
    }
    if (!special) {
        WriteAt(area, 9, 82, Cp949("무장"));
        if (m_ship->GetGunType() != kNoGuns)
            if (const SCannonType* cannon = GetCannonTypeName(m_ship->GetGunType()))
                WriteAt(area, 48, 82, cannon->name);
    }
    WriteAt(area, 24, 106, Cp949("내구력"));
    WriteAt(area, 86, 106, Printed("%4d", m_durability).c_str());
    const int maxDurability = m_ship->GetMaxDurability();
    CSurface* bar = m_bars[GetDurabilityBarEntry(m_durability, maxDurability) - kBarEntries[0]].get();
    const int width = GetDurabilityBarWidth(bar->GetWidth(), m_durability, maxDurability);
    if (width > 0) {
        // The text area holds the surface's drawing context: the bar goes
        // in between the two halves of the text.
        area.EndDraw();
        const POINT at{16, 121};
        const RECT src{0, 0, width, bar->GetHeight()};
        BltFastFrom(bar->GetSurface(), 0, &at, &src);
        // Opened again for the crew below and the fatigue that Write adds, and to match Write's
        // closing EndDraw.
        area.BeginDraw();
    }
    WriteAt(area, 12, 154, Cp949("선원"));
    WriteAt(area, 36, 170, special ? Cp949(" － ") : Printed("%4d", m_crew).c_str());
}

void CInfoSurface::WriteFleet(CSurfaceTextArea& area)
{
    char text[32];
    // Month and day are counted from 0, so month 0 prints as 1. The field width of 4 counts bytes,
    // and a full-width digit takes two in this code page.
    std::snprintf(text, sizeof text, "%4s", ToFullWidthDigits(uint32_t(m_month + 1)).c_str());
    WriteAt(area, 20, 18, text);
    WriteAt(area, 52, 18, Cp949("월"));
    std::snprintf(text, sizeof text, "%4s", ToFullWidthDigits(uint32_t(m_day + 1)).c_str());
    WriteAt(area, 84, 18, text);
    WriteAt(area, 116, 18, Cp949("일"));
    if (m_positionKnown) {
        // Negative latitude is north and negative longitude west. A coordinate of 0 gets neither
        // letter nor number.
        if (m_latitude != 0) {
            WriteAt(area, 17, 42, m_latitude < 0 ? Cp949("북") : Cp949("남"));
            WriteAt(area, 41, 42, Printed("%3d", std::abs(m_latitude)).c_str());
        }
        if (m_longitude != 0) {
            WriteAt(area, 80, 42, m_longitude < 0 ? Cp949("서") : Cp949("동"));
            WriteAt(area, 104, 42, Printed("%3d", std::abs(m_longitude)).c_str());
        }
    } else {
        WriteAt(area, 41, 42, "???");
        WriteAt(area, 104, 42, "???");
    }
    // Centred in the field from x 42 to as far from the right edge.
    const char* incident = GetSeaIncidentName(m_incident, Cp949("통상"));
    // strlen counts bytes at 6 pixels each, so a two-byte character takes 12. The field is 144 -
    // 84 = 60 wide: a name of 4 bytes is 24 wide and starts at 42 + 18 = 60. Longer names spread
    // both ways but not past the left edge.
    const int width = int(std::strlen(incident)) * kCell.cx;
    WriteAt(area, std::max(0, 42 + (kSize.cx - 2 * 42 - width) / 2), 66, incident);
    WriteAt(area, 12, 106, GetSupplyName(1));
    WriteAt(area, 36, 122, Printed("%4d", m_food).c_str());
    WriteAt(area, 84, 106, GetSupplyName(0));
    WriteAt(area, 108, 122, Printed("%4d", m_water).c_str());
    WriteAt(area, 12, 154, Cp949("선원"));
    WriteAt(area, 36, 170, Printed("%4d", m_crewTotal).c_str());
}

// ---- the sprite

CFrameInfoSprite::CFrameInfoSprite() = default;
CFrameInfoSprite::~CFrameInfoSprite() { Release(); }

int CFrameInfoSprite::Create(const RECT& rect)
{
    Release();
    m_rect = rect;
    m_info = std::make_unique<CInfoSurface>();
    if (!m_info->Create() || !AddToScreen(kOrder)) {
        Release();
        return 0;
    }
    m_info->Refresh();
    Invalidate();
    return 1;
}

// Leaves the screen before the surface goes, because Draw reads it.
void CFrameInfoSprite::Release()
{
    RemoveFromScreen();
    m_info.reset();
}

void CFrameInfoSprite::Update()
{
    if (m_info && m_info->Refresh())
        Invalidate();
}

void CFrameInfoSprite::SelectShip(CShipObject* ship)
{
    if (m_info && m_info->SelectShip(ship))
        Invalidate();
}

void CFrameInfoSprite::DeselectShip(CShipObject* ship)
{
    if (m_info && m_info->DeselectShip(ship))
        Invalidate();
}

int CFrameInfoSprite::Draw(CRenderTarget& target)
{
    RECT clip;
    if (!m_info || !target.GetClippedUpdateRect(m_rect, &clip))
        return 0;
    // Screen coordinates become surface ones: with the panel at x 496, a clip starting at 500
    // reads from column 4.
    RECT src{clip.left - m_rect.left, clip.top - m_rect.top, clip.right - m_rect.left, clip.bottom - m_rect.top};
    return target.BltFrom(&clip, m_info.get(), &src, kBltKeySource | kBltWait);
}

/*
 * Paints a hero's details onto two colour-keyed surfaces: this sprite itself and a separate bar
 * for the name. Create has to succeed first, because the draw methods return at once while their
 * surface does not exist. Each drawing step clears its own rectangle to the key colour, writes its
 * text and invalidates the surface, so one part can be repainted without disturbing the others.
 * Drawing the name and the birthday also records the line count and the picture position for the
 * getters.
 */
#include "game/CProfileSurfaceSprite.h"

#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageCatalogue.h"
#include "world/CPerson.h"
#include "world/CPlayerPerson.h"
#include "world/SGameSeed.h"
#include "world/tables/PersonTables.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr SIZE kCell{8, 16};
constexpr int kTopMargin = 4;
constexpr int kFirstProfile = 111;
constexpr int kSignSide = 16;

SIZE SizeOf(const RECT& r) { return SIZE{r.right - r.left, r.bottom - r.top}; }

} // namespace

CProfileSurfaceSprite::~CProfileSurfaceSprite() { Release(); }

int CProfileSurfaceSprite::Create()
{
    if (!CSurface::Create(SizeOf(kRect)) || !m_nameBar.Create(SizeOf(kNameBarRect)))
        return 0;
    for (CSurfaceBase* s : {static_cast<CSurfaceBase*>(this), static_cast<CSurfaceBase*>(&m_nameBar)}) {
        // The pixel value is asked of each surface in turn. Fill and key use the same value, so
        // whatever is not drawn over stays transparent.
        uint32_t magenta = s->MakePixel(kMagenta);
        s->FillRect(nullptr, magenta);
        s->SetColourKey(magenta);
    }
    return 1;
}

int CProfileSurfaceSprite::Release()
{
    HideAll();
    m_nameBar.Release();
    return CSurface::Release();
}

void CProfileSurfaceSprite::ShowAll()
{
    CModelFlatSprite::Show(kRect, kOrder, nullptr);
    m_nameBar.CModelFlatSprite::Show(kNameBarRect, kOrder, nullptr);
}

void CProfileSurfaceSprite::HideAll()
{
    CModelFlatSprite::Hide();
    m_nameBar.CModelFlatSprite::Hide();
}

void CProfileSurfaceSprite::Clear(CSurfaceBase& surface, const RECT* area)
{
    surface.FillRect(area, surface.MakePixel(kMagenta));
}

void CProfileSurfaceSprite::DrawAll(const SGameSeed& seed)
{
    DrawName(seed.firstName, seed.secondName, seed.thirdName);
    DrawForceName(seed.forceName);
    DrawBirthday(seed.birthMonth, seed.birthDay);
    DrawProfile(seed.protagonist);
}

void CProfileSurfaceSprite::DrawName(const char* first, const char* second, const char* third)
{
    if (!m_nameBar.IsCreated())
        return;
    Clear(m_nameBar, nullptr);
    CSurfaceTextArea area(&m_nameBar);
    area.SetFontSize(&kCell);
    area.BeginDraw();
    const char* full = JoinPersonName(first, second, third);
    // The limit counts bytes, not characters. At 8 pixels a byte, 34 bytes take 272 pixels, which
    // from x 16 end at 288, inside the 304-pixel bar.
    if (int(std::strlen(full)) > kOneLineLimit) {
        area.SetCursor(16, 0);
        area.Write(JoinPersonName(first, second, nullptr));
        area.SetCursor(16, 16);
        area.Write(third ? third : "");
        m_nameLines = 2;
    } else {
        // A single line goes on the lower of the bar's two 16-pixel rows; the upper row keeps the
        // key colour.
        area.SetCursor(16, 16);
        area.Write(full);
        m_nameLines = 1;
    }
    area.EndDraw();
    m_nameBar.Invalidate();
}

void CProfileSurfaceSprite::DrawForceName(const char* name)
{
    if (!IsCreated())
        return;
    Clear(*this, &kForceLine);
    CSurfaceTextArea area(this);
    area.SetFontSize(&kCell);
    area.SetRect(&kForceLine);
    area.Home();
    area.BeginDraw();
    area.Write(name ? name : "");
    area.EndDraw();
    Invalidate();
}

void CProfileSurfaceSprite::DrawBirthday(int month, int day)
{
    if (!IsCreated())
        return;
    Clear(*this, &kBirthdayLine);
    int sign = GetZodiacSignOf(month, day);
    const SZodiacSign* zodiac = GetZodiacSign(sign);
    char line[128];
    // Month and day are raised by one for display only; the sign lookup above takes them 0-based.
    int length = FormatText(line, sizeof line, Cp949("%s월%s일생    %s"), FormatFullWidthNumber(month + 1),
                            FormatFullWidthNumber(day + 1), zodiac ? zodiac->name : "");
    CSurfaceTextArea area(this);
    area.SetFontSize(&kCell);
    area.SetRect(&kBirthdayLine);
    area.Home();
    area.BeginDraw();
    area.Write(line);
    area.EndDraw();
    // The sign's picture after the text, past a gap of two cells.
    m_signAt = POINT{length / 2 * 16 + 48, kBirthdayLine.top};
    std::unique_ptr<CSurface> picture(CreateZodiacPicture(sign));
    if (picture && picture->GetSurface()) {
        // Source and target share this size, so a small picture is not stretched and a large one
        // is cut to 16 by 16.
        int w = std::min(picture->GetWidth(), kSignSide), h = std::min(picture->GetHeight(), kSignSide);
        BltClipped(picture->GetSurface(), 0, RECT{m_signAt.x, m_signAt.y, m_signAt.x + w, m_signAt.y + h},
                   RECT{0, 0, w, h});
    }
    Invalidate();
}

void CProfileSurfaceSprite::DrawProfile(int hero)
{
    if (!IsCreated())
        return;
    Clear(*this, &kProfileText);
    // The text starts 4 pixels below the cleared area's top, at y 60 instead of 56.
    RECT text{kProfileText.left, kProfileText.top + kTopMargin, kProfileText.right, kProfileText.bottom};
    CSurfaceTextArea area(this);
    area.SetFontSize(&kCell);
    area.SetRect(&text);
    area.SetBreakRules(1);
    area.Home();
    area.BeginDraw();
    // The clamp keeps the message number within 111 to 117, whatever hero is passed.
    area.Write(GetMessageText(kFirstProfile + std::clamp(hero, 0, 6)));
    area.EndDraw();
    Invalidate();
}

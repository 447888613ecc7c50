/*
 * Turns a message into text on the screen and hands back the player's answer. A message number is
 * first looked up in the catalogue; the text is then formatted, its macro codes are expanded for
 * the speaker, and the result is paged through a plain box, a box beside a portrait or the caption
 * strip, ending in a menu or a click. All messages share two static buffers, so an expanded text
 * holds only until the next one is made. When no window can run, the text goes to a system box
 * instead.
 */
#include "ui/MessageFunctions.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceSprite.h"
#include "engine/Cp949.h"
#include "platform/Driver.h"
#include "ui/CMenuBaseView.h"
#include "ui/CMessagePersons.h"
#include "ui/CMessageSurfaceSprite.h"
#include "ui/CViewManager.h"
#include "ui/CWaitAnimeSprite.h"
#include "ui/CYesNoMenuData.h"
#include "ui/GameState.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageEffects.h"
#include "ui/MessageMacros.h"
#include "engine/CMainWindow.h"
#include "ui/SystemMessageBox.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kWindowLayer = 701;
constexpr SIZE kPortraitSize{176, 224};
// Leaves a border of 8 pixels on each side of the 176 × 224 portrait, so the bust-up gets 160 ×
// 208.
constexpr RECT kBustUpWindow{8, 8, 168, 216};
// Must lie inside the bust-up window, since the frame's colour at this point becomes its
// transparent key.
constexpr POINT kPortraitKeyAt{40, 40};

// The two texts every message shares. The expanded one holds the longest
// expansion of a full formatted text: every two bytes a code for the full
// name (three names of 16 bytes and two separators).
char s_formatted[kFormatLimit];
// 52 is 3 × 16 for the names plus 4 for the two separators; the last byte is for the NUL.
char s_expanded[kFormatLimit / 2 * 52 + 1];

int ScreenWidth() { return g_displayManager.GetScreenWidth(); }
int ScreenHeight() { return g_displayManager.GetScreenHeight(); }

// The window runs frames; without a display and a running pump it could
// never be answered.
bool CanShowWindow()
{
    return g_displayManager.IsReady() && g_viewManager.IsStarted();
}

// The system's box in place of the window; a yes/no question keeps its
// answer, any other menu cannot be offered there.
int ShowInSystemBox(const CMenuData* menu, const char* text)
{
    if (!menu) {
        ShowSystemMessageBox(text, kProgramTitle);
        return 0;
    }
    if (menu != GetYesNoMenu())
        return -1;
    int answer = plat::GetDriver().video->ShowMessage(kProgramTitle, text, plat::MessageButtons::YesNo,
                                                       plat::MessageIcon::None);
    // Any answer but Yes counts as no.
    return answer == plat::kAnswerYes ? CYesNoMenuData::kYes : CYesNoMenuData::kNo;
}

// The menu's answer, or a click with the cursor on the box.
int FinishBox(const CMenuData* menu, const RECT& box)
{
    if (menu)
        return RunMenu(menu);
    WaitForClickWithCursor(box, kCursorAtBottom, nullptr);
    return 0;
}

RECT At(POINT p, SIZE s) { return RECT{p.x, p.y, p.x + s.cx, p.y + s.cy}; }

// The speaker's or client's portrait: the bust-up in the frame's window,
// the frame over it keyed by its window colour.
class CPortrait : public CSurfaceSprite {
public:
    explicit CPortrait(std::unique_ptr<CSurface> bustUp)
    {
        if (!Create(kPortraitSize))
            return;
        // The bust-up goes in first, because the frame drawn afterwards lets it show through its
        // keyed window. Without a bust-up the frame is still drawn.
        if (bustUp)
            Blit(bustUp.get(), &kBustUpWindow, nullptr);
        CSurface frame;
        if (frame.LoadIndexedEntry("mainbox.tv4", 0, 0, 0)) {
            // The key is read from the loaded picture, not fixed here; a negative reading sets no
            // key.
            int32_t key = frame.ReadPixel(kPortraitKeyAt, CSurfaceBase::kNoColour);
            if (key >= 0)
                frame.SetColourKey(uint32_t(key));
            Blit(&frame, nullptr, nullptr);
        }
    }
};

struct SPlaces {
    POINT portrait;
    POINT box;
};

// On a 640 × 480 screen left is 640 - 464 = 176, just the portrait's width, so box and portrait
// meet without overlapping; bottom is 480 - 128 = 352. An unknown layout is placed as bottom left.
SPlaces PlacesOf(int layout)
{
    const int w = ScreenWidth(), h = ScreenHeight();
    const int left = w - CMessageSurfaceSprite::kWidth, bottom = h - CMessageSurfaceSprite::kHeight;
    switch (layout) {
    case kLayoutBottomRight: return {{w - kPortraitSize.cx, h - kPortraitSize.cy}, {0, bottom}};
    case kLayoutTopLeft: return {{0, 0}, {left, 0}};
    case kLayoutTopRight: return {{w - kPortraitSize.cx, 0}, {0, 0}};
    default: return {{0, h - kPortraitSize.cy}, {left, bottom}};
    }
}

// The box with a portrait beside it.
int RunPortraitBox(const CMenuData* menu, std::unique_ptr<CSurface> bustUp, int layout, const char* name,
                   const char* text)
{
    SPlaces places = PlacesOf(layout);
    CPortrait portrait(std::move(bustUp));
    portrait.Show(At(places.portrait, kPortraitSize), kWindowLayer, nullptr);
    CMessageSurfaceSprite box;
    box.LoadWithName(name);
    box.Show(At(places.box, SIZE{CMessageSurfaceSprite::kWidth, CMessageSurfaceSprite::kHeight}), kWindowLayer,
             nullptr);
    // The text is still the shared buffer, so it must not be overwritten before the last page is
    // written.
    box.WritePaged(text);
    // The box stays up meanwhile, so the last page remains readable while the player chooses.
    int result = FinishBox(menu, box.GetDestRect());
    box.Hide();
    box.Release();
    portrait.Hide();
    portrait.Release();
    return result;
}

} // namespace

const char* FormatMessageText(const CPerson* speaker, const char* format, SMessageArgs args)
{
    FormatArgs(s_formatted, sizeof s_formatted, format, args.list, args.count);
    ExpandMessageMacros(s_expanded, sizeof s_expanded, s_formatted, speaker);
    return s_expanded;
}

// Takes the text as it stands: formatting or expanding it again would treat its plain letters as
// codes.
int RunMessageBoxText(const CMenuData* menu, const char* text)
{
    if (!CanShowWindow())
        return ShowInSystemBox(menu, text);
    CMessageSurfaceSprite box;
    box.LoadPlain();
    // Centred at the bottom: on a 640 × 480 screen at x = (640 - 464) / 2 = 88, y = 352.
    POINT at{(ScreenWidth() - CMessageSurfaceSprite::kWidth) / 2, ScreenHeight() - CMessageSurfaceSprite::kHeight};
    box.Show(At(at, SIZE{CMessageSurfaceSprite::kWidth, CMessageSurfaceSprite::kHeight}), kWindowLayer, nullptr);
    box.WritePaged(text);
    int result = FinishBox(menu, box.GetDestRect());
    box.Hide();
    box.Release();
    return result;
}

int RunMessageBox(const CMenuData* menu, const char* format, SMessageArgs args)
{
    return RunMessageBoxText(menu, FormatMessageText(nullptr, format, args));
}

int RunSpeakerMessageBox(const CMenuData* menu, int layout, const CPerson* speaker, const char* format,
                         SMessageArgs args)
{
    if (!speaker)
        return RunMessageBox(menu, format, args);
    // Made before the window test, so the system box shows the same expanded text.
    const char* text = FormatMessageText(speaker, format, args);
    if (!CanShowWindow())
        return ShowInSystemBox(menu, text);
    const CMessagePersons& persons = GetMessagePersons();
    // The new surface passes to the unique_ptr at once and then to the portrait, which frees it.
    return RunPortraitBox(menu, std::unique_ptr<CSurface>(persons.CreateBustUpSurface(speaker)), layout,
                          persons.GetShortName(speaker), text);
}

int RunClientMessageBox(const SClientRecord& client, const char* format, SMessageArgs args)
{
    const char* text = FormatMessageText(nullptr, format, args);
    if (!CanShowWindow())
        return ShowInSystemBox(nullptr, text);
    // The name field need not hold its terminator.
    char name[sizeof client.name + 1] = {};
    // The 20 bytes go into 21 zeroed ones, so the last byte stays NUL even when the name fills its
    // field.
    std::memcpy(name, client.name, sizeof client.name);
    auto bustUp = std::make_unique<CSurface>();
    // A picture that fails to load leaves a null bust-up, and the frame appears with no picture in
    // it.
    if (!bustUp->LoadBitmapEntry("bustup.tv4", client.bustUp, 0))
        bustUp.reset();
    return RunPortraitBox(nullptr, std::move(bustUp), kLayoutBottomLeft, name, text);
}

int ShowCaptionMessageArgs(const char* format, SMessageArgs args)
{
    const char* text = FormatMessageText(nullptr, format, args);
    CMessageCaption* caption = GetMessageEffects().caption;
    // The text is already expanded, so the fallback is RunMessageBoxText and not RunMessageBox,
    // which would expand it twice.
    if (!caption || !CanShowWindow())
        return RunMessageBoxText(nullptr, text);
    caption->Hide();
    caption->Show();
    const char* rest = text;
    // A text of two strips is written in part, waits for a click, then has its rest written; that
    // call returns an empty rest and ends the loop. Quitting ends it between strips.
    while (g_gameState != kGameQuit) {
        const char* next = caption->WriteText(rest);
        // An unchanged pointer means that nothing fitted; going on would ask for clicks forever.
        if (next == rest || !next || !*next)
            break;
        WaitForClickWithCursor(caption->GetScreenRect(), kCursorAtBottom, nullptr);
        rest = next;
    }
    // The last strip gets its click here, outside the loop, with the cursor placed by the whole
    // screen instead of the strip.
    WaitForClickWithCursor(RECT{0, 0, ScreenWidth(), ScreenHeight()}, kCursorAtBottom, nullptr);
    caption->Hide();
    return 0;
}

// Menu results must not be tested as plain booleans: the -1 of a menu the system box cannot offer
// would pass for true.
int IsYes(int menuResult)
{
    return menuResult == CYesNoMenuData::kYes ? 1 : 0;
}

// One shared object, built on the first call. ShowInSystemBox knows the yes/no question by this
// address, so another CYesNoMenuData would be turned away there with -1.
const CMenuData* GetYesNoMenu()
{
    static const CYesNoMenuData menu;
    return &menu;
}

int ShowMessageById(int message, SMessageArgs args)
{
    // The catalogue's buffer is copied out by the formatting before the window runs, so later
    // lookups cannot change this message.
    return RunMessageBox(nullptr, GetMessageText(message), args);
}

int AskYesNoById(int message, SMessageArgs args)
{
    return IsYes(RunMessageBox(GetYesNoMenu(), GetMessageText(message), args));
}

int ShowSpeakerMessageById(const CPerson* speaker, int message, SMessageArgs args)
{
    return RunSpeakerMessageBox(nullptr, kLayoutBottomLeft, speaker, GetMessageText(message), args);
}

int AskSpeakerYesNoById(const CPerson* speaker, int message, SMessageArgs args)
{
    return IsYes(RunSpeakerMessageBox(GetYesNoMenu(), kLayoutBottomLeft, speaker, GetMessageText(message), args));
}

int ShowClientMessageById(const SClientRecord& client, int message, SMessageArgs args)
{
    return RunClientMessageBox(client, GetMessageText(message), args);
}

// Type 8 with entry 4 at -1 and entry 2 at 120 gives 120; type 5 with its entry missing goes
// straight to the first present one.
int PickMessageBySpeakerKind(const CPerson* speaker, const SpeakerKindTable& table)
{
    int kind = speaker ? GetMessagePersons().GetPersonType(speaker) : 0;
    if (kind < 0 || kind >= kSpeakerKindCount)
        kind = 0;
    // Zero counts as present, because 0 is a valid message number.
    if (table[kind] >= 0)
        return table[kind];
    // A type-8 speaker talks like type 4, else like type 2.
    if (kind == 8) {
        for (int fallback : {4, 2})
            if (table[fallback] >= 0)
                return table[fallback];
    }
    for (int message : table)
        if (message >= 0)
            return message;
    return -1;
}

int PickMessageByProtagonist(const ProtagonistTable& table, int protagonist)
{
    // The current protagonist is looked up only when the caller's number is out of range.
    if (protagonist < 0 || protagonist >= kProtagonistCount)
        protagonist = GetMessagePersons().GetProtagonist();
    // The range is tested again because the number may now come from GetProtagonist.
    if (protagonist >= 0 && protagonist < kProtagonistCount && table[protagonist] >= 0)
        return table[protagonist];
    for (int message : table)
        if (message >= 0)
            return message;
    return -1;
}

int PickMessageForHero(const ProtagonistTable& table)
{
    // -1 lies outside 0-6 and so selects the current protagonist.
    return PickMessageByProtagonist(table, -1);
}

const CPerson* GetOfficerSpeaker(int post)
{
    return GetMessagePersons().GetPostSpeaker(post);
}

const CPerson* GetHeroSpeaker()
{
    return GetMessagePersons().GetHero();
}

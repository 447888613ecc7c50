#pragma once
// The message functions: how the game talks to the player. Each formats its
// text (engine/Format.h, so a text with more conversions than arguments
// never reads a missing one), expands the macro codes (ui/MessageMacros.h)
// with its speaker, and shows the result in the message window: a 464 × 128
// box at the bottom of the screen, alone or beside a 176 × 224 portrait of
// the speaker, page by page, three lines a page.
//
// Show functions wait for a click after the last page and return 0. Ask
// functions run the yes/no menu after the last page and return 1 for 예, 0
// for 아니오, for a cancel and when the game quits. A function given a message
// number takes that message of the catalogue as its text. Speakers are world
// persons (or null, which shows the plain box); tables of nine message
// numbers go by the speaker's person type, tables of seven by protagonist,
// -1 marking a missing entry.
//
// The window needs the display and the frame pump; without them (a tool, or
// a fault at start-up) the text goes to a system message box instead.
#include "engine/Format.h"

#include <cstddef>

class CMenuData;
class CPerson;

constexpr int kSpeakerKindCount = 9; // PersonType 0-8
constexpr int kProtagonistCount = 7;
using SpeakerKindTable = int[kSpeakerKindCount];
using ProtagonistTable = int[kProtagonistCount];

// Where the portrait and the box stand: 0 portrait bottom left, box beside
// it; 1 portrait bottom right; 2 top left; 3 top right.
enum MessageLayout : int { kLayoutBottomLeft, kLayoutBottomRight, kLayoutTopLeft, kLayoutTopRight };

// Whom a bust-up message shows: the client's name and picture of "bustup.tv4".
struct SClientRecord {
    char name[20];
    int bustUp;
};

// The arguments of a format.
struct SMessageArgs {
    const SFormatArg* list = nullptr;
    size_t count = 0;
};

// ---- the pieces behind the functions

// The formatted text (at most 1024 bytes) expanded with the speaker, in a
// buffer that the next message overwrites.
const char* FormatMessageText(const CPerson* speaker, const char* format, SMessageArgs args);
// The box without a speaker over a finished text (formatted and expanded):
// with a menu RunMenu's result, else a click and 0.
int RunMessageBoxText(const CMenuData* menu, const char* text);
// The window builders over a format and its arguments. A null speaker gives
// the plain box, whatever the layout.
int RunMessageBox(const CMenuData* menu, const char* format, SMessageArgs args);
int RunSpeakerMessageBox(const CMenuData* menu, int layout, const CPerson* speaker, const char* format,
                         SMessageArgs args);
int RunClientMessageBox(const SClientRecord& client, const char* format, SMessageArgs args);
int ShowCaptionMessageArgs(const char* format, SMessageArgs args);
// The yes/no menu's answer from RunMenu's result: 1 for 예 only.
int IsYes(int menuResult);
// RunMenu over the yes/no menu.
const CMenuData* GetYesNoMenu();
// The message of a table for a speaker: entry PersonType when present; a
// type-8 speaker falls back to entry 4, then 2; then the first present
// entry; -1 when none. No speaker counts as type 0.
int PickMessageBySpeakerKind(const CPerson* speaker, const SpeakerKindTable& table);
// The entry of the protagonist (outside 0-6: the current one) when present,
// else the first present entry, else -1.
int PickMessageByProtagonist(const ProtagonistTable& table, int protagonist);
int PickMessageForHero(const ProtagonistTable& table);
// Who speaks for a post (CrewPost) of the player's fleet; the protagonist's
// own record when he does.
const CPerson* GetOfficerSpeaker(int post);
// The protagonist's own record (243).
const CPerson* GetHeroSpeaker();

namespace message_detail {

template <class... A>
struct SArgList {
    explicit SArgList(const A&... args) : list{SFormatArg(args)..., SFormatArg()} {}
    SMessageArgs Get() const { return SMessageArgs{list, sizeof...(A)}; }
    SFormatArg list[sizeof...(A) + 1];
};

} // namespace message_detail

// ---- the functions

template <class... A>
int ShowMessage(const char* format, const A&... args)
{
    return RunMessageBox(nullptr, format, message_detail::SArgList<A...>(args...).Get());
}
template <class... A>
int AskYesNo(const char* format, const A&... args)
{
    return IsYes(RunMessageBox(GetYesNoMenu(), format, message_detail::SArgList<A...>(args...).Get()));
}
int ShowMessageById(int message, SMessageArgs args);
template <class... A>
int ShowMessageById(int message, const A&... args)
{
    return ShowMessageById(message, message_detail::SArgList<A...>(args...).Get());
}
int AskYesNoById(int message, SMessageArgs args);
template <class... A>
int AskYesNoById(int message, const A&... args)
{
    return AskYesNoById(message, message_detail::SArgList<A...>(args...).Get());
}
// RunMenu's result for the menu, after the text.
template <class... A>
int ShowMessageWithMenu(const CMenuData* menu, const char* format, const A&... args)
{
    return RunMessageBox(menu, format, message_detail::SArgList<A...>(args...).Get());
}

template <class... A>
int ShowSpeakerMessageAt(const CPerson* speaker, int layout, const char* format, const A&... args)
{
    return RunSpeakerMessageBox(nullptr, layout, speaker, format, message_detail::SArgList<A...>(args...).Get());
}
template <class... A>
int ShowSpeakerMessage(const CPerson* speaker, const char* format, const A&... args)
{
    return ShowSpeakerMessageAt(speaker, kLayoutBottomLeft, format, args...);
}
template <class... A>
int AskSpeakerYesNo(const CPerson* speaker, const char* format, const A&... args)
{
    return IsYes(RunSpeakerMessageBox(GetYesNoMenu(), kLayoutBottomLeft, speaker, format,
                                      message_detail::SArgList<A...>(args...).Get()));
}
int ShowSpeakerMessageById(const CPerson* speaker, int message, SMessageArgs args);
template <class... A>
int ShowSpeakerMessageById(const CPerson* speaker, int message, const A&... args)
{
    return ShowSpeakerMessageById(speaker, message, message_detail::SArgList<A...>(args...).Get());
}
int AskSpeakerYesNoById(const CPerson* speaker, int message, SMessageArgs args);
template <class... A>
int AskSpeakerYesNoById(const CPerson* speaker, int message, const A&... args)
{
    return AskSpeakerYesNoById(speaker, message, message_detail::SArgList<A...>(args...).Get());
}
template <class... A>
int ShowSpeakerMessageByKind(const CPerson* speaker, const SpeakerKindTable& table, const A&... args)
{
    return ShowSpeakerMessageById(speaker, PickMessageBySpeakerKind(speaker, table), args...);
}
template <class... A>
int AskSpeakerYesNoByKind(const CPerson* speaker, const SpeakerKindTable& table, const A&... args)
{
    return AskSpeakerYesNoById(speaker, PickMessageBySpeakerKind(speaker, table), args...);
}

template <class... A>
int ShowOfficerMessage(int post, const char* format, const A&... args)
{
    return ShowSpeakerMessage(GetOfficerSpeaker(post), format, args...);
}
template <class... A>
int AskOfficerYesNo(int post, const char* format, const A&... args)
{
    return AskSpeakerYesNo(GetOfficerSpeaker(post), format, args...);
}
template <class... A>
int ShowOfficerMessageById(int post, int message, const A&... args)
{
    return ShowSpeakerMessageById(GetOfficerSpeaker(post), message, args...);
}
template <class... A>
int AskOfficerYesNoById(int post, int message, const A&... args)
{
    return AskSpeakerYesNoById(GetOfficerSpeaker(post), message, args...);
}
template <class... A>
int ShowOfficerMessageByKind(int post, const SpeakerKindTable& table, const A&... args)
{
    return ShowSpeakerMessageByKind(GetOfficerSpeaker(post), table, args...);
}
template <class... A>
int AskOfficerYesNoByKind(int post, const SpeakerKindTable& table, const A&... args)
{
    return AskSpeakerYesNoByKind(GetOfficerSpeaker(post), table, args...);
}

template <class... A>
int ShowHeroMessageById(int message, const A&... args)
{
    return ShowSpeakerMessageById(GetHeroSpeaker(), message, args...);
}
template <class... A>
int AskHeroYesNoById(int message, const A&... args)
{
    return AskSpeakerYesNoById(GetHeroSpeaker(), message, args...);
}
template <class... A>
int ShowHeroMessageByProtagonist(const ProtagonistTable& table, const A&... args)
{
    return ShowHeroMessageById(PickMessageForHero(table), args...);
}
template <class... A>
int AskHeroYesNoByProtagonist(const ProtagonistTable& table, const A&... args)
{
    return AskHeroYesNoById(PickMessageForHero(table), args...);
}

// The client's bust-up and name; the text is expanded without a speaker.
int ShowClientMessageById(const SClientRecord& client, int message, SMessageArgs args);
template <class... A>
int ShowClientMessageById(const SClientRecord& client, int message, const A&... args)
{
    return ShowClientMessageById(client, message, message_detail::SArgList<A...>(args...).Get());
}

// The caption strip of event scripts, page by page.
template <class... A>
int ShowCaptionMessage(const char* format, const A&... args)
{
    return ShowCaptionMessageArgs(format, message_detail::SArgList<A...>(args...).Get());
}

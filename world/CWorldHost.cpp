#include "world/CWorldHost.h"

#include "engine/Format.h"
#include "ui/CMenuBaseView.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"

#include <vector>

namespace {

const CWorldHost s_defaultHost;
const CWorldHost* s_host = &s_defaultHost;

} // namespace

void CWorldHost::ShowMessage(const char* text) const
{
    RunMessageBoxText(nullptr, text);
}

void CWorldHost::ShowMessageById(int message) const
{
    ::ShowMessageById(message);
}

int CWorldHost::AskYesNo(const char* text) const
{
    return IsYes(RunMessageBoxText(GetYesNoMenu(), text));
}

int CWorldHost::AskYesNoById(int message) const
{
    return ::AskYesNoById(message);
}

void CWorldHost::ShowSpeakerMessage(const CPerson* speaker, const char* text) const
{
    SFormatArg arg(text);
    RunSpeakerMessageBox(nullptr, kLayoutBottomLeft, speaker, "%s", SMessageArgs{&arg, 1});
}

int CWorldHost::AskSpeakerYesNo(const CPerson* speaker, const char* text) const
{
    SFormatArg arg(text);
    return IsYes(RunSpeakerMessageBox(GetYesNoMenu(), kLayoutBottomLeft, speaker, "%s", SMessageArgs{&arg, 1}));
}

int CWorldHost::RunStringMenu(const char* const* texts, int count) const
{
    return ::RunStringMenu(texts, count);
}

const CWorldHost& GetWorldHost()
{
    return *s_host;
}

void SetWorldHost(const CWorldHost* host)
{
    s_host = host ? host : &s_defaultHost;
}

std::string CWorldHost::FormatMessage(int message, std::initializer_list<SMessageArg> args) const
{
    std::vector<SFormatArg> list;
    const char* previous = "";
    for (const SMessageArg& a : args) {
        const char* text = a.kind == SMessageArg::kText        ? a.text
                           : a.kind == SMessageArg::kFullWidth ? FormatFullWidthNumber(a.number)
                                                               : GetParticle(previous, int(a.number));
        list.emplace_back(text);
        previous = text;
    }
    return FormatMessageText(nullptr, GetMessageText(message), SMessageArgs{list.data(), list.size()});
}

void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    host.ShowMessage(host.FormatMessage(message, args).c_str());
}

void ShowWorldSpeakerMessage(const CPerson* speaker, int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    host.ShowSpeakerMessage(speaker, host.FormatMessage(message, args).c_str());
}

void ShowWorldSpeakerLine(const CPerson* speaker, const SpeakerKindTable& table, std::initializer_list<SMessageArg> args)
{
    ShowWorldSpeakerMessage(speaker, PickMessageBySpeakerKind(speaker, table), args);
}

void ShowWorldOfficerLine(int post, const SpeakerKindTable& table, std::initializer_list<SMessageArg> args)
{
    ShowWorldSpeakerLine(GetOfficerSpeaker(post), table, args);
}

void ShowWorldHeroLine(const ProtagonistTable& table, std::initializer_list<SMessageArg> args)
{
    ShowWorldSpeakerMessage(GetHeroSpeaker(), PickMessageForHero(table), args);
}

int AskWorldYesNo(int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    return host.AskYesNo(host.FormatMessage(message, args).c_str());
}

int AskWorldSpeakerYesNo(const CPerson* speaker, int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    return host.AskSpeakerYesNo(speaker, host.FormatMessage(message, args).c_str());
}

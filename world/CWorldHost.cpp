/*
 * Holds the one installed host and turns numbered messages with typed arguments into finished text
 * for it to show or ask. The line functions first pick a message by speaker or protagonist, then
 * join the speaker path. Showing and asking both format through the host's own FormatMessage, so
 * an installed replacement governs the wording as well as the display. A host must therefore be
 * installed before any of them is called.
 */
#include "world/CWorldHost.h"

#include "engine/Format.h"
#include "platform/Service.h"
#include "ui/CRingStringBuffer.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"
#include "ui/Particle.h"

#include <vector>

namespace {

plat::TService<const CWorldHost> s_host("world host");

} // namespace

const CWorldHost& GetWorldHost()
{
    return s_host.Get();
}

// The caller keeps the returned host if it means to put it back later.
const CWorldHost* InstallWorldHost(const CWorldHost* host)
{
    return s_host.Install(host);
}

std::string FormatWorldMessage(int message, std::initializer_list<SMessageArg> args)
{
    // Arguments are resolved left to right because a particle depends on the text just before it:
    // for a name followed by Particle(k), GetParticle receives that name and k. After a FullWidth
    // argument it receives the digits' text, and as the first argument an empty string.
    std::vector<SFormatArg> list;
    const char* previous = "";
    for (const SMessageArg& a : args) {
        const char* text = a.kind == SMessageArg::kText        ? a.text
                           : a.kind == SMessageArg::kFullWidth ? FormatFullWidthNumber(a.number)
                                                               : GetParticle(previous, int(a.number));
        list.emplace_back(text);
        previous = text;
    }
    // SMessageArgs only points into the list, so the list has to outlive this call.
    return FormatMessageText(nullptr, GetMessageText(message), SMessageArgs{list.data(), list.size()});
}

void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    // The formatted string is a temporary that lasts until this call returns; a host that needs
    // the text longer must copy it.
    host.ShowMessage(host.FormatMessage(message, args).c_str());
}

void ShowWorldSpeakerMessage(const CPerson* speaker, int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    host.ShowSpeakerMessage(speaker, host.FormatMessage(message, args).c_str());
}

void ShowWorldSpeakerLine(const CPerson* speaker, const SpeakerKindTable& table, std::initializer_list<SMessageArg> args)
{
    // The speaker serves twice, choosing the row of the table and then saying the line.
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

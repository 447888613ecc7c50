#include "world/CWorldHost.h"

#include "engine/Format.h"
#include "ui/MessageCatalogue.h"
#include "ui/SystemMessageBox.h"

#include <vector>

namespace {

const CWorldHost s_defaultHost;
const CWorldHost* s_host = &s_defaultHost;

// "TalveranoⅣ Forvik", the title of every message box of the program.
constexpr const char* kProgramTitle = "Talverano\xA5\xB3 Forvik";

} // namespace

void CWorldHost::ShowMessage(const char* text) const
{
    ShowSystemMessageBox(text, kProgramTitle);
}

void CWorldHost::ShowMessageById(int message) const
{
    ShowMessage(GetMessageText(message));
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
    std::vector<std::string> texts;
    for (const SMessageArg& a : args)
        texts.push_back(a.kind == SMessageArg::kText        ? std::string(a.text)
                        : a.kind == SMessageArg::kFullWidth ? std::to_string(a.number)
                                                            : std::string());
    std::vector<SFormatArg> list;
    for (const std::string& t : texts)
        list.emplace_back(t.c_str());
    char out[kFormatLimit];
    FormatArgs(out, sizeof out, GetMessageText(message), list.data(), list.size());
    return out;
}

void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args)
{
    const CWorldHost& host = GetWorldHost();
    host.ShowMessage(host.FormatMessage(message, args).c_str());
}

#include "world/CWorldHost.h"

#include "ui/MessageCatalogue.h"
#include "ui/SystemMessageBox.h"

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

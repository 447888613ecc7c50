/*
 * Keeps the notices object in use and turns numbered messages into shown text. ShowWorldMessage
 * formats and shows through the same object, so an installed one governs both steps.
 */
#include "world/CWorldNotices.h"

#include "engine/Format.h"
#include "ui/MessageCatalogue.h"

#include <vector>

namespace {

const CWorldNotices g_baseNotices;
const CWorldNotices* g_notices = &g_baseNotices;

} // namespace

std::string CWorldNotices::FormatMessage(int message, std::initializer_list<SMessageArg> args) const
{
    std::vector<std::string> texts;
    for (const SMessageArg& a : args)
        texts.push_back(a.kind == SMessageArg::kText ? std::string(a.text ? a.text : "")
                        : a.kind == SMessageArg::kFullWidth ? std::to_string(a.number)
                                                            : std::string());
    // The list stores pointers into the strings of texts, so it is built after texts has stopped
    // growing; a later push_back could move the strings and leave them dangling.
    std::vector<SFormatArg> list;
    for (const std::string& t : texts)
        list.emplace_back(t.c_str());
    char out[kFormatLimit];
    FormatArgs(out, sizeof out, GetMessageText(message), list.data(), list.size());
    return out;
}

const CWorldNotices& GetWorldNotices()
{
    return *g_notices;
}

void SetWorldNotices(const CWorldNotices* notices)
{
    g_notices = notices ? notices : &g_baseNotices;
}

void ShowWorldMessage(int message, std::initializer_list<SMessageArg> args)
{
    const CWorldNotices& n = GetWorldNotices();
    n.ShowText(n.FormatMessage(message, args).c_str());
}

#pragma once
// A walk over a compiled event script by the commands' length rules alone,
// written apart from the compiler so each checks the other: every command
// lies inside the script, every jump lands on a command of it, and the last
// command ends the script. The tests read what each command names from it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace scriptwalk {

struct SCommand {
    size_t at = 0;
    int cls = 0, sub = 0, operand = 0;
    size_t length = 0;
    uint16_t word2 = 0; // the u16 after the command word (0 when the command has none)
};

inline uint16_t U16(std::span<const uint8_t> s, size_t at)
{
    return at + 2 <= s.size() ? uint16_t(s[at] | s[at + 1] << 8) : 0;
}

// The length of a zero-ended text at `at` with its zero; 0 when it runs off.
inline size_t TextLength(std::span<const uint8_t> s, size_t at)
{
    for (size_t i = at; i < s.size(); ++i)
        if (s[i] == 0)
            return i - at + 1;
    return 0;
}

inline size_t Even(size_t n) { return n + (n & 1); }

// The command's length; 0 when it does not fit in the script.
inline size_t CommandLength(std::span<const uint8_t> s, size_t at)
{
    if (at + 2 > s.size())
        return 0;
    const uint16_t w = U16(s, at);
    const int cls = w >> 13, sub = w >> 8 & 31;
    auto text = [&](size_t head, size_t textAt) -> size_t {
        const size_t n = TextLength(s, textAt);
        return n ? Even(head + n) : 0;
    };
    size_t length = 2;
    switch (cls) {
    case 0:
        length = sub <= 4 ? 4 : 2;
        break;
    case 1:
        if (sub == 1 || sub == 2) {
            const size_t items = size_t(sub) + 1, list = 2 + 2 * items;
            const size_t last = list + U16(s, at + list - 2);
            length = at + list > s.size() ? 0 : text(last, at + last);
        }
        break;
    case 2:
        switch (sub) {
        case 0:
            length = U16(s, at + 2) == 0xFFFF ? text(6, at + 6) : 4;
            break;
        case 1: {
            const uint16_t mask = U16(s, at + 2);
            size_t largest = 0;
            bool inlineText = false;
            for (size_t i = 0; i < 9; ++i)
                if (!(mask & 0x8000u >> i) && U16(s, at + 4 + 2 * i) >= largest) {
                    largest = U16(s, at + 4 + 2 * i);
                    inlineText = true;
                }
            length = inlineText ? text(24 + largest, at + 24 + largest) : 24;
            break;
        }
        case 5:
        case 10:
            length = 6;
            break;
        case 6:
            length = 4;
            break;
        case 8:
            length = U16(s, at + 2) & 0x8000 ? 4 : 8;
            break;
        default:
            break;
        }
        break;
    case 4:
    case 5:
        if (sub == 0)
            length = U16(s, at + 2) == 0xFFFF ? 8 : 4;
        else if (sub == 1 && cls == 4)
            length = 4;
        break;
    case 6:
        length = sub == 3 ? 4 : 2;
        break;
    default:
        break;
    }
    return length && at + length <= s.size() ? length : 0;
}

// The commands of a script that takes up `script` (padding after its last
// command allowed); false with why.
inline bool Walk(std::span<const uint8_t> script, std::vector<SCommand>* out, std::string* why)
{
    std::vector<SCommand> commands;
    size_t at = 0;
    auto zeros = [&](size_t from) {
        for (size_t i = from; i < script.size(); ++i)
            if (script[i])
                return false;
        return true;
    };
    while (at < script.size()) {
        if (!commands.empty() && script.size() - at < 4 && zeros(at))
            break; // the table's padding
        const size_t length = CommandLength(script, at);
        if (!length) {
            *why = "the command at " + std::to_string(at) + " runs off the script";
            return false;
        }
        const uint16_t w = U16(script, at);
        commands.push_back({at, w >> 13, w >> 8 & 31, w & 0xFF, length, length > 2 ? U16(script, at + 2) : uint16_t(0)});
        at += length;
    }
    auto isStart = [&](size_t target) {
        for (const SCommand& c : commands)
            if (c.at == target)
                return true;
        return false;
    };
    for (const SCommand& c : commands)
        if (c.cls == 0 && c.sub >= 1 && c.sub <= 4 && !isStart(c.at + 4 + c.word2)) {
            *why = "the jump at " + std::to_string(c.at) + " lands between commands";
            return false;
        }
    const bool ends = !commands.empty() && ((commands.back().cls == 0 && commands.back().sub <= 1) ||
                                            (commands.back().cls == 6 && commands.back().sub == 5));
    if (!ends) {
        *why = "the script does not end with an end, a jump or the end of the game";
        return false;
    }
    *out = std::move(commands);
    return true;
}

} // namespace scriptwalk

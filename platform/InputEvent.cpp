/*
 * Turns the text of an input script into a list of events ordered by frame, and turns single
 * events back into script lines. Loading reads the file whole and hands its text to the parser,
 * which strips comments, splits each line into words and tries them against the known event
 * shapes. Both directions use the same name tables, so a key or button name written by one is
 * understood by the other. One bad line makes the whole script fail.
 */
#include "platform/InputEvent.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace plat {
namespace {

struct NamedKey {
    int code;
    const char* name;
};

constexpr NamedKey kNamedKeys[] = {
    {kKeyBackspace, "backspace"}, {kKeyTab, "tab"},         {kKeyReturn, "return"},     {kKeyShift, "shift"},
    {kKeyControl, "control"},     {kKeyAlt, "alt"},         {kKeyPause, "pause"},       {kKeyCapsLock, "capslock"},
    {kKeyEscape, "escape"},       {kKeySpace, "space"},     {kKeyPageUp, "pageup"},     {kKeyPageDown, "pagedown"},
    {kKeyEnd, "end"},             {kKeyHome, "home"},       {kKeyLeft, "left"},         {kKeyUp, "up"},
    {kKeyRight, "right"},         {kKeyDown, "down"},       {kKeyInsert, "insert"},     {kKeyDelete, "delete"},
    {kKeyMultiply, "multiply"},   {kKeyAdd, "add"},         {kKeySubtract, "subtract"}, {kKeyDecimal, "decimal"},
    {kKeyDivide, "divide"},       {kKeyNumLock, "numlock"},
};

// Every code's name; the runs of digits, letters, numpad digits and
// function keys are named by their place in the run.
const std::array<std::string, kKeyCodeCount>& Names()
{
    // Built on the first call and kept until the statics are destroyed at exit, so the pointers
    // KeyName hands out stay valid. An entry that nothing below fills stays empty, which marks a
    // code without a name.
    static const std::array<std::string, kKeyCodeCount> names = [] {
        std::array<std::string, kKeyCodeCount> n;
        for (const NamedKey& k : kNamedKeys)
            n[size_t(k.code)] = k.name;
        for (int i = 0; i < 10; ++i) {
            // For i = 7 this names code 0x37 "7", and the next line names code 0x67 "numpad7".
            n[size_t(kKey0 + i)] = std::string(1, char('0' + i));
            n[size_t(kKeyNumpad0 + i)] = "numpad" + std::to_string(i);
        }
        for (int i = 0; i < 26; ++i)
            n[size_t(kKeyA + i)] = std::string(1, char('a' + i));
        // Function keys count from 1 but the run from 0: i = 0 gives "f1" at 0x70, i = 11 gives
        // "f12" at 0x7B.
        for (int i = 0; i < 12; ++i)
            n[size_t(kKeyF1 + i)] = "f" + std::to_string(i + 1);
        return n;
    }();
    return names;
}

// The order must follow MouseButton: ParseEvent stores a name's index here as the event's value,
// and FormatInputEvent looks the name up by that value.
constexpr const char* kButtonNames[kMouseButtonCount] = {"left", "right", "middle"};
// Tied to ScriptWindowEvent in the same way: "blur" stands at index 3, which is kScriptWindowBlur.
constexpr const char* kWindowEventNames[kScriptWindowEventCount] = {"close", "minimise", "restore", "blur", "focus"};

bool ParseInt(const std::string& word, long lowest, long highest, int32_t* out)
{
    if (word.empty())
        return false;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would refuse a good number.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    // A character left at `end` refuses words such as "12x". Callers pass limits that fit 32 bits,
    // so the range test also makes the narrowing below lossless.
    if (*end || errno || v < lowest || v > highest)
        return false;
    *out = int32_t(v);
    return true;
}

bool ParseUpDown(const std::string& word, bool* down)
{
    if (word != "down" && word != "up")
        return false;
    *down = word == "down";
    return true;
}

// One event from the words after the frame number.
bool ParseEvent(const std::vector<std::string>& w, InputEvent* e)
{
    // A shape is told by its word count and leading words, so a word too many matches none and
    // ends at the last return. On false the event may be half filled; ParseInputScript then drops
    // it.
    size_t n = w.size();
    bool down = false;
    if (n == 3 && w[0] == "key" && ParseUpDown(w[1], &down)) {
        int key = KeyFromName(w[2]);
        e->kind = down ? InputEventKind::KeyDown : InputEventKind::KeyUp;
        e->a = key;
        // KeyFromName gives 0 for an unknown name, which refuses the line.
        return key != 0;
    }
    if (n == 3 && w[0] == "move") {
        e->kind = InputEventKind::Move;
        return ParseInt(w[1], -100000, 100000, &e->a) && ParseInt(w[2], -100000, 100000, &e->b);
    }
    if (n == 1 && w[0] == "leave") {
        e->kind = InputEventKind::Leave;
        return true;
    }
    if (n == 3 && w[0] == "button" && ParseUpDown(w[1], &down)) {
        e->kind = down ? InputEventKind::ButtonDown : InputEventKind::ButtonUp;
        auto it = std::find(std::begin(kButtonNames), std::end(kButtonNames), w[2]);
        // For an unknown name `it` is the end, so the value becomes 3, one past the last button;
        // the return below then refuses the event.
        e->a = int32_t(it - std::begin(kButtonNames));
        return it != std::end(kButtonNames);
    }
    if (n == 2 && w[0] == "wheel") {
        e->kind = InputEventKind::Wheel;
        return ParseInt(w[1], -100000, 100000, &e->a);
    }
    if (n == 2 && w[0] == "joy" && (w[1] == "plug" || w[1] == "unplug")) {
        e->kind = w[1] == "plug" ? InputEventKind::JoyPlug : InputEventKind::JoyUnplug;
        return true;
    }
    if (n == 4 && w[0] == "joy" && w[1] == "axis") {
        e->kind = InputEventKind::JoyAxis;
        return ParseInt(w[2], 0, kJoystickAxisCount - 1, &e->a) && ParseInt(w[3], -32768, 32767, &e->b);
    }
    // Here the direction comes after the number, unlike the key and button lines: "joy button 4
    // down" is tested on w[3] and gives a = 4.
    if (n == 4 && w[0] == "joy" && w[1] == "button" && ParseUpDown(w[3], &down)) {
        e->kind = down ? InputEventKind::JoyButtonDown : InputEventKind::JoyButtonUp;
        return ParseInt(w[2], 0, kJoystickButtonCount - 1, &e->a);
    }
    if (n == 2 && w[0] == "window") {
        e->kind = InputEventKind::Window;
        auto it = std::find(std::begin(kWindowEventNames), std::end(kWindowEventNames), w[1]);
        e->a = int32_t(it - std::begin(kWindowEventNames));
        return it != std::end(kWindowEventNames);
    }
    return false;
}

} // namespace

const char* KeyName(int key)
{
    // The range is tested before the lookup because FormatInputEvent passes on an event's value
    // unchecked.
    if (key <= 0 || key >= kKeyCodeCount)
        return nullptr;
    const std::string& name = Names()[size_t(key)];
    return name.empty() ? nullptr : name.c_str();
}

int KeyFromName(const std::string& name)
{
    const auto& names = Names();
    // Starts at 1 so that 0 can only mean that no key has the name.
    for (int code = 1; code < kKeyCodeCount; ++code)
        if (names[size_t(code)] == name)
            return code;
    return 0;
}

bool ParseInputScript(const std::string& text, std::vector<InputEvent>* events, std::string* error)
{
    events->clear();
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a '#', find gives npos and substr keeps the whole line. "10 leave # out" becomes
        // "10 leave ".
        line = line.substr(0, line.find('#'));
        // Extraction splits at any white space, a carriage return included, so files with CR LF
        // line ends parse too.
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        if (words.empty())
            continue;
        InputEvent e;
        int32_t frame = 0;
        if (!ParseInt(words[0], 0, INT32_MAX, &frame) || !ParseEvent({words.begin() + 1, words.end()}, &e)) {
            if (error)
                *error = "line " + std::to_string(number) + ": not an input event: " + line;
            // Events of earlier lines go as well, so the caller never gets part of a script.
            events->clear();
            return false;
        }
        e.frame = uint32_t(frame);
        events->push_back(e);
    }
    // Frame by frame, each frame's events in file order.
    std::stable_sort(events->begin(), events->end(),
                     [](const InputEvent& x, const InputEvent& y) { return x.frame < y.frame; });
    return true;
}

bool LoadInputScript(const std::string& path, std::vector<InputEvent>* events, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot read " + path;
        // The caller's events are untouched here, whereas a failed parse empties them.
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseInputScript(text.str(), events, error)) {
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

// The reverse of ParseEvent. A key, button or window event without a name is written with "?",
// which the parser refuses, so it cannot come back as some other event.
std::string FormatInputEvent(const InputEvent& e)
{
    std::string s = std::to_string(e.frame) + " ";
    auto number = [](int32_t v) { return std::to_string(v); };
    switch (e.kind) {
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp: {
        const char* name = KeyName(e.a);
        return s + "key " + (e.kind == InputEventKind::KeyDown ? "down " : "up ") + (name ? name : "?");
    }
    case InputEventKind::Move:
        return s + "move " + number(e.a) + " " + number(e.b);
    case InputEventKind::Leave:
        return s + "leave";
    case InputEventKind::ButtonDown:
    case InputEventKind::ButtonUp:
        return s + "button " + (e.kind == InputEventKind::ButtonDown ? "down " : "up ") +
               (e.a >= 0 && e.a < kMouseButtonCount ? kButtonNames[e.a] : "?");
    case InputEventKind::Wheel:
        return s + "wheel " + number(e.a);
    case InputEventKind::JoyPlug:
        return s + "joy plug";
    case InputEventKind::JoyUnplug:
        return s + "joy unplug";
    case InputEventKind::JoyAxis:
        return s + "joy axis " + number(e.a) + " " + number(e.b);
    case InputEventKind::JoyButtonDown:
    case InputEventKind::JoyButtonUp:
        return s + "joy button " + number(e.a) + (e.kind == InputEventKind::JoyButtonDown ? " down" : " up");
    case InputEventKind::Window:
        return s + "window " + (e.a >= 0 && e.a < kScriptWindowEventCount ? kWindowEventNames[e.a] : "?");
    }
    // Reached only by a kind outside the enumeration, since each listed kind returns above.
    return s + "?";
}

} // namespace plat

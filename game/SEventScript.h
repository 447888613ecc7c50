#pragma once
// The event scripts: byte code of 16-bit command words (bits 13-15 the
// class, 8-12 the sub-operation, 0-7 the operand) with inline operands and
// texts, run one command after another with one result register. A script
// comes from a hero's event file or script archive, so nothing in it is
// trusted: every command is read inside the script's own bytes, and a
// command, jump or text that would leave them ends the script.
#include "game/SEventTrigger.h"

#include <cstddef>
#include <cstdint>
#include <span>

struct SEventMessage;

// What one command asks of the interpreter.
enum ScriptResultCode : int {
    kScriptEnd = 0,      // the script ends
    kScriptEndNext = 1,  // it ends, the value the trigger's next script
    kScriptSetResult = 2, // result register := the value; go on
    kScriptContinue = 3, // go on
};

struct SScriptStep {
    int code = kScriptEnd;
    int value = 0;
    size_t length = 0; // the command's length: the interpreter steps over it
};

// Command classes, bits 13-15 of the command word.
enum ScriptClass : int {
    kScriptFlow = 0,
    kScriptChoice = 1,
    kScriptDisplay = 2,
    kScriptSound = 3,
    kScriptTest = 4,
    kScriptUpdate = 5,
    kScriptSystem = 6,
};

// Next-script values are 14 bits: the fields of the trigger's state word.
constexpr int kScriptNumberMask = 0x3FFF;
// The script number that ends the game.
constexpr int kGameOverScript = 0x3FFF;

class SEventScript {
public:
    // The script's bytes (to the end of its source) and the result register.
    SEventScript(std::span<const uint8_t> script, int* result) : m_script(script), m_result(result) {}

    // The command at byte `at`: an end when it does not lie whole in the
    // script.
    SScriptStep ExecuteCommand(size_t at);

private:
    SScriptStep RunFlowCommand(int sub, int operand);
    SScriptStep RunChoiceCommand(uint16_t word, int sub);
    SScriptStep RunDisplayCommand(int sub, int operand);
    SScriptStep RunSoundCommand(int sub, int operand);
    SScriptStep RunTestCommand(int sub);
    SScriptStep RunUpdateCommand(int sub);
    SScriptStep RunSystemCommand(int sub, int operand);
    SScriptStep RunCrewMessage();

    // Bytes of the running command, 0 when they lie outside the script.
    int Has(size_t bytes) const { return m_at + bytes <= m_script.size(); }
    uint16_t U16(size_t offset) const;
    uint32_t U32(size_t offset) const;
    // The zero-ended text at `offset` of the command; null when it is not
    // ended inside the script. `*length` its bytes without the zero.
    const char* TextAt(size_t offset, size_t* length) const;
    // The text of an item: message `value` of the table when `isMessage`,
    // else inline at `base + value`; null when there is none.
    const char* ItemText(int isMessage, uint16_t value, size_t base) const;
    // The length of a command whose texts end it: the inline text that
    // lies last (the later on ties) decides; 0 when a text is not ended.
    size_t LengthAfterTexts(size_t base, const uint16_t* offsets, const int* inline_, int count, size_t fixed) const;

    std::span<const uint8_t> m_script;
    int* m_result;
    size_t m_at = 0;
};

// Runs the script with the trigger that chose it; `matched` when its
// conditions held (the result register's first value, and which of the
// trigger's script numbers an end with a next script rewrites).
void RunEventScript(std::span<const uint8_t> script, SEventTrigger trigger, int matched);

// The message forms: a person's portrait (the hero's own record for the
// hero's number), whoever speaks for a crew post of the flagship, the
// plain box (speaker 254) or the caption strip, or nothing. The text is
// shown as it stands (a '%' in it is no conversion), macros expanded.
// Each waits for the player's click.
void ShowEventMessage(int speaker, int speakerKind, int layout, const char* text);
void ShowEventTableMessage(const SEventMessage& message);

#pragma once
// The game's character sets for the text pad: the engine's nineteen initial
// consonants and its empty set, then the symbols "기호" (full-width Latin
// letters and digits, Roman numerals and a few signs) and a last empty set
// without a name.
#include "engine/CKanjiManager.h"

class CTv4KanjiManager : public CKanjiManager {
public:
    static constexpr int kSetCount = 22;
    static constexpr int kSymbolSet = 20;

    const SKanjiSet* GetSet(int index) override;
    int GetSetCount() override { return kSetCount; }
};

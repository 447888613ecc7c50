#pragma once
// The Hangul text pad behind every name entry: names are typed without an
// input method, by picking syllables from tables on screen. The pad holds
// the edited line, twenty keys that choose a character set (the nineteen
// initial consonants and "기호"), five commands (accept, cancel, delete,
// caret left and right) and, below it, the grid of the chosen set.
#include "ui/CLetterSelectView.h"
#include "ui/CSurfaceSpriteView.h"
#include "ui/CTargetStringView.h"
#include "ui/CTv4KanjiManager.h"

#include <cstdint>

// The keys of the pad's children.
enum TextPadKey : int {
    kPadAccept = 0,
    kPadCancel = 1,
    kPadDelete = 2,
    kPadCaretLeft = 3,
    kPadCaretRight = 4,
    kPadLine = 5,
    kPadFirstSetKey = 6, // 6 + i for the set of key i (0-18), 25 for "기호"
    kPadSymbolKey = 25,
    kPadGrid = 26,
};

class CTextPadView : public CSurfaceSpriteView, public CTv4KanjiManager {
public:
    static constexpr int kWidth = 224;
    static constexpr int kHeight = 240;
    static constexpr int kSetKeyCount = 20;
    static constexpr POINT kDefaultTopLeft{208, 16};

    CTextPadView() = default;
    ~CTextPadView() override;
    CTextPadView(const CTextPadView&) = delete;
    CTextPadView& operator=(const CTextPadView&) = delete;

    // The pad at `topLeft` (null: the default place) on that layer, its
    // line, keys and buttons, and the grid below it; 0 when the pad's
    // surface cannot be made.
    int Create(const POINT* topLeft, uint32_t layer);
    // The line holds `limit` bytes and starts with the text, the caret at its end.
    void SetText(int limit, const char* text);
    // Its children deleted, the grid hidden and released, the surface released.
    int Release() override;
    int Detach() override;

    CTargetStringView& GetLine() { return m_line; }
    CLetterSelectView* GetGrid() const { return m_grid; }
    // The label of set key i (0-19), which is also the name of its set.
    const char* GetSetKeyLabel(int i);

    int IsModal() const override { return 1; }
    CView* GetDefaultFocus() override;
    CView* SeekFocus(CView* from, int direction) override;
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    CTargetStringView m_line;
    CLetterSelectView* m_grid = nullptr;
};

// Runs the pad over `text` (which holds `limit` + 1 bytes) on `layer`, at
// `topLeft` (null: (208, 16)). 1 when the player accepted: the text is then
// the edited line, terminated within limit + 1 bytes (it may be empty);
// 0 on cancel, the text as it was.
int EditText(char* text, int limit, uint32_t layer, const POINT* topLeft);

// A ship's name (19 bytes: up to 18 and the terminator) edited on the pad at
// its default place. 1 when the player accepted a name that is not empty;
// on cancel or an empty line the old name stays and the result is 0.
int EditNameInPlace(char* name, uint32_t layer);

#pragma once
// Korean text on the sample pictures, written by the game's own text area (its
// font, layout rules and shadow), so that pictures carrying words look as the
// game's own text does.
#include "platform/Types.h"
#include "tools/datakit/Canvas.h"

#include <string>

namespace datakit {

struct TextStyle {
    SIZE cell{6, 12};        // the font's cell: 6 × 12, 8 × 16, 10 × 20, ...
    Rgb colour{255, 255, 255};
    SIZE spacing{0, 0};      // extra pixels between characters and between lines
    bool breakRules = true;  // keep Korean punctuation off the wrong end of a line
    bool centred = false;    // the first line centred in the area both ways
};

// Writes a UTF-8 text (converted to CP949) into `area` of the canvas; what does
// not fit is left out. Only the text's own pixels and shadow change, in their
// exact colours (the shadow is light grey under black text, black under any
// other). False, with the reason in `error`, when no font is installed.
bool WriteText(Canvas& canvas, const RECT& area, const char* utf8, const TextStyle& style = {},
               std::string* error = nullptr);

} // namespace datakit

#pragma once
// The window of the protagonist's name: the portrait beside three fields
// (first name, middle name, family name) at the top left of the screen,
// the field being typed marked in green, the text pad beside it.
#include "engine/CSurface.h"
#include "ui/CIndicateMarker.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CPlayerNameView : public CSurfaceSpriteView {
public:
    static constexpr int kFieldCount = 3;
    static constexpr int kPartLimit = 16;
    static constexpr POINT kDefaultTopLeft{16, 16};

    CPlayerNameView() = default;
    ~CPlayerNameView() override;

    // The window picture with protagonist p's portrait (0-6) behind a
    // see-through surface for the names; at `topLeft` (null: (16, 16)).
    int Create(uint32_t layer, int protagonist, const POINT* topLeft);
    void DrawNames(const char* first, const char* second, const char* third);
    // The green marker round field i (0-2), over the window.
    void MarkField(int field);
    int Release() override;

    int GetMarkedField() const { return m_markedField; }
    CIndicateMarker* GetMarker() const { return m_marker.get(); }
    // Field i in the window's own co-ordinates.
    static RECT GetFieldRect(int field);

private:
    // The window picture with the portrait, the view's backdrop.
    std::unique_ptr<CSurface> m_picture;
    std::unique_ptr<CIndicateMarker> m_marker;
    int m_markedField = -1;
};

// The three parts of the protagonist's name typed on the pad, field by
// field: the first and the last must not be empty, the middle may. Each
// string holds 17 bytes (16 and the terminator). Protagonist 8 is the
// current one. With `confirm`, message 125 is asked before the names are
// taken; "no" starts again at the first field with the texts typed so far.
// 1 when accepted (the strings replaced), 0 otherwise (unchanged).
int EnterPlayerName(char* first, char* second, char* third, int confirm, int protagonist, uint32_t layer);

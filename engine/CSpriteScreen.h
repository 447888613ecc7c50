#pragma once
// The sprite layers: each screen of the game pushes its own layer when it
// opens and pops it when it closes; only the top layer is drawn.
#include "engine/CPixelInformation.h"
#include "engine/CSimpleList.h"
#include "engine/CSpriteManager.h"
#include "platform/Types.h"

// How a layer is drawn: the whole screen every frame or only what changed,
// and whether the redrawn area is first filled with the clear colour.
struct SSpriteScreenState {
    SSpriteScreenState(int fullRedraw = 0, int clear = 0, COLORREF clearColour = 0)
        : fullRedraw(fullRedraw), clear(clear), clearColour(clearColour)
    {
    }
    virtual ~SSpriteScreenState() = default;

    int fullRedraw;
    int clear;
    COLORREF clearColour;
};

class CSpriteScreen : public CSpriteManager, public CSimpleLink {
public:
    // The clear colour becomes a raw pixel of the display's format now.
    CSpriteScreen(const SSpriteScreenState& state, const CPixelInformation& format)
        : m_state(state), m_clearPixel(format.ColourToPixel(state.clearColour))
    {
    }

    const SSpriteScreenState& GetState() const { return m_state; }
    uint32_t GetClearPixel() const { return m_clearPixel; }

private:
    SSpriteScreenState m_state;
    uint32_t m_clearPixel;
};

// The layers, the first one the top.
class CSpriteScreenManager : public CSimpleList {
public:
    CSpriteScreen* GetTop() const { return static_cast<CSpriteScreen*>(GetFirst()); }
    static CSpriteScreen* GetBelow(const CSpriteScreen* s) { return static_cast<CSpriteScreen*>(s->GetNext()); }
};

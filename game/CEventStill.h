#pragma once
// The still pictures the event scripts put over the event background: an
// item card, a framed portrait, an invisible blank, or an event item
// picture, each brought in with a transition, and the list that holds them.
#include "engine/CSimpleList.h"
#include "engine/CSurface.h"
#include "engine/CSurfaceSprite.h"
#include "game/CEventBackEffect.h"
#include "platform/Types.h"

#include <cstdint>

class CSurfaceBase;

enum EventStillKind : int32_t {
    kStillItemCard = 0,
    kStillPortrait = 1,
    kStillBlank = 2,
    kStillEventItem = 3,
    kStillNone = 5, // before creation
};

struct SEventStillParams {
    int32_t kind = 0;
    int32_t value = 0;
    int32_t anchored = 0;
    int32_t anchor = 5; // 1-9, laid out like a numeric keypad
    int32_t x = 0;
    int32_t y = 0;
};

class CEventStill : public CSimpleLink {
public:
    static constexpr int kItemCount = 208;
    static constexpr int kPersonCount = 243;
    static constexpr SIZE kItemCardSize{272, 256};
    static constexpr SIZE kBlankSize{8, 8};
    static constexpr const char* kItemArchive = "EvItem.tv4";

    CEventStill() = default;
    ~CEventStill() override { Release(); }

    // The picture for the kind and value and a sprite of its size that
    // starts fully transparent. 1 when the kind and value were valid; else
    // the still stays empty (and 0).
    int Create(const SEventStillParams& params);
    // Brings the picture into the sprite: at once for speed 4, else by the
    // effect. Every kind but the blank ends up opaque over its rectangle.
    void Reveal(const SBackEffectParams& effect);
    void Show(POINT corner, uint32_t order);
    void Hide();
    SIZE GetSize() const;
    void Release();

    int32_t GetKind() const { return m_kind; }
    int32_t GetValue() const { return m_value; }
    CSurfaceSprite& GetSprite() { return m_sprite; }
    CSurface& GetPicture() { return m_picture; }

private:
    int CreatePicture(const SEventStillParams& params);

    int32_t m_kind = kStillNone;
    int32_t m_value = -1;
    CSurfaceSprite m_sprite;
    CSurface m_picture;
};

// Where a still of size `size` goes: the parameters' corner, or by its
// anchor against the 640 x 480 display (any other anchor: centred).
POINT GetStillPosition(const SEventStillParams& params, SIZE size);

class CEventStillManager : public CSimpleList {
public:
    static constexpr uint32_t kScriptOrder = 101;

    CEventStillManager() = default;
    ~CEventStillManager() override { Clear(); }
    // Stills belong to the screen, not to the game state: a copy starts
    // with none and an assignment keeps the stills it had.
    CEventStillManager(const CEventStillManager&) : CSimpleList() {}
    CEventStillManager& operator=(const CEventStillManager&) { return *this; }

    CEventStill* AddStill(const SEventStillParams& params, const SBackEffectParams& effect, uint32_t order);
    void Clear();
    CEventStill* FindStill(int32_t kind, int32_t value) const;
    int GetStillCount() const;
};

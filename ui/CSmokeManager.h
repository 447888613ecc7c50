#pragma once
// Rising notices: short texts that float up the screen and vanish (a
// person's level-up, the frame rate). Up to eight rise at once; more wait
// in a ring of sixteen places until their way is clear.
#include "engine/CSurfaceSprite.h"

#include <cstdint>
#include <memory>

class CSmokeManager;

struct SSmokeText {
    static constexpr int kMaxBytes = 40;
    char text[kMaxBytes + 1] = {};
    int32_t x = 0;
    int32_t y = 0;
    int32_t rise = 0;
    int32_t layer = 0;
};

class CSmokeSprite : public CSurfaceSprite {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 20;
    static constexpr int kStep = 2; // pixels risen a frame

    explicit CSmokeSprite(CSmokeManager* manager) : m_manager(manager) {}

    // Draws the text's box and shows it at the entry's start, kept on the
    // screen.
    void Start(const SSmokeText& entry);
    // Every frame while shown: 2 px up and a pixel or none sideways, until
    // it has risen its distance; then the manager may start a waiting text.
    void Update() override;

    int GetRisen() const { return m_risen; }
    int GetRise() const { return m_rise; }
    int GetRiseLeft() const { return m_rise > m_risen ? m_rise - m_risen : 0; }

private:
    CSmokeManager* m_manager;
    int m_risen = 0;
    int m_rise = 0;
};

class CSmokeManager {
public:
    static constexpr int kSpriteCount = 8;
    static constexpr int kRingSize = 16;

    CSmokeManager() = default;
    virtual ~CSmokeManager();
    CSmokeManager(const CSmokeManager&) = delete;
    CSmokeManager& operator=(const CSmokeManager&) = delete;

    int Create();
    void Release();
    // Every notice hidden, the ring emptied.
    void Clear();
    // A text of more than 40 bytes is ignored. A full ring starts its oldest
    // text at once to make room.
    void AddText(const char* text, POINT start, int rise, uint32_t layer);
    // Starts the oldest waiting text when its box overlaps no rising one.
    void TryStart();
    // Starts the oldest waiting text on a free sprite, else on the one with
    // the least rise left.
    void StartNext();

    int GetWaitingCount() const { return (m_write - m_read + kRingSize) % kRingSize; }
    CSmokeSprite* GetSprite(int i) const { return i >= 0 && i < kSpriteCount ? m_sprites[i].get() : nullptr; }

private:
    // The box of a text with its top-left at the point.
    static RECT BoxOf(const SSmokeText& entry);

    std::unique_ptr<CSmokeSprite> m_sprites[kSpriteCount];
    SSmokeText m_ring[kRingSize];
    int m_write = 0;
    int m_read = 0;
};

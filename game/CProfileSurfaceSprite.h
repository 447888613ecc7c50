#pragma once
// The profile beside the hero's picture on the status screen: the force
// name, the birthday with its zodiac sign, and the hero's story, with the
// hero's full name on a bar of its own above them. Each part is redrawn
// alone when the player edits it.
#include "engine/CSurfaceSprite.h"

struct SGameSeed;

class CProfileSurfaceSprite : public CSurfaceSprite {
public:
    static constexpr RECT kRect{320, 160, 624, 304};
    static constexpr RECT kNameBarRect{320, 112, 624, 144};
    static constexpr RECT kForceLine{32, 0, 304, 16};
    static constexpr RECT kBirthdayLine{32, 24, 304, 40};
    static constexpr RECT kProfileText{0, 56, 304, 144};
    static constexpr uint32_t kOrder = 1;
    // A full name longer than this is drawn on two lines.
    static constexpr int kOneLineLimit = 34;

    CProfileSurfaceSprite() = default;
    ~CProfileSurfaceSprite() override;

    using CSurface::Create;
    // Both surfaces, cleared to magenta and keyed by it.
    int Create();
    int Release() override;
    // Both sprites into the top layer, or out of it.
    void ShowAll();
    void HideAll();

    // Every part from the seed.
    void DrawAll(const SGameSeed& seed);
    void DrawName(const char* first, const char* second, const char* third);
    void DrawForceName(const char* name);
    // Month 0-11, day 0-based.
    void DrawBirthday(int month, int day);
    void DrawProfile(int hero);

    CSurfaceSprite& GetNameBar() { return m_nameBar; }
    // The lines the name bar shows (1 or 2) since it was last drawn.
    int GetNameLines() const { return m_nameLines; }
    // Where the zodiac sign's picture went, in the profile's co-ordinates.
    POINT GetSignAt() const { return m_signAt; }

private:
    void Clear(CSurfaceBase& surface, const RECT* area);

    CSurfaceSprite m_nameBar;
    int m_nameLines = 0;
    POINT m_signAt{0, 0};
};

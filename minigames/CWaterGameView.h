#pragma once
// Water measuring: three buckets of 10, 7 and 3 measures, the big one full;
// pouring always runs until the source is empty or the target full, and the
// goal is 5 and 5 with the small bucket empty. The adviser, when he sails
// with the player, demonstrates part of the way instead of letting him give
// up. Volumes count tenths of a measure.
#include "engine/CSolidSprite.h"
#include "minigames/CMiniGameView.h"
#include "ui/CPushButton.h"

#include <array>
#include <memory>

class CPerson;

// A bucket's plate: its volume and capacity in full-width digits.
class CVolumeDisplay : public CSurfaceSprite {
public:
    int Create(POINT at);
    void Redraw(int volume, int capacity);

private:
    CSurface m_backdrop;
};

// The bucket carried under the pointer.
class CMouseSurfaceSprite : public CSurfaceSprite {
public:
    void Update() override;
    void MoveTo(POINT corner) override;

private:
    POINT m_seen{-1, -1};
};

// One bucket: a button over its rectangle, drawn as its empty part over its
// water, the level sinking or rising over 20 frames.
class CBacketSpritePushButton : public CPushButton {
public:
    CBacketSpritePushButton(int start, int capacity, CVolumeDisplay* display);
    ~CBacketSpritePushButton() override;
    int Create(const RECT& rect, int key, CView* parent);

    void Add(int amount) { SetVolume(m_volume + amount); }
    void Remove(int amount) { SetVolume(m_volume - amount); }
    // Back to the start volume at once.
    void Restore();
    // One frame of the level.
    void Step();
    void OnHover(int on) override;

    int GetVolume() const { return m_volume; }
    int GetShownVolume() const { return m_shown; }
    int GetCapacity() const { return m_capacity; }
    int GetRoom() const { return m_capacity - m_volume; }

private:
    class CLevelSprite : public CSolidSprite {
    public:
        explicit CLevelSprite(CBacketSpritePushButton& owner) : m_owner(owner) {}
        void Update() override { m_owner.Step(); }
        int DrawSolid(CRenderTarget& target) override;

    private:
        CBacketSpritePushButton& m_owner;
    };

    void SetVolume(int volume);

    CLevelSprite m_sprite{*this};
    int m_framesLeft = -1;
    int m_start, m_volume, m_shown, m_capacity;
    CVolumeDisplay* m_display;
};

class CWaterGameView : public CMiniGameView {
public:
    static constexpr int kBuckets = 3;
    static constexpr int kHoverKey = 10;
    static constexpr int kRetryKey = 11;
    static constexpr int kGiveUpKey = 12;
    static constexpr int kPourFrames = 21;
    static constexpr int kShownPourFrames = 30;

    CWaterGameView();
    ~CWaterGameView() override;

    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int OnCancel() override;
    int HasCount() const override { return 1; }
    int GetCount() const override { return m_pourings; }

    // Nothing carried.
    void Drop();
    void Reset();
    // The adviser pours part of the way: 5, 7, then always 9 pourings.
    void Demonstrate();
    // From one bucket into another until the source is empty or the target
    // full.
    void Pour(int source, int target);

    CBacketSpritePushButton* GetBucket(int i) const { return m_buckets[size_t(i)]; }
    int GetPicked() const { return m_picked; }
    int GetTimer() const { return m_timer; }
    int GetDemonstrations() const { return m_demonstrations; }
    const CPerson* GetAdviser() const { return m_adviser; }

protected:
    int GetBackground() const override { return 26; }
    int CreateParts() override;
    void ReleaseParts() override;
    void OnFrame() override;

private:
    void CarryOver(int bucket);
    int IsSolved() const;

    std::array<CBacketSpritePushButton*, kBuckets> m_buckets{};
    std::array<std::unique_ptr<CVolumeDisplay>, kBuckets> m_displays;
    std::unique_ptr<CMouseSurfaceSprite> m_carried;
    const CPerson* m_adviser = nullptr;
    int m_picked = -1;
    int m_timer = -1;
    int m_demonstrations = 0;
    int m_pourings = 0;
};

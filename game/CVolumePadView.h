#pragma once
// The pad that sets the volume (eight levels) and the on/off state of the
// music or of the sound effects. Every change is heard at once and kept in
// the collection record; cancel puts the old state back.
#include "engine/CSurface.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>
#include <memory>

class CLampButton;

enum VolumeChannel : int { kVolumeMusic = 0, kVolumeEffects = 1 };

class CVolumePadView : public CSurfaceSpriteView {
public:
    static constexpr int kLevelCount = 8;
    static constexpr int kAcceptKey = 0;
    static constexpr int kCancelKey = 1;
    static constexpr int kOnKey = 2;
    static constexpr int kOffKey = 3;
    static constexpr int kFirstLevelKey = 4;

    CVolumePadView() = default;
    ~CVolumePadView() override;

    int Create(int channel, uint32_t layer, POINT topLeft);
    // Each stores the setting, applies it and updates the level buttons;
    // nothing when unchanged.
    void SetLevel(int level);
    void SetOn(int on);
    int Release() override;

    int GetLevel() const { return m_level; }
    int IsOn() const { return m_on; }
    CLampButton* GetLevelButton(int level);

    // The music track that switching the music on again resumes (27: none);
    // it outlives the pad.
    static int GetRememberedTrack() { return s_track; }
    static void SetRememberedTrack(int track) { s_track = track; }

    int IsModal() const override { return 1; }
    int IsDraggable() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

private:
    void UpdateButtons();

    int32_t m_channel = kVolumeMusic;
    int32_t m_level = -1;
    int32_t m_on = 1;
    std::unique_ptr<CSurface> m_litPicture;
    static int s_track;
};

// The pad at (16, 16) over the channel's state in the collection record.
// 1 on accept; 0 on cancel, the old state stored again. Either way both
// volumes are then applied.
int EditVolume(int channel, uint32_t layer);

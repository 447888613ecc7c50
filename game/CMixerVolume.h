#pragma once
// The volume and mute state of one source line of the mixer. The lines are
// the game's own buses: the CD-audio line carries the music (CD or packed),
// the wave-out line the sound effects. The system's mixer is never touched.
#include "platform/audio/AudioMixer.h"

#include <cstdint>

class CMixerVolume {
public:
    static constexpr int kLineCompactDisc = 4101;
    static constexpr int kLineWaveOut = 4104;

    // Finds the line of `componentType`; any other type finds no controls.
    explicit CMixerVolume(int componentType);

    int IsMixerOpen() const;
    void SetScale(int minimum, int maximum);
    // The line's volume on the scale; 0 without a volume control.
    int GetVolume() const;
    // Sets the volume from a level on the scale (clamped to it).
    void SetVolume(int level);
    int IsMuted() const;
    void SetMute(int on);

    // The conversions between a control's range and a scale, rounded to the
    // nearest step, in 64 bits so that no range overflows. A control without
    // a span reads as the scale's minimum; a scale without a range sets the
    // control's minimum.
    static int ControlToScale(uint32_t value, uint32_t controlMin, uint32_t controlMax, int scaleMin, int scaleMax);
    static uint32_t ScaleToControl(int level, int scaleMin, int scaleMax, uint32_t controlMin, uint32_t controlMax);

private:
    enum { kFoundVolume = 1, kFoundMute = 2 };

    int m_found = 0;
    plat::AudioBus m_bus = plat::AudioBus::Effects;
    int m_scaleMin = 0;
    int m_scaleMax = 10000;
};

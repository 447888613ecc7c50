/*
 * Converts between a level on a caller's scale and the value of one bus of the driver's mixer, and
 * passes the mute state through. The constructor picks the bus and records which controls exist;
 * the volume and mute methods test that record first, so an unknown line reads as 0 and changes
 * nothing. No volume is kept here: each read asks the mixer.
 */
#include "game/CMixerVolume.h"

#include "platform/Driver.h"

#include <algorithm>

namespace {

constexpr uint32_t kControlMin = 0;
constexpr uint32_t kControlMax = plat::AudioMixer::kBusValueMax;

plat::AudioMixer& Mixer() { return plat::GetDriver().audio->Mixer(); }

} // namespace

CMixerVolume::CMixerVolume(int componentType)
{
    if (componentType == kLineCompactDisc)
        m_bus = plat::AudioBus::Music;
    else if (componentType == kLineWaveOut)
        m_bus = plat::AudioBus::Effects;
    else
        return;
    // Only the two known lines get here. Otherwise m_bus keeps its default, but the empty bits
    // keep it from being used.
    m_found = kFoundVolume | kFoundMute;
}

int CMixerVolume::IsMixerOpen() const { return 1; }

void CMixerVolume::SetScale(int minimum, int maximum)
{
    m_scaleMin = minimum;
    m_scaleMax = maximum;
}

int CMixerVolume::ControlToScale(uint32_t value, uint32_t controlMin, uint32_t controlMax, int scaleMin, int scaleMax)
{
    if (controlMax <= controlMin || scaleMax <= scaleMin)
        return scaleMin;
    uint64_t span = uint64_t(controlMax) - controlMin;
    // Clamping comes first, as a value below the minimum would wrap round in the unsigned
    // subtraction.
    uint64_t v = uint64_t(std::clamp(value, controlMin, controlMax)) - controlMin;
    uint64_t range = uint64_t(int64_t(scaleMax) - scaleMin);
    // Half the divisor is added to round: 2 of 0 to 3 on a scale of 0 to 100 gives (200 + 1) / 3 =
    // 67, not 66.
    return int(int64_t(scaleMin) + int64_t((range * v + span / 2) / span));
}

uint32_t CMixerVolume::ScaleToControl(int level, int scaleMin, int scaleMax, uint32_t controlMin, uint32_t controlMax)
{
    if (scaleMax <= scaleMin || controlMax <= controlMin)
        return controlMin;
    // Widened before subtracting, since the distance between two ints can exceed an int.
    uint64_t range = uint64_t(int64_t(scaleMax) - scaleMin);
    uint64_t l = uint64_t(int64_t(std::clamp(level, scaleMin, scaleMax)) - scaleMin);
    uint64_t span = uint64_t(controlMax) - controlMin;
    // The same rounding backwards: level 67 of 100 gives (201 + 50) / 100 = 2 of 3.
    return uint32_t(controlMin + (span * l + range / 2) / range);
}

int CMixerVolume::GetVolume() const
{
    if (!(m_found & kFoundVolume))
        return 0;
    return ControlToScale(Mixer().GetBusValue(m_bus), kControlMin, kControlMax, m_scaleMin, m_scaleMax);
}

void CMixerVolume::SetVolume(int level)
{
    if (m_found & kFoundVolume)
        Mixer().SetBusValue(m_bus, ScaleToControl(level, m_scaleMin, m_scaleMax, kControlMin, kControlMax));
}

int CMixerVolume::IsMuted() const { return (m_found & kFoundMute) && Mixer().IsBusMuted(m_bus) ? 1 : 0; }

void CMixerVolume::SetMute(int on)
{
    if (m_found & kFoundMute)
        Mixer().SetBusMuted(m_bus, on != 0);
}

/*
 * Brings up the 3D device on top of the 2D display and settles which device, texture format and
 * viewport the drawing uses. Start runs the 2D layer first, because the device is made on its back
 * buffer, then tries a listed hardware device, then the software slots, and at last sets the
 * viewport and the render states. m_d3dReady is set only when every step has succeeded. m_chosen
 * is an index into m_devices, so the two are reset together, and Stop undoes the layers in the
 * opposite order.
 */
#include "engine/CD3DManager.h"

#include "engine/CEnvironment.h"
#include "platform/Driver.h"

#include <climits>

namespace {

const char kErrorTitle[] = "ERROR";
// "TalveranoⅣ Forvik를 실행하려면 Direct3D가 필요합니다．"
const char kNeeds3D[] = "Talverano\xA5\xB3 Forvik\xB8\xA6 \xBD\xC7\xC7\xE0\xC7\xCF\xB7\xC1\xB8\xE9 Direct3D\xB0\xA1 "
                        "\xC7\xCA\xBF\xE4\xC7\xD5\xB4\xCF\xB4\xD9\xA3\xAE";

// The software devices in the order they are tried. The platform has one,
// which draws in RGB with smooth shading; it takes the first slot.
struct SoftwareSlot {
    // For a software device these values are copied as they stand, while for a hardware device
    // they are worked out from its description.
    int kind;
    plat::DeviceId id;
    int mono;
    int gouraud;
};
constexpr SoftwareSlot kSoftwareSlots[] = {
    {kDeviceMmx, plat::DeviceId::Software, 0, 1},
};

// What every 3D sprite and the sea view rely on.
struct StateValue {
    plat::RenderState state;
    uint32_t value;
};
// With the depth test and depth writes off, later drawing covers earlier drawing, so callers must
// draw from back to front. Blending starts off, and the source blend set here matters only once a
// caller turns it on.
constexpr StateValue kRenderStates[] = {
    {plat::RenderState::Antialias, 0},
    {plat::RenderState::StencilEnable, 0},
    {plat::RenderState::ZEnable, 0},
    {plat::RenderState::ZWriteEnable, 0},
    {plat::RenderState::CullMode, plat::kCullCounterClockwise},
    {plat::RenderState::AlphaTestEnable, 0},
    {plat::RenderState::DitherEnable, 0},
    {plat::RenderState::FogEnable, 0},
    {plat::RenderState::StippledAlpha, 0},
    {plat::RenderState::EdgeAntialias, 0},
    {plat::RenderState::DiffuseMaterialSource, plat::kMaterialColour1},
    {plat::RenderState::SpecularMaterialSource, plat::kMaterialColour2},
    {plat::RenderState::TexturePerspective, 0},
    {plat::RenderState::SpecularEnable, 0},
    {plat::RenderState::ShadeMode, plat::kShadeFlat},
    {plat::RenderState::ColourKeyEnable, 1},
    {plat::RenderState::AlphaBlendEnable, 0},
    {plat::RenderState::ColourKeyBlendEnable, 0},
    {plat::RenderState::SourceBlend, plat::kBlendBothSourceAlpha},
};

// The sizes a texture format must be able to make to count.
constexpr int kTestTextureSizes[] = {256, 128, 64, 64};

// Tells whether a colour occupies the lowest bits of a pixel: true for the blue mask 0x001F of a
// 5-6-5 format, false for its red mask 0xF800.
bool HasBitZero(uint32_t mask) { return (mask & 1u) != 0; }

} // namespace

CD3DManager::~CD3DManager() { CD3DManager::Stop(); }

int CD3DManager::Start(CMainWindow* window, int fullScreen)
{
    // A start that failed after making the device leaves m_device set while m_d3dReady is 0, so
    // both are tested.
    if (m_device || m_d3dReady)
        CD3DManager::Stop();
    m_d3dReady = 0;
    if (!CDDrawManager::Start(window, fullScreen))
        return 0;
    m_deviceKind = kDeviceNone;
    m_devices.clear();
    m_chosen = -1;

    if (!g_environment.only3DEmulation) {
        m_chosen = ChooseHardwareDevice();
        if (m_chosen >= 0) {
            const CD3DDeviceData& d = m_devices[size_t(m_chosen)];
            m_device = plat::CreateDevice(d.id, ShareBackBuffer());
            if (m_device) {
                m_deviceKind = kDeviceHardware;
                m_mono = d.desc.colourModel == plat::kColourModelMono;
                // The smooth-shading bit differs between mono and RGB devices, so the colour model
                // must be known first.
                m_gouraud = (d.desc.triangleShadeCaps & (m_mono ? plat::kShadeCapsGouraudMono
                                                                : plat::kShadeCapsGouraudRgb)) != 0;
            } else {
                // A device that passed its trial can still fail here. Clearing the index keeps
                // GetChosenDevice from naming it, and the software slots are tried next.
                m_chosen = -1;
            }
        }
    }
    if (!m_device) {
        for (const SoftwareSlot& slot : kSoftwareSlots) {
            m_device = plat::CreateDevice(slot.id, ShareBackBuffer());
            if (m_device) {
                m_deviceKind = slot.kind;
                m_mono = slot.mono;
                m_gouraud = slot.gouraud;
                break;
            }
        }
    }
    if (!m_device) {
        plat::GetDriver().video->ShowMessage(kErrorTitle, kNeeds3D, plat::MessageButtons::Ok, plat::MessageIcon::None);
        return 0;
    }
    plat::PixelFormat textures;
    if (!ChooseTextureFormat(*m_device, &textures))
        return 0;
    m_textureFormat.SetFormat(textures);
    if (!SetViewport(nullptr))
        return 0;
    // The vertices come lit: the device has no material to set.
    SetUpDevice();
    // Set last, so IsReady gives 0 after any of the early returns above.
    m_d3dReady = 1;
    return 1;
}

int CD3DManager::Stop()
{
    // The device goes before the 2D layer that owns the back buffer it draws on.
    m_device.reset();
    m_devices.clear();
    m_chosen = -1;
    m_deviceKind = kDeviceNone;
    m_mono = 0;
    m_gouraud = 0;
    m_d3dReady = 0;
    return CDDrawManager::Stop();
}

int CD3DManager::IsShadedRendering() const { return m_d3dReady && m_gouraud && g_environment.rendering3D; }

void CD3DManager::SetUpDevice()
{
    for (const StateValue& s : kRenderStates)
        m_device->SetRenderState(s.state, s.value);
    // The texture modulated by the diffuse colour.
    m_device->SetStageState(0, plat::StageState::ColourOp, plat::kStageModulate);
    m_device->SetStageState(0, plat::StageState::ColourArg1, plat::kArgTexture);
    m_device->SetStageState(0, plat::StageState::ColourArg2, plat::kArgDiffuse);
}

int CD3DManager::ChooseHardwareDevice()
{
    for (const plat::DeviceInfo& info : plat::ListDevices()) {
        CD3DDeviceData d;
        // A colour model of 0 marks a description as not filled in. The hardware one is preferred,
        // and a device with neither is left out of the list.
        if (info.hardware.colourModel) {
            d.hardware = 1;
            d.desc = info.hardware;
        } else if (info.software.colourModel) {
            d.desc = info.software;
        } else {
            continue;
        }
        // The fields mask says whether deviceCaps holds anything, so it is tested first. The
        // device must also accept vertices that are already transformed and lit.
        if (!(d.desc.fields & plat::kDescDeviceCaps) || !(d.desc.deviceCaps & plat::kDevCapsDrawsTLVertex))
            continue;
        d.id = info.id;
        d.name = info.name;
        d.description = info.description;
        m_devices.push_back(d);
    }
    int chosen = -1;
    for (size_t i = 0; i < m_devices.size(); ++i) {
        CD3DDeviceData& d = m_devices[i];
        // The trial device lasts for one pass only; Start makes the chosen one again. The loop
        // goes on after a choice so that `usable` is set for the remaining devices as well.
        auto device = plat::CreateDevice(d.id, ShareBackBuffer());
        plat::PixelFormat format;
        if (!device || !ChooseTextureFormat(*device, &format))
            continue;
        d.usable = 1;
        if (d.hardware && chosen < 0)
            chosen = int(i);
    }
    return chosen;
}

int CD3DManager::ChooseTextureFormat(const plat::Device3D& device, plat::PixelFormat* out) const
{
    const int expect8 = g_environment.expect8BitTexture != 0;
    const plat::PixelFormat& display = GetDisplayPixelFormat().GetFormat();
    const int wanted = expect8 ? 8 : int(display.bitCount);
    bool haveCandidate = false, final = false;
    plat::PixelFormat candidate;
    // How far a candidate lies above the wanted depth; one below it counts
    // as farthest.
    auto distance = [&](const plat::PixelFormat& f) {
        // With 16 bits wanted, a 16-bit format gives 0, a 32-bit one 16, and an 8-bit one INT_MAX.
        return int(f.bitCount) < wanted ? INT_MAX : int(f.bitCount) - wanted;
    };
    for (const plat::PixelFormat& f : device.ListTextureFormats()) {
        if (final)
            break;
        if (f.flags & plat::kPixelHasAlpha)
            continue;
        bool finalChoice = false;
        if (f.flags & plat::kPixelIndexed8) {
            finalChoice = expect8;
        } else {
            // The first candidate may have any depth above 8 bits, even one below the wanted
            // depth. After that a format must reach the wanted depth and be no farther from it
            // than the candidate; on a tie the later one wins.
            if (haveCandidate && (int(f.bitCount) < wanted || int(f.bitCount) - wanted > distance(candidate)))
                continue;
            if (f.bitCount <= 8)
                continue;
            if (!expect8 && f.redMask == display.redMask && f.greenMask == display.greenMask &&
                f.blueMask == display.blueMask) {
                finalChoice = true;
            } else {
                // Only formats whose colours lie in the display's order.
                bool redLow = HasBitZero(f.redMask) && HasBitZero(display.redMask);
                bool blueLow = HasBitZero(f.blueMask) && HasBitZero(display.blueMask) &&
                               !(haveCandidate && HasBitZero(candidate.redMask) && HasBitZero(display.redMask));
                if (!redLow && !blueLow)
                    continue;
            }
        }
        // It counts only when the device can have textures of these sizes in it.
        bool makes = true;
        for (int size : kTestTextureSizes)
            makes = makes && plat::PixelSurface::Create(size, size, f, plat::MemoryKind::System) != nullptr;
        if (!makes)
            continue;
        candidate = f;
        haveCandidate = true;
        // Taken over only after the size trial, so an exact match whose textures cannot be made
        // does not end the search.
        final = finalChoice;
    }
    if (haveCandidate)
        *out = candidate;
    return haveCandidate ? 1 : 0;
}

const CD3DDeviceData* CD3DManager::GetChosenDevice() const
{
    // The pointer leads into m_devices, so it is valid only until the next Start or Stop.
    return m_chosen >= 0 ? &m_devices[size_t(m_chosen)] : nullptr;
}

const CD3DDeviceData* CD3DManager::GetDeviceInUse() const
{
    if (m_deviceKind == kDeviceHardware)
        return GetChosenDevice();
    // The kind leads to a slot, and the slot's id to a list entry without a hardware description.
    // While stopped, kDeviceNone matches no slot and the result is null.
    for (const SoftwareSlot& slot : kSoftwareSlots)
        if (slot.kind == m_deviceKind)
            for (const CD3DDeviceData& d : m_devices)
                if (!d.hardware && d.id == slot.id)
                    return &d;
    return nullptr;
}

int CD3DManager::SetViewport(const RECT* rect)
{
    RECT r = rect ? *rect : RECT{0, 0, kScreenWidth, kScreenHeight};
    // If the device refuses the area, m_viewport keeps the former one. Without a device the area
    // is only stored, and the next successful Start replaces it with the whole screen.
    if (m_device && !m_device->SetViewport(r))
        return 0;
    m_viewport = r;
    return 1;
}

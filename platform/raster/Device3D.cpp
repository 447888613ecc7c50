/*
 * Lists one software device and builds it from its id; a device added to the list also needs a
 * branch in the factory.
 */
#include "platform/raster/Device3D.h"

#include "platform/raster/SoftwareDevice.h"

namespace plat {

std::vector<DeviceInfo> ListDevices()
{
    DeviceInfo software;
    software.id = DeviceId::Software;
    software.name = "Software Rasterizer";
    software.description = "16-bit software rasterizer";
    // Each flag vouches for one field set below; `hardware` stays zeroed, so the device counts as
    // having no graphics card.
    software.software.fields = kDescColourModel | kDescDeviceCaps | kDescTriangleCaps;
    software.software.colourModel = kColourModelRgb;
    software.software.deviceCaps = kDevCapsDrawsTLVertex;
    software.software.triangleShadeCaps = kShadeCapsFlatRgb | kShadeCapsGouraudRgb;
    return {software};
}

std::unique_ptr<Device3D> CreateDevice(DeviceId id, std::shared_ptr<PixelSurface> target)
{
    if (id != DeviceId::Software)
        return nullptr;
    return raster::SoftwareDevice::Create(std::move(target));
}

} // namespace plat

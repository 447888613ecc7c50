#include "engine/DirectXVersion.h"

#include "platform/Driver.h"

void GetDirectXVersion(int* version, int* platform)
{
    // Our platform layer provides everything the program asks of the
    // display, 3D and input services at once, or no display at all.
    plat::VideoDriver* video = plat::GetDriver().video;
    bool available = video->IsAvailable();
    if (!available)
        video->DebugOutput("Couldn't create DDraw\r\n");
    if (version)
        *version = available ? 0x700 : 0;
    if (platform)
        *platform = available ? 2 : 0;
}

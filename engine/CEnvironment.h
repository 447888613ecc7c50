#pragma once
// The display settings: seven values kept with the program's settings, read
// at start-up and by the display, the 3D device and input.
#include <cstdint>

class CEnvironment {
public:
    CEnvironment() { SetDefaults(); }
    virtual ~CEnvironment() = default;

    void SetDefaults();
    // 1 when the settings file is there.
    int KeyExists();
    // Each stored value replaces its field, a missing or damaged one leaves
    // it; 1 only when all seven were stored.
    int Read();
    // Stores "Environment" = 1, then the seven values; the settings file is
    // made when it is missing, so that a choice is never lost.
    void Write();
    // Removes "Environment" and the seven values (the other settings stay).
    void Delete();
    // The stored "Environment" value: 1 once a complete set was written.
    int IsStored();

    int32_t surfaceOnVideo;    // surfaces in video memory ("Type V") instead of system memory
    int32_t rendering3D;       // the 3D sea view instead of the pseudo-3D one
    int32_t expect8BitTexture; // prefer 8-bit textures
    int32_t only3DEmulation;   // software 3D devices only
    int32_t fullScreen;        // full screen instead of a window
    int32_t useWheel;          // take the mouse wheel
    int32_t forceAllUpdate;    // redraw the whole screen every frame
};

extern CEnvironment g_environment;

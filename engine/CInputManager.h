#pragma once
// The program's one input manager.
#include "engine/CDInputManager.h"

class CInputManager : public CDInputManager {
public:
    CInputManager() = default;
    ~CInputManager() override { Stop(); }
};

extern CInputManager g_inputManager;

#pragma once
// The settings dialog: the seven display settings as radio buttons and
// check boxes (two of them hidden), OK to store them, cancel, back to the
// values the dialog opened with, and the hidden button that removes the
// stored set. It works on g_environment.
#include "engine/CEnvironment.h"
#include "game/CDialogView.h"

class CSettingsDialog : public CDialogView {
public:
    enum ControlId : int {
        kOk = 1,
        kCancel = 2,
        kForget = 3,   // removes the stored values, back to the defaults
        kAtOpen = 4,   // back to the values at open
        kWheel = 1000,
        kTexture8 = 1005,
        kEmulation = 1006,
        kFullScreen = 1007,
        kFullRedraw = 1008,
        kDevices = 1010,
        kTypeV = 1012,
        kTypeS = 1013,
        k3D = 1014,
        kPseudo3D = 1015,
    };

    CSettingsDialog();
    // Keeps the values at open and fills the controls.
    void Open();
    // The controls from g_environment.
    void Fill();
    void OnControl(int id) override;
    // Open, then the dialog: 1 for OK, 0 for cancel.
    int Run();

private:
    CEnvironment m_atOpen;
};

/*
 * Shows the environment settings in a dialog and writes them back on request. The controls and
 * g_environment are two copies of the same values: Fill carries them to the controls, and the OK
 * branch carries them back and stores them. A third copy, m_atOpen, is taken when the dialog
 * opens, so that the starting values can be brought back.
 */
#include "game/CSettingsDialog.h"

namespace {

using K = DialogControlKind;

const SDialogControl kControls[] = {
    {CSettingsDialog::kOk, K::DefaultButton, "OK", 170, 125, 50, 14, 1},
    {CSettingsDialog::kCancel, K::Button, "취소", 170, 143, 50, 14, 1},
    {CSettingsDialog::kForget, K::DefaultButton, "설정 취소", 170, 25, 50, 14, 0},
    {CSettingsDialog::kAtOpen, K::DefaultButton, "초기 상태로", 164, 97, 56, 14, 1},
    {-1, K::GroupBox, "해상 표시 방식", 7, 21, 73, 44, 1},
    {CSettingsDialog::k3D, K::Radio, "3D", 17, 35, 39, 8, 1},
    {CSettingsDialog::kPseudo3D, K::Radio, "유사 3D", 17, 49, 55, 10, 1},
    {-1, K::GroupBox, "화상 모드", 88, 21, 72, 44, 1},
    {CSettingsDialog::kTypeV, K::Radio, "Type V", 98, 33, 47, 10, 1},
    {CSettingsDialog::kTypeS, K::Radio, "Type S", 98, 49, 47, 10, 1},
    {CSettingsDialog::kEmulation, K::Check, "3D 에뮬레이션 모드(&E)", 7, 85, 129, 10, 1},
    {CSettingsDialog::kTexture8, K::Check, "8비트 텍스처 우선(&8)", 7, 101, 129, 10, 1},
    {CSettingsDialog::kFullScreen, K::Check, "최대화된 화면으로 기동(&F)", 7, 117, 129, 10, 0},
    {CSettingsDialog::kFullRedraw, K::Check, "항상 전화면 갱신(&A)", 7, 138, 129, 10, 1},
    {CSettingsDialog::kWheel, K::Check, "휠 사용(&W)", 7, 153, 129, 10, 0},
    {-1, K::Text, "3D표시 디바이스", 7, 9, 50, 8, 0},
    {CSettingsDialog::kDevices, K::List, nullptr, 60, 7, 160, 102, 0},
};

// The check boxes and the settings they show.
struct CheckSetting {
    // Pairing an id with a member pointer lets Fill and OnControl walk the same table, so a new
    // check box for an integer setting needs one row here, besides its control and a line in
    // CopyValues.
    int id;
    int32_t CEnvironment::*field;
};

const CheckSetting kChecks[] = {
    {CSettingsDialog::kWheel, &CEnvironment::useWheel},
    {CSettingsDialog::kEmulation, &CEnvironment::only3DEmulation},
    {CSettingsDialog::kTexture8, &CEnvironment::expect8BitTexture},
    {CSettingsDialog::kFullScreen, &CEnvironment::fullScreen},
    {CSettingsDialog::kFullRedraw, &CEnvironment::forceAllUpdate},
};

// Copies just these seven settings; anything else the target holds is left alone.
void CopyValues(CEnvironment& to, const CEnvironment& from)
{
    to.surfaceOnVideo = from.surfaceOnVideo;
    to.rendering3D = from.rendering3D;
    to.expect8BitTexture = from.expect8BitTexture;
    to.only3DEmulation = from.only3DEmulation;
    to.fullScreen = from.fullScreen;
    to.useWheel = from.useWheel;
    to.forceAllUpdate = from.forceAllUpdate;
}

} // namespace

CSettingsDialog::CSettingsDialog()
    : CDialogView(kControls, int(sizeof kControls / sizeof kControls[0]), "TalveranoⅣ Forvik 환경 설정", 227, 173)
{
}

void CSettingsDialog::Open()
{
    // The snapshot must be taken before the user can press anything that changes g_environment.
    CopyValues(m_atOpen, g_environment);
    Fill();
}

void CSettingsDialog::Fill()
{
    // The device list (hidden) would show the one device in use; it is
    // never read back.
    SetChecked(g_environment.surfaceOnVideo ? kTypeV : kTypeS, 1);
    SetChecked(g_environment.rendering3D ? k3D : kPseudo3D, 1);
    for (const CheckSetting& c : kChecks)
        SetChecked(c.id, g_environment.*c.field != 0);
    // Checked on each Fill, so the button's state is also brought up to date after kForget has
    // deleted the stored settings.
    EnableControl(kForget, g_environment.IsStored() != 0);
}

void CSettingsDialog::OnControl(int id)
{
    switch (id) {
    case kOk:
        // One radio button of each pair is enough: Type V unchecked means Type S, and 3D unchecked
        // means pseudo 3D.
        g_environment.surfaceOnVideo = IsChecked(kTypeV);
        g_environment.rendering3D = IsChecked(k3D);
        for (const CheckSetting& c : kChecks)
            g_environment.*c.field = IsChecked(c.id);
        g_environment.Write();
        EndDialog(1);
        break;
    case kCancel:
        // The controls are not read here, so edits made in them are dropped.
        EndDialog(0);
        break;
    case kForget:
        // Acts at once without waiting for OK: the settings are deleted, the defaults loaded and
        // the controls refilled, while the dialog stays open.
        g_environment.Delete();
        g_environment.SetDefaults();
        Fill();
        break;
    case kAtOpen:
        // Brings the values back in memory and on the controls; storing them still takes OK.
        CopyValues(g_environment, m_atOpen);
        Fill();
        break;
    default:
        break;
    }
}

int CSettingsDialog::Run()
{
    Open();
    return RunDialog();
}

/*
 * Describes the version dialog as a control table and leaves layout, input and the modal loop to
 * CDialogView, which calls back OnControl for a click and DrawPicture for the title.
 */
#include "game/CAboutDialog.h"

#include "engine/CSurface.h"
#include "engine/Format.h"

const char kProductVersion[] = "1.00";

namespace {

using K = DialogControlKind;

// Positions and sizes are in dialog units: the OK button's 50 by 14 becomes 75 by 21 pixels.
const SDialogControl kControls[] = {
    {CAboutDialog::kOk, K::DefaultButton, "OK", 94, 144, 50, 14, 1},
    {-1, K::Centred, "TalveranoⅣ Forvik 버전 정보", 59, 109, 122, 8, 1},
    {CAboutDialog::kVersion, K::Centred, "VERSION", 65, 128, 109, 8, 1},
    {CAboutDialog::kNote, K::Centred, "", 7, 159, 225, 8, 1},
    {CAboutDialog::kTitlePicture, K::Picture, "TitleButton", 7, 7, 225, 91, 1},
    {-1, K::Centred, "심의회용　", 174, 128, 45, 10, 1},
};

} // namespace

CAboutDialog::CAboutDialog() : CDialogView(kControls, int(sizeof kControls / sizeof kControls[0]), nullptr, 239, 172) {}

int CAboutDialog::Run()
{
    char line[64];
    FormatText(line, sizeof line, "Version %s", kProductVersion);
    SetControlText(kVersion, line);
    return RunDialog();
}

void CAboutDialog::OnControl(int id)
{
    if (id == kOk)
        EndDialog(1);
}

void CAboutDialog::DrawPicture(int id, const RECT& rect)
{
    if (id != kTitlePicture)
        return;
    // The picture is loaded again for each redraw; when that fails, the dialog's face colour stays
    // visible there.
    CSurface picture;
    if (picture.LoadBitmapEntry("Title.tv4", 0, 0))
        BltFrom(picture.GetSurface(), 0, &rect, nullptr);
}

void RunAboutDialog()
{
    CAboutDialog dialog;
    dialog.Run();
}

#pragma once
// The version dialog: the title picture, the program's name and version,
// and OK.
#include "game/CDialogView.h"

// The program's version as the dialog shows it ("Version %s").
extern const char kProductVersion[];

class CAboutDialog : public CDialogView {
public:
    enum ControlId : int { kOk = 1, kVersion = 1000, kNote = 1016, kTitlePicture = 1019 };

    CAboutDialog();
    // The version line set; the dialog run until OK or cancel (1 or 0).
    int Run();
    void OnControl(int id) override;

protected:
    // "Title.tv4" entry 0 stretched over the picture's rectangle.
    void DrawPicture(int id, const RECT& rect) override;
};

// Shows the version dialog; its result is not used.
void RunAboutDialog();

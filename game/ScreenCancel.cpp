/*
 * Cancel tries the screen's shown button first and otherwise ends the modal run directly.
 */
#include "game/ScreenCancel.h"

#include "ui/CViewManager.h"

CView* FindCancelButton(CView* screen, int cancelKey)
{
    CView* cancel = screen ? screen->FindChild(cancelKey) : nullptr;
    return cancel && cancel->IsShown() ? cancel : nullptr;
}

int CancelScreen(CRectView& screen, int cancelKey)
{
    // The qualified call skips virtual dispatch, so an OnCancel override that calls this does not
    // recurse.
    if (FindCancelButton(&screen, cancelKey))
        return screen.CRectView::OnCancel();
    g_viewManager.PlaySound(kSoundCancel);
    screen.EndModal(cancelKey);
    return 1;
}

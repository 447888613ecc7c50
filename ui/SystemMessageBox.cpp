/*
 * Passes a text and a title to the platform driver's video part, which shows them in a box with an
 * OK button and no icon.
 */
#include "ui/SystemMessageBox.h"

#include "platform/Driver.h"

// Either argument may be null and is then shown as empty text, so a fault can be reported even
// without a title.
void ShowSystemMessageBox(const char* text, const char* title)
{
    // The driver takes the title first and the text second, the reverse of this function's own
    // parameters.
    plat::GetDriver().video->ShowMessage(title ? title : "", text ? text : "", plat::MessageButtons::Ok,
                                         plat::MessageIcon::None);
}

/*
 * Shows a name in a window and lets the player edit it through the text pad. EnterForceName runs
 * the whole exchange on a local copy, so the caller's string changes only on acceptance.
 */
#include "ui/CForceNameView.h"

#include "engine/CSurfaceTextArea.h"
#include "ui/CTargetStringView.h"
#include "ui/CTextPadView.h"
#include "ui/GameState.h"
#include "ui/MessageFunctions.h"
#include "ui/PadParts.h"

#include <cstring>

namespace {

constexpr const char* kArchive = "infobox2.tv4";
constexpr int kWindowImage = 46;
constexpr SIZE kDefaultSize{176, 80};
constexpr POINT kNameCursor{20, 42};
constexpr COLORREF kMagenta = MakeColourRef(255, 0, 255);
constexpr int kConfirmMessage = 125;

} // namespace

CForceNameView::~CForceNameView() { Release(); }

int CForceNameView::Create(const char* name, POINT at, uint32_t layer)
{
    // Loaded before the view: creating the view's surface releases what the
    // view held.
    std::unique_ptr<CSurface> picture = LoadPadPicture(kArchive, kWindowImage);
    SIZE size = picture ? picture->GetSize() : kDefaultSize;
    if (!CSurfaceSpriteView::Create(layer, RECT{at.x, at.y, at.x + size.cx, at.y + size.cy}, -1, nullptr))
        return 0;
    if (picture) {
        m_picture = std::move(picture);
        // The backdrop is a plain pointer, so m_picture must own the picture for as long as it is
        // set.
        SetBackdrop(m_picture.get());
    }
    uint32_t magenta = MakePixel(kMagenta);
    SetColourKey(magenta);
    DrawName(name);
    return 1;
}

void CForceNameView::DrawName(const char* name)
{
    // Filling with the colour key wipes the previous name and leaves everything but the new text
    // transparent.
    FillRect(nullptr, MakePixel(kMagenta));
    CSurfaceTextArea area(this);
    area.SetCursor(kNameCursor.x, kNameCursor.y);
    area.Write(name);
    Invalidate();
}

int CForceNameView::Release()
{
    // The pointer is cleared before the picture it refers to is freed.
    SetBackdrop(nullptr);
    m_picture.reset();
    return CSurfaceSpriteView::Release();
}

int EnterForceName(char* name, int confirm, uint32_t layer)
{
    if (!name)
        return 0;
    constexpr int kLimit = CForceNameView::kNameLimit;
    char copy[kLimit + 1];
    int n = Cp949FittingLength(name, kLimit);
    std::memcpy(copy, name, size_t(n));
    copy[n] = 0;

    CForceNameView window;
    int accepted = 0;
    if (window.Create(copy, POINT{0, 0}, layer)) {
        window.Show();
        // The window stands at the screen's corner, so its width plus 16 puts the pad just right
        // of it.
        POINT padAt{window.GetWidth() + 16, 16};
        while (g_gameState != kGameQuit) {
            // Cancelling, or leaving the text empty, ends the loop with the caller's name
            // untouched.
            if (!EditText(copy, kLimit, layer, &padAt) || !copy[0])
                break;
            window.DrawName(copy);
            // After a "no" the next round starts from the text just typed, not from the original
            // name.
            if (confirm && !AskYesNoById(kConfirmMessage))
                continue;
            std::memcpy(name, copy, std::strlen(copy) + 1);
            accepted = 1;
            break;
        }
        window.Hide();
    }
    window.Release();
    return accepted;
}

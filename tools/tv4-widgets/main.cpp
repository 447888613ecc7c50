// tv4-widgets: the toolkit's menus, lists and pickers at work over the
// shared pictures of the sample data set. A main menu leads to a command
// menu (with a disabled and a hidden item and a cancel item), a list of
// the goods with a scroll bar, and the picker of cultures; each choice is
// printed. It is worked with the mouse, the wheel, the keys or a joystick
// in the window, or headless by an input script (TV4_INPUT_SCRIPT); every
// frame can be captured.
#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "platform/text/Cp949.h"
#include "tools/showcase/Showcase.h"
#include "tools/showcase/ShowcaseViews.h"
#include "ui/CListBox.h"
#include "ui/CMenuBaseView.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CCultureElement.h"
#include "world/CObject.h"
#include "world/CTradingItemElement.h"
#include "world/WorldAnswers.h"
#include "world/widgets/CSelectObjectView.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-widgets [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "Menus, a list with a scroll bar and a picker over the sample pictures. The\n"
                 "direction keys move, Return or Space choose, Escape or the right mouse button\n"
                 "cancel; the mouse clicks, drags the thumb and turns the wheel.\n"
                 "--data DIR     where infobox.tv4 and infobox2.tv4 are (tv4data sample DIR)\n"
                 "               and SE.tv4 for the sound effects (default: the program's folder)\n"
                 "--frames N     stop after N frames (headless: 600 by default)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

// The draw order of the screens.
constexpr uint32_t kOrderScreens = 300;

// The list of goods on the character-grid panel (infobox2 37), whose groove
// takes the scroll bar: each row its number and the good's name.
class GoodsList : public CListBox {
public:
    void DrawLine(int row, CSurfaceTextArea& area, CSurface& surface, const RECT& rect) override
    {
        area.SetCursor(rect.left + 6, rect.top + 2);
        area.Printf("%3d %s", row + 1, GetTradingItemElement()->GetTradingItem(row)->GetName());
    }
};

class GoodsScreen : public CSurfaceSpriteView {
public:
    static constexpr int kListKey = 0;

    int IsModal() const override { return 1; }
    // The direction keys are the list's.
    int OnDirection(uint32_t input) override { return OnNextPrevious(input); }
    // Escape and the right button close it.
    int OnCancel() override
    {
        g_viewManager.PlaySound(kSoundCancel);
        EndModal(-1);
        return 1;
    }

    // The row chosen, or -1.
    int Run()
    {
        RECT rect{200, 150, 440, 310};
        if (!CSurfaceSpriteView::Create(kOrderScreens, rect, -1, nullptr))
            return -1;
        CSurface panel;
        if (panel.LoadIndexedEntry("infobox2.tv4", 37, 0, 0))
            BltFrom(panel.GetSurface(), 0, nullptr, nullptr);
        int result = -1;
        if (m_list.Create(16, 16, kTradingItemCount, 0, kOrderScreens, RECT{16, 16, 224, 144}, kListKey, this)) {
            m_list.Show();
            Show();
            result = RunModal(-1) == kListKey ? m_list.GetSelectedRow() : -1;
            Hide();
        }
        m_list.Release();
        Release();
        WaitForInputRelease();
        return result;
    }

private:
    GoodsList m_list;
};

// The command menu: a disabled item, a hidden one, and the cancel row last.
int RunCommandMenu()
{
    static const SMenuItem rows[] = {
        {Cp949("항해한다"), 1, 1, 0},     {Cp949("교역소에 간다"), 1, 1, 0}, {Cp949("조선소에 간다"), 1, 0, 0},
        {Cp949("숨은 항목"), 0, 1, 0},    {Cp949("선원을 모은다"), 1, 1, 0}, {Cp949("그만둔다"), 1, 1, kMenuItemCancel},
    };
    return RunElementMenu(rows, int(sizeof rows / sizeof rows[0]));
}

// The names are CP949; the terminal is told them in UTF-8.
std::string CultureName(int i) { return plat::Cp949ToUtf8(GetCultureElement()->GetCulture(i)->GetName()); }
std::string GoodsName(int i) { return plat::Cp949ToUtf8(GetTradingItemElement()->GetTradingItem(i)->GetName()); }

void Demonstrate()
{
    const char* const mainItems[] = {Cp949("메뉴"), Cp949("목록"), Cp949("고르기"), Cp949("끝내기")};
    std::vector<ObjectHandle> cultures;
    for (int i = 0; i < kCultureCount; ++i)
        cultures.push_back(MakeObjectHandle(kClassCulture, i));
    while (g_gameState != kGameQuit) {
        int choice = RunStringMenu(mainItems, 4);
        if (choice == 0) {
            int item = RunCommandMenu();
            if (item >= 0)
                std::printf("menu %d\n", item);
            else
                std::printf("menu closed\n");
        } else if (choice == 1) {
            GoodsScreen screen;
            int row = screen.Run();
            if (row >= 0)
                std::printf("list %d %s\n", row, GoodsName(row).c_str());
            else
                std::printf("list closed\n");
        } else if (choice == 2) {
            int row = RunSelectObject(cultures.data(), int(cultures.size()), nullptr, 0, nullptr, kOrderScreens);
            if (row >= 0)
                std::printf("picked %d %s\n", row, CultureName(row).c_str());
            else
                std::printf("picker closed\n");
        } else {
            if (choice == 3)
                std::printf("quit\n");
            break;
        }
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions options;
    if (int started = StartShowcaseWithArgs("tv4-widgets", argc, argv, 600, &options); started != 1)
        return started < 0 ? Usage() : 1;
    const int frames = options.frames;
    if (!HasSamplePictures("tv4-widgets", {"infobox.tv4", "infobox2.tv4"})) {
        StopShowcase();
        return 1;
    }
    // The game's answers: its sound preferences (on, at their loudest, as
    // on a first run) and the world's persons.
    InstallWorldAnswers();
    InstallSystemSoundHost();
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady)
        ApplySoundVolume();
    ConnectToolkitSounds();

    {
        ShowcaseViews views(frames, Cp949("도구 상자: 메뉴, 목록, 고르기"), POINT{32, 24});
        Demonstrate();
    }
    g_soundManager.Terminate();
    StopShowcase();
    return 0;
}

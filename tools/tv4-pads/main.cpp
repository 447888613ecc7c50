// tv4-pads: the name entries and the value pads at work over the sample data
// set's pictures. A menu leads to the protagonist's name, the force name, a
// ship's name, an investment, the music and effect volumes and a birthday;
// each result is printed (texts in UTF-8). It is worked with the mouse, the
// keys or a joystick in the window, or headless by an input script
// (TV4_INPUT_SCRIPT); every frame can be captured.
#include "engine/CPalette.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "game/CDatePadView.h"
#include "game/CSoundManager.h"
#include "game/CSystemSoundHost.h"
#include "game/CVolumePadView.h"
#include "platform/text/Cp949.h"
#include "tools/showcase/Showcase.h"
#include "tools/showcase/ShowcaseViews.h"
#include "ui/CForceNameView.h"
#include "ui/CInvestmentPadView.h"
#include "ui/CMenuBaseView.h"
#include "ui/CPlayerNameView.h"
#include "ui/CTextPadView.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/WorldAnswers.h"
#include "world/save/SSystemData.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Returns 2 so that main can pass it straight on as the exit status of a bad command line; main's
// other failures exit with 1.
int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-pads [--data DIR] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "The name entries and the value pads over the sample pictures. The direction\n"
                 "keys move, Return or Space choose, Escape or the right mouse button cancel;\n"
                 "the mouse clicks.\n"
                 "--data DIR     where infobox.tv4, infobox2.tv4 and FirstGrp.tv4 are (tv4data\n"
                 "               sample DIR), with SE.tv4 and BGM.tv4 for the sounds (default:\n"
                 "               the program's folder)\n"
                 "--frames N     stop after N frames (headless: 900 by default)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

// Handed to every pad the menu opens, so they are all opened with the same value.
constexpr uint32_t kOrderPads = 300;

std::string Utf8(const char* cp949) { return plat::Cp949ToUtf8(cp949); }

// Runs one menu choice per turn of the loop. The names and the date are locals the pads edit in
// place, so a pad opened again starts from what the last one left there.
void Demonstrate()
{
    // The order of the rows is the numbering of the cases below: row 0 is case 0, and so on. The
    // quitting row has to stay last, because it is recognised as kCount - 1.
    const char* const items[] = {Cp949("주인공 이름"), Cp949("세력 이름"), Cp949("배 이름"), Cp949("투자"),
                                 Cp949("음악"),       Cp949("효과음"),    Cp949("생일"),    Cp949("끝내기")};
    constexpr int kCount = int(sizeof items / sizeof items[0]);
    // Sizes are in bytes of code page 949, where a Hangul syllable takes two: 17 holds 8 syllables
    // and the terminator, 19 holds 9. The starting force name takes 13 bytes, six syllables and a
    // space.
    char first[17], second[17], third[17], force[19], ship[19];
    std::strcpy(first, Cp949("알레산드로"));
    std::strcpy(second, "");
    std::strcpy(third, Cp949("카르발로"));
    std::strcpy(force, Cp949("카르발로 상회"));
    std::strcpy(ship, Cp949("산타마리아"));
    // Both count from 0 and are printed with 1 added, so these values stand for 4/15.
    int month = 3, day = 14;
    // Tested again after each pad, so a quit raised inside one ends the loop once its result is
    // printed.
    while (g_gameState != kGameQuit) {
        int choice = RunStringMenu(items, kCount);
        switch (choice) {
        case 0: {
            int ok = EnterPlayerName(first, second, third, 0, 0, kOrderPads);
            std::printf("name %d [%s] [%s] [%s]\n", ok, Utf8(first).c_str(), Utf8(second).c_str(), Utf8(third).c_str());
            break;
        }
        case 1: {
            int ok = EnterForceName(force, 0, kOrderPads);
            std::printf("force %d [%s]\n", ok, Utf8(force).c_str());
            break;
        }
        case 2: {
            int ok = EditNameInPlace(ship, kOrderPads);
            std::printf("ship %d [%s]\n", ok, Utf8(ship).c_str());
            break;
        }
        case 3:
            std::printf("invest %u\n", AskInvestmentAmount(1000, 15000, kOrderPads));
            break;
        case 4:
        case 5: {
            int channel = choice == 4 ? kVolumeMusic : kVolumeEffects;
            int ok = EditVolume(channel, kOrderPads);
            // The switch and level are read back from g_systemData rather than taken from ok, so
            // the line shows the settings as they stand however the pad was closed.
            if (channel == kVolumeMusic)
                std::printf("music %d on %d level %d\n", ok, g_systemData.IsBgmOn(), g_systemData.GetBgmVolume());
            else
                std::printf("effects %d on %d level %d\n", ok, g_systemData.IsSeOn(), g_systemData.GetSeVolume());
            break;
        }
        case 6: {
            int ok = EnterBirthday(&month, &day, 0, 0, kOrderPads);
            std::printf("birthday %d %d/%d\n", ok, month + 1, day + 1);
            break;
        }
        // With eight rows the last is 7, which prints "quit"; a value that names no row leaves
        // without a word.
        default:
            if (choice == kCount - 1)
                std::printf("quit\n");
            return;
        }
        // Redirected output is usually buffered in blocks; flushing lets a reader see each result
        // as soon as its pad closes.
        std::fflush(stdout);
    }
}

// Tries one palette from each picture file and discards it; the first failure ends the check.
bool HasPictures()
{
    CPalette a, b, c;
    return a.LoadEntry("infobox.tv4", 0) && b.LoadEntry("infobox2.tv4", 0) && c.LoadEntry("FirstGrp.tv4", 6);
}

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions options;
    // Only 1 lets the program go on: a negative value prints the usage and exits with 2, anything
    // else exits with 1.
    if (int started = StartShowcaseWithArgs("tv4-pads", argc, argv, 900, &options); started != 1)
        return started < 0 ? Usage() : 1;
    const int frames = options.frames;
    if (!HasPictures()) {
        std::fprintf(stderr, "tv4-pads: infobox.tv4, infobox2.tv4 or FirstGrp.tv4 is missing or damaged "
                             "(make them with: tv4data sample DIR)\n");
        // The showcase is already running here, so this early exit has to stop it too.
        StopShowcase();
        return 1;
    }
    // The player's settings of a first run: both on, at their loudest.
    g_systemData.SetBgmOn(1);
    g_systemData.SetSeOn(1);
    g_systemData.SetBgmVolume(7);
    g_systemData.SetSeVolume(7);
    InstallWorldAnswers();
    InstallSystemSoundHost();
    // Sound is optional: if it is not ready, volume and music are skipped and the pads still run.
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady) {
        ApplySoundVolume();
        g_soundManager.PlayMusic(2, 0, 1);
    }
    ConnectToolkitSounds();

    {
        // The inner block destroys the views before the sound and the showcase are shut down
        // below.
        ShowcaseViews views(frames, Cp949("이름과 숫자: 글자판, 금액, 음량, 생일"), POINT{32, 440});
        Demonstrate();
    }
    g_soundManager.Terminate();
    StopShowcase();
    return 0;
}

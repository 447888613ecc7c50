/*
 * Lets the player browse two lists, named items and numbered effects, and play from either through
 * g_soundManager. Button presses arrive in OnChildTrigger, which moves m_item or m_number, redraws
 * that line and starts or stops sound. Only named items count as playing: m_playing enables the
 * stop button and makes browsing play the next item at once. RunMusicHall wraps the board in a
 * backup of the music.
 */
#include "game/CSoundBoard.h"

#include "engine/CDisplayManager.h"
#include "engine/CSurfaceTextArea.h"
#include "engine/Cp949.h"
#include "engine/Format.h"
#include "game/CBackupMusic.h"
#include "game/CSoundManager.h"
#include "ui/CRingStringBuffer.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/MessageCatalogue.h"
#include "ui/PadParts.h"

namespace {

constexpr int kBoardWidth = 344;
constexpr int kBoardHeight = 96;
constexpr uint32_t kBoardLayer = 1;
constexpr const char* kPictures = "infobox.tv4";
constexpr int kPreviousPicture = 2;
constexpr int kNextPicture = 3;
constexpr int kClosePicture = 1;
// Loop kind 2 loops only the looping effects (58 on, but for 71 and 76).
constexpr int kLoopKind = 2;

// The looping effects of items 24-41, in order.
constexpr int kItemEffects[CSoundBoard::kItemCount - CSoundBoard::kFirstEffectItem] = {
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 77};

constexpr RECT kNameArea{8, 8, 160, 24};
constexpr RECT kNumberArea{8, 32, 136, 48};
constexpr SIZE kNameCell{8, 16};

struct SBoardButton {
    int key;
    RECT rect;
    int picture;       // the arrow picture 0 or 1, or -1 for a text button
    const char* label; // UTF-8
};
const SBoardButton kButtons[] = {
    {CSoundBoard::kPreviousItemKey, {144, 8, 168, 24}, 0, nullptr},
    {CSoundBoard::kNextItemKey, {176, 8, 200, 24}, 1, nullptr},
    {CSoundBoard::kPlayItemKey, {216, 8, 272, 24}, -1, "연주"},
    {CSoundBoard::kStopKey, {280, 8, 336, 24}, -1, "정지"},
    {CSoundBoard::kPreviousNumberKey, {144, 32, 168, 48}, 0, nullptr},
    {CSoundBoard::kNextNumberKey, {176, 32, 200, 48}, 1, nullptr},
    {CSoundBoard::kPlayNumberKey, {216, 32, 272, 48}, -1, "연주"},
};
constexpr RECT kCloseRect{288, 56, 336, 72};

// The count is added because % keeps the sign in C++: Wrap(-1, 42) is (-1 + 42) % 42 = 41. It
// holds for any negative n.
int Wrap(int n, int count) { return (n % count + count) % count; }

} // namespace

void CSilentButton::Trigger(const STriggerState& trigger)
{
    // A button without a parent does nothing.
    if (CView* parent = GetParent())
        parent->OnChildTrigger(this, GetKey(), trigger);
}

int CSoundBoard::GetItemEffect(int item)
{
    // Track items and items out of range give kNoSound, which PlaySound refuses.
    return item >= kFirstEffectItem && item < kItemCount ? kItemEffects[item - kFirstEffectItem]
                                                         : CSoundManager::kNoSound;
}

int CSoundBoard::GetNumberEffect(int number)
{
    // The last two numbers stand for the two effects of the loop range that
    // play once.
    return number == 58 ? 71 : number == 59 ? 76 : number;
}

CSoundBoard::~CSoundBoard() { Release(); }

int CSoundBoard::Create()
{
    m_item = 0;
    m_number = 0;
    m_playing = 0;
    int w = g_displayManager.GetScreenWidth();
    int h = g_displayManager.GetScreenHeight();
    // Centred: on a 640 by 480 screen the board's corner is at 148, 192.
    int x = (w - kBoardWidth) / 2, y = (h - kBoardHeight) / 2;
    if (!CSurfaceSpriteView::Create(kBoardLayer, RECT{x, y, x + kBoardWidth, y + kBoardHeight}, -1, nullptr))
        return 0;
    uint32_t magenta = MakePixel(MakeColourRef(255, 0, 255));
    FillRect(nullptr, magenta);
    // The background becomes transparent, and the Draw methods erase with the same colour.
    SetColourKey(magenta);
    // Kept after the view is made: making its surface releases what it holds.
    m_arrows[0] = LoadPadPicture(kPictures, kPreviousPicture);
    m_arrows[1] = LoadPadPicture(kPictures, kNextPicture);
    // The key and the picture number in the table decide the kind of button: arrows repeat, the
    // texts are silent buttons. One that cannot be created is skipped and the board opens without
    // it.
    for (const SBoardButton& b : kButtons) {
        if (b.picture >= 0) {
            auto* button = new CSurfaceSpriteRepeatButton;
            if (!button->Create(kBoardLayer, b.rect, b.key, this, 1)) {
                delete button;
                continue;
            }
            // The button gets a plain pointer; m_arrows keeps ownership, and two buttons share
            // each picture.
            if (m_arrows[b.picture])
                button->SetImages(m_arrows[b.picture].get(), nullptr);
            button->Show();
        } else {
            auto* button = new CSilentButton;
            if (!button->Create(kBoardLayer, b.rect, b.key, this, Cp949(b.label), 1)) {
                delete button;
                continue;
            }
            button->Show();
        }
    }
    auto* close = new CStandardGraphicalButton;
    if (close->Create(kBoardLayer, kCloseRect, kCloseKey, this, kPictures, kClosePicture, -1, 0, 1))
        close->Show();
    else
        delete close;
    DrawItemName();
    DrawNumber();
    // Nothing plays yet, so this disables the stop button.
    UpdateStopButton();
    Show();
    return 1;
}

int CSoundBoard::Release()
{
    // The buttons go first, since they hold plain pointers to the arrow pictures freed next.
    DeleteChildren();
    m_arrows[0].reset();
    m_arrows[1].reset();
    return CSurfaceSpriteView::Release();
}

void CSoundBoard::DrawItemName()
{
    FillRect(&kNameArea, MakePixel(MakeColourRef(255, 0, 255)));
    char name[64];
    // Padded on the right to twenty places and limited by the buffer's size; the area is cleared
    // first, so a shorter name leaves no rest of a longer one.
    FormatText(name, sizeof name, "%-20s", GetMessageText(kItemNameMessage + m_item));
    CSurfaceTextArea area(this);
    area.SetRect(&kNameArea);
    area.SetFontSize(&kNameCell);
    area.Write(name);
    Invalidate();
}

void CSoundBoard::DrawNumber()
{
    FillRect(&kNumberArea, MakePixel(MakeColourRef(255, 0, 255)));
    char number[64];
    // Shown from 1 though counted from 0; the padding on the left lines up the last digits of one-
    // and two-digit numbers.
    FormatText(number, sizeof number, "%20s", FormatFullWidthNumber(m_number + 1));
    CSurfaceTextArea area(this);
    area.SetRect(&kNumberArea);
    area.Write(number);
    Invalidate();
}

void CSoundBoard::UpdateStopButton()
{
    if (auto* stop = dynamic_cast<CSurfaceSpriteModelButton*>(FindChild(kStopKey)))
        stop->SetEnabled(m_playing);
}

void CSoundBoard::Stop()
{
    // Music ends at once and loops fade. Effects started by number do not loop and play to their
    // end.
    g_soundManager.StopMusic(0);
    g_soundManager.FadeOutLoopingSounds();
    m_playing = 0;
}

void CSoundBoard::PlayItem()
{
    // Stopping first also clears the manager's current track, so playing the same track again
    // starts it anew instead of being ignored as already playing.
    Stop();
    // Item 0 is track 2 and item 23 track 25; the items after them are effects.
    if (m_item < kTrackItemCount)
        g_soundManager.PlayMusic(m_item + 2, 0, 1);
    else
        g_soundManager.PlaySound(GetItemEffect(m_item), kLoopKind, 1);
    m_playing = 1;
}

void CSoundBoard::OnChildTrigger(CView* child, int key, const STriggerState& trigger)
{
    switch (key) {
    case kPreviousItemKey:
    case kNextItemKey:
        m_item = Wrap(m_item + (key == kNextItemKey ? 1 : -1), kItemCount);
        DrawItemName();
        // PlayItem leaves m_playing at 1, as it was, so the stop button needs no update here.
        if (m_playing)
            PlayItem();
        break;
    case kPlayItemKey:
        PlayItem();
        UpdateStopButton();
        break;
    case kStopKey:
        Stop();
        UpdateStopButton();
        break;
    case kPreviousNumberKey:
    case kNextNumberKey:
        m_number = Wrap(m_number + (key == kNextNumberKey ? 1 : -1), kNumberCount);
        DrawNumber();
        break;
    case kPlayNumberKey:
        // With this loop kind none of the sixty numbers loops, so m_playing and the stop button
        // are left alone, and an item that plays goes on beneath it.
        g_soundManager.PlaySound(GetNumberEffect(m_number), kLoopKind, 1);
        break;
    case kCloseKey:
        EndModal(key);
        break;
    default:
        break;
    }
}

void RunMusicHall()
{
    // Made before StopMusic, which forgets the current track. Declared before the board, it is
    // also destroyed after it.
    CBackupMusic backup;
    g_soundManager.StopMusic(0);
    g_soundManager.StopAllSounds();
    CSoundBoard board;
    if (board.Create())
        board.RunModal(CSoundBoard::kCloseKey);
    board.Hide();
    board.Release();
}

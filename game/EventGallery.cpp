/*
 * Alternates between the hero choice and that hero's slide show until the choice gives no hero or
 * the game quits. RunEventGallery gets a hero number from RunHeroGallery, starts his music and
 * calls RunSlideShow, which takes his picture list from kLists and draws each entry onto a single
 * sprite. Both loops watch g_gameState, so a quit during a show also ends the gallery.
 */
#include "game/EventGallery.h"

#include "engine/CSurfaceSprite.h"
#include "game/CScenarioSelectView.h"
#include "game/CSoundManager.h"
#include "game/EventPicture.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"

#include <iterator>

namespace {

// Each hero's story from the first event to the ending.
const int kHero0[] = {0,   1,   2,   3,   4,   6,   7,   8,   9,   108, 107, 10,  11,  12,  13,  14,
                      15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,
                      31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  184, 185, 186};
const int kHero1[] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                      71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
const int kHero2[] = {110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                      130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148};
// Jumps from 183 to 187, because 184 to 186 close hero 0's list.
const int kHero3[] = {150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168,
                      169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 187, 188, 189, 190};
// Not in rising order: the position in the list, not the picture number, decides what is shown
// next.
const int kHero4[] = {334, 335, 281, 292, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 293,
                      294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308,
                      309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, 321, 322, 323};
const int kHero5[] = {200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218,
                      219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236};
const int kHero6[] = {240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260,
                      261, 262, 263, 264, 265, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280};

struct SGalleryList {
    const int* pictures;
    int count;
};
// Indexed by hero number like kMusic, so the two must keep the same order. The counts follow the
// arrays when pictures are added.
const SGalleryList kLists[kGalleryHeroCount] = {
    {kHero0, int(std::size(kHero0))}, {kHero1, int(std::size(kHero1))}, {kHero2, int(std::size(kHero2))},
    {kHero3, int(std::size(kHero3))}, {kHero4, int(std::size(kHero4))}, {kHero5, int(std::size(kHero5))},
    {kHero6, int(std::size(kHero6))},
};
const int kMusic[kGalleryHeroCount] = {12, 4, 11, 23, 8, 7, 10};

// 608 by 448 pixels, which leaves a border of 16 on each side of a 640 by 480 screen.
constexpr RECT kSlideRect{16, 16, 624, 464};
constexpr uint32_t kSlideOrder = 101;
constexpr int kInputMask = 15; // both buttons, decide and cancel
constexpr int kRightButton = 2;
constexpr int kCancelKey = 8;
constexpr int kNoHero = 8;

// The slide show of one hero until the right button, the cancel key or the
// end of the game.
void RunSlideShow(int hero)
{
    int count = 0;
    // A hero outside the range gives a null list and ends the show here, so the loop's remainder
    // is not taken with a count of 0.
    const int* pictures = GetGalleryPictures(hero, &count);
    CSurfaceSprite slide;
    if (!pictures || !slide.Create(SIZE{kSlideRect.right - kSlideRect.left, kSlideRect.bottom - kSlideRect.top}))
        return;
    slide.FillRect(nullptr, slide.MakePixel(0));
    slide.CModelFlatSprite::Show(kSlideRect, kSlideOrder, nullptr);
    // After the last picture the show starts over: with 41 pictures, index 40 is followed by 0.
    for (int i = 0; g_gameState != kGameQuit; i = (i + 1) % count) {
        DrawEventPicture(&slide, pictures[i]);
        slide.Invalidate();
        // Set again on each pass, because WaitForInput takes the accepted inputs and returns the
        // pressed ones in the same variable; 0 means the time ran out.
        int input = kInputMask;
        WaitForInput(kGallerySlideFrames, &input);
        if (!input)
            continue;
        // One press moves one picture on.
        WaitForInputRelease();
        // Bits 2 and 8 leave the show; the other two bits of the mask, 1 and 4, only go on to the
        // next picture.
        if (input & (kRightButton | kCancelKey))
            break;
    }
    slide.Hide();
    slide.Release();
}

} // namespace

const int* GetGalleryPictures(int hero, int* count)
{
    // One range test serves both results, so a null list comes with a count of 0. The count
    // pointer itself may be null.
    const bool valid = hero >= 0 && hero < kGalleryHeroCount;
    if (count)
        *count = valid ? kLists[hero].count : 0;
    return valid ? kLists[hero].pictures : nullptr;
}

int GetGalleryMusic(int hero) { return hero >= 0 && hero < kGalleryHeroCount ? kMusic[hero] : -1; }

void RunEventGallery(const int* endingsSeen)
{
    if (!endingsSeen)
        return;
    while (g_gameState != kGameQuit) {
        // Left alone when this track is already playing, so that it does not start again from the
        // beginning.
        if (g_soundManager.GetCurrentTrack() != kGalleryChoiceMusic)
            g_soundManager.PlayMusic(kGalleryChoiceMusic, 0, 1);
        const int hero = RunHeroGallery(endingsSeen);
        // Any result outside 0-6 leaves the gallery, which also keeps GetGalleryMusic from giving
        // -1 below.
        if (hero < 0 || hero >= kGalleryHeroCount || hero == kNoHero)
            break;
        g_soundManager.PlayMusic(GetGalleryMusic(hero), 0, 1);
        RunSlideShow(hero);
    }
}

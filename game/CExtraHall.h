#pragma once
// The bonus gallery: a title card naming one of ten bonus pictures with its
// artist, paged with the arrows on the card; "view" brings the picture onto
// the whole screen with a transition drawn at random, and a click takes it
// away again.
#include "engine/CSurfaceSprite.h"
#include "game/CEventBackEffect.h"
#include "ui/CPushButton.h"
#include "ui/CSurfaceSpriteView.h"

class CExtraPicture;

class CExtraHall : public CRectView {
public:
    static constexpr int kRowCount = 10;
    static constexpr const char* kArchive = "Extra.tv4";

    enum Key : int { kPreviousKey = 0, kNextKey = 1, kCloseKey = 2, kViewKey = 3, kPictureKey = 4 };

    CExtraHall() = default;
    ~CExtraHall() override;

    // 0 when the card cannot be read.
    int Create();
    void DrawCard();
    int Release();

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;

    int GetRow() const { return m_row; }
    // The picture shown over the whole screen, or null.
    CSurfaceSpriteView* GetPicture() const;

    // Row r of the transitions drawn with GetRandom(11).
    static SBackEffectParams GetTransition(int draw);
    static const char* GetTitle(int row);      // UTF-8
    static const char* GetSecondLine(int row); // UTF-8; null for none
    static const char* GetArtist(int row);     // UTF-8

private:
    void OpenPicture();
    void ClosePicture();
    void ShowButtons(int shown);

    int m_row = 0;
    CSurfaceSprite m_card;
    CSurfaceSprite m_overlay;
    CExtraPicture* m_picture = nullptr;
};

// The whole mode, from the title.
void RunBonusGallery();

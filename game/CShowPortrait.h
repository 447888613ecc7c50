#pragma once
// The photo studio: the portraits of seventy persons in two albums. The
// points earned by endings open a person's profile (1 point) and buy his
// other portraits (their number + 1 points); what was opened and bought is
// kept in the collection file.
#include "engine/CSurfaceSprite.h"
#include "ui/CSurfaceSpriteView.h"

// One row of the portrait table.
struct SPortraitRow {
    int32_t person;         // whose name is shown
    int32_t alternateCount; // other portraits of him
    int32_t firstAlternate; // the first one's number among all others
};

class CShowPortrait : public CSurfaceSpriteView {
public:
    static constexpr int kRowCount = 70;
    static constexpr int kAlternateCount = 14;
    static constexpr int kFirstAlbumEnd = 39; // rows 0-38 the companions, 39-69 the others
    static constexpr int kProfileMessage = 3941;
    static constexpr const char* kArchive = "Portrait.tv4";

    enum Key : int {
        kPreviousKey = 0,
        kNextKey = 1,
        kCloseKey = 2,
        kProfileKey = 3,
        kBuyKey = 4,
        kSwitchKey = 5,
    };

    CShowPortrait() = default;
    ~CShowPortrait() override;

    // The album of rows first .. end - 1.
    int Create(int first, int end);
    void ShowCurrent();
    int Release() override;

    int IsModal() const override { return 1; }
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    // The portrait is shown and hidden with the view.
    void OnShow() override;
    void OnHide() override;

    int GetRow() const { return m_row; }
    int GetAlternate() const { return m_alternate; }
    CSurfaceSprite& GetPortrait() { return m_portrait; }

    static const SPortraitRow& GetRowData(int row);
    // The entry of "Portrait.tv4" that shows a row's portrait (alternate -1)
    // or one of its other portraits.
    static int GetPortraitEntry(int row, int alternate);
    // What opening the profile and buying the other portraits cost.
    static constexpr int kProfileCost = 1;
    static int GetAlternatesCost(int row) { return GetRowData(row).alternateCount + 1; }

private:
    void UnlockProfile();
    void BuyAlternates();
    void NextPicture();

    int m_first = 0;
    int m_last = 0;
    int m_row = 0;
    int m_alternate = -1;
    CSurfaceSprite m_portrait;
};

// The whole mode, from the title: the flags tell which heroes' endings were
// seen.
void RunPhotoStudio(const int* endingsSeen);

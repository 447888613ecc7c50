#pragma once
// The town's facts panel (name, kind, culture, levels, status, the share
// holders in their colours, then the fleet or the town's products) and the
// rule that picks a town's picture of "TownGrp.TV4" for a place.
#include "platform/Types.h"
#include "ui/CSurfaceSpriteView.h"

#include <cstdint>

class CSurfaceBase;
class CTown;

constexpr const char* kTownPictureArchive = "TownGrp.TV4";
// The entries of "TownGrp.TV4" that are not town pictures.
constexpr int kTownFramePicture = 0;
constexpr int kTownBottomBarPicture = 1;
constexpr int kHomePortMarkPicture = 2;
// No picture loaded.
constexpr int kNoTownPicture = 61;
constexpr int kTownPanelWidth = 144;
constexpr int kTownPanelHeight = 480;

// The panel's texts onto a surface 144 wide: with its background picture
// first or over what the surface holds; in fleet mode (the port and the inn)
// the fleet's fatigue and ships in place of the products.
void DrawTownInformation(CSurfaceBase* target, const CTown* town, int withBackground, int fleetMode);
// The marks of the share holders based in the town, at x, with their
// fleet counts.
void DrawHomePortMarks(const CTown* town, CSurfaceBase* target, int x);
// The goods in fashion are shown with their star in the town: the player
// holds a share and the town sells them at grade 1.
int IsFashionShownInTown(const CTown* town);

// A town's own picture, or its culture's.
int GetTownBasePicture(const CTown* town);
// The picture for a place: a city shows its inner picture everywhere but at
// the market, the shipyard and the port.
int GetTownPictureIndex(const CTown* town, int place);
// Loads the picture and draws it onto the target, the rectangles null for
// the whole.
int DrawTownPicture(CSurfaceBase* target, const CTown* town, int place, const RECT* dst, const RECT* src);

// The panel as a pop-up of the sea-area map.
class CTownInformationView : public CSurfaceSpriteView {
public:
    CTownInformationView() = default;
    ~CTownInformationView() override;
    // 144 x 480 at the point, with the background; 0 on failure.
    int Create(const CTown* town, uint32_t layer, POINT topLeft, int key, CView* parent);
    int Release() override;
    int GetTownIndex() const { return m_town; }

private:
    int m_town = 98;
};

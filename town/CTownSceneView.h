#pragma once
// The town map: a clickable picture for each place the town has, the five
// commands of the bottom bar (also F1-F5), and the walker that pans the town
// picture toward a place the pointer rests on.
#include "engine/CVivizad.h"
#include "ui/CPushButton.h"
#include "ui/CStandardGraphicalButton.h"
#include "ui/CSurfaceSpriteView.h"

#include <memory>

class CTownScene;

// Keys of the town map's children: the places 0-11, then the commands.
enum TownMapKey : int {
    kKeyRouteMap = 12,
    kKeyDeck = 13,
    kKeyInformation = 14,
    kKeyCrew = 15,
    kKeySystem = 16,
};
constexpr int kTownPlaceCount = 12;
constexpr int kTownCommandCount = 5;
// The layouts of the place points: most towns, culture 18, culture 17.
constexpr int kTownLayoutCount = 3;
// Where place point `place` lies in a layout.
const RECT& GetPlacePointRect(int layout, int place);
// The layout and the first "mappoint.tv4" entry for a town's culture.
int GetTownLayout(int culture);
int GetPlacePointOffset(int culture);
// The rectangle of command j (0-4).
RECT GetTownCommandRect(int command);

// Waits 38 frames after the pointer came to rest on a place, then scrolls
// the town picture a pixel a frame toward the place's side.
class CTownMoveVivizad : public CVivizad {
public:
    static constexpr int kDelayFrames = 37;
    explicit CTownMoveVivizad(CTownScene* scene) : m_scene(scene) {}
    void Start(int place);
    void Run() override;
    int GetPlace() const { return m_place; }
    int HasStarted() const { return m_started; }
    int HasFinished() const { return m_finished; }

private:
    CTownScene* m_scene;
    int m_place = 13;
    int m_frames = 0;
    int m_started = 0;
    int m_finished = 0;
};

// One place's picture on the map.
class CMapPointView : public CSurfaceSpriteView, public CPushButton {
public:
    // The view at the rectangle, its picture entry place + offset of
    // "mappoint.tv4", keyed; hidden until the map shows it.
    int Create(int place, uint32_t order, const RECT& rect, int key, CView* parent, int pictureOffset);
    int GetPlace() const { return m_place; }
    // The place's name beside the point and the walker started; off: both
    // stopped.
    void OnHover(int on) override;
    int HasHoverFrame() const override { return 0; }

private:
    int m_place = 0;
};

class CTownSceneView : public CView {
public:
    CTownSceneView();
    ~CTownSceneView() override;

    int IsModal() const override { return 1; }
    // The points (for every place; the map shows those the town has), the
    // commands and the walker. 0 when the view cannot be made.
    int Create(int layout, CTownScene* scene, int culture);
    void OnChildTrigger(CView* child, int key, const STriggerState& trigger) override;
    int OnFunctionKey(int functionKey) override;
    int Detach() override;

    // The town's points, the commands and the view shown; all hidden.
    void ShowMap();
    void HideMap();
    // The walk loop: the chosen place 0-11, else 13 with the command's key
    // left in GetResult.
    int RunMap();

    int GetResult() const { return m_result; }
    int IsRunning() const { return m_running; }
    CTownMoveVivizad* GetWalker() const { return m_walker.get(); }
    CMapPointView* GetPoint(int place) { return place >= 0 && place < kTownPlaceCount ? &m_points[place] : nullptr; }
    CStandardGraphicalButton* GetCommand(int j) { return j >= 0 && j < kTownCommandCount ? &m_commands[j] : nullptr; }

private:
    int m_running = 0;
    int m_result = -1;
    int m_built = 0;
    CMapPointView m_points[kTownPlaceCount];
    CStandardGraphicalButton m_commands[kTownCommandCount];
    std::unique_ptr<CTownMoveVivizad> m_walker;
};

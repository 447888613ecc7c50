#pragma once
// The coastal villages at sea: each step of sailing by hand a village not
// yet known is discovered when the lookout sees it, and a known one in
// reach is offered for landing, once until the fleet has left its reach.
// Ashore the landing menu offers what the village has: supplies always,
// lodging where its number is even, repairs where it is a multiple of 3,
// hands where it is a multiple of 5.
class CSailingScene;

class CVillageLanding {
public:
    enum Row : int { kSupply, kLodging, kRepair, kRecruit, kSetSail, kRowCount };

    explicit CVillageLanding(CSailingScene& scene) : m_scene(scene) {}

    // Discovers the villages in sight; the last village in reach (with the
    // entry test), else 25.
    int FindVillageInReach(int entryTest);
    void CheckVillageLanding();
    // The menu until the fleet sets sail (or the game leaves playing).
    void RunLandingMenu(int village);
    // Whether the village offers the row.
    static int HasRow(int village, int row);

private:
    void Supply();
    void Lodge();
    void Repair();
    void Recruit();
    void SetSail();

    CSailingScene& m_scene;
};

#pragma once
// The dock, reached from the port and the shipyard: ships between the fleet
// and the town's dock, the ships' captains, the fleet's order, and the local
// fleets that trade or fight for the player's force.
class CTownScene;

// Whether the person refuses to command a ship or a fleet: the person says
// why, and the choice is void.
int RefusesCommand(int person);
// The captain candidates: the protagonist first, then the force's persons
// of leadership 80 or more who command no fleet; for a local fleet
// leadership 150 and never the protagonist. Their count (room for 244).
int ListCommandCandidates(int* out, int localFleet);
// The player's local fleets lying in the current town; their count.
int ListTownLocalFleets(int* out);
// What disbanding gives back: the deposit corrected by this month's account.
int GetLocalFleetRefund(int fleet);
// The protagonist takes command of the ship: it leads the fleet, the
// others follow in their order, the posts are seated again by their kinds.
void MakeFlagship(int ship);

class CMpDock {
public:
    virtual ~CMpDock() = default;
    void Run(CTownScene* scene);

private:
    // The exchange or the formation screen; when the flagship changed, the
    // flagship's persons are seated again by their cabins' kinds.
    void RearrangeFleet(int (*screen)());
    void AppointCaptains();
    void CreateLocalFleet();
    // The chosen dock ships under the commander as a new local fleet, its
    // first orders given, the deposit paid.
    void FormLocalFleet(int person, const int* ships);
    void RecomposeLocalFleet();
    void DisbandLocalFleet();

    CTownScene* m_scene = nullptr;
};

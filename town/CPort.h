#pragma once
// The port, where the player leaves the town: water and food offered first,
// then set sail, the dock, the cargo, or back to the town map.
class CFleet;
class CTown;
class CTownScene;

enum PortResult : int { kPortPutToSea = 0, kPortAutomaticMove = 1, kPortStay = 2 };

// What a unit of water and of food costs in the town.
int GetWaterPrice(const CTown* town);
int GetFoodPrice(const CTown* town);
// Water w and food f spread over the fleet's supply stores by their number
// in each ship; the remainders fill the first stores with room.
void DistributeProvisions(CFleet* fleet, int water, int food);

class CPort {
public:
    virtual ~CPort() = default;
    // 0 put to sea, 1 the automatic move, 2 stay in the town.
    int Run(CTownScene* scene);

private:
    // One offer of water and food; 0 when the player asked to change the
    // ratio and the offer is made again.
    int OfferSupplies();
    int AskSupplyRatio();
    // The check before leaving and the set-sail menu: a PortResult.
    int CheckDeparture();

    CTownScene* m_scene = nullptr;
};

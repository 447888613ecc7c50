#pragma once
#include <cstdint>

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

// What the port offers of water and food: nothing, the full top-up at a
// cost (asking first when a store holds more than its share, which is
// dropped), or what the gold buys.
struct SSupplyPlan {
    enum Kind : int { kNothing, kFull, kPartial };
    int kind = kNothing;
    int cost = 0;       // the full top-up's cost, or what the partial purchase pays
    int water = 0;      // the stores afterwards
    int food = 0;
    int surplus = 0;    // 0 none, 951 too much food, 957 too much water
};
SSupplyPlan PlanSupplies(int capacity, int ratio, int water, int food, int waterPrice, int foodPrice, int64_t gold);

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

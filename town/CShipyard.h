#pragma once
// The shipyard: new ships of the types the town builds, copies of the
// player's ships to order, selling, repairing, remodelling, and the dock.
class CShip;
class CTown;
class CTownScene;

// A new standard ship or a copy to order: twice the ship's price, by the
// town's state.
int GetNewShipPrice(const CTown* town, int ship);
// What the shipyard pays for a ship: its price, more in a boom, less in a
// recession.
int GetShipSalePrice(const CTown* town, int ship);
// Ten gold for each point of durability the ship lacks.
int GetRepairCost(const CShip* ship);
// The days an order takes beyond its type's standard: other sails, extra
// fittings, changed cabins and another gun.
int CountExtraBuildingDays(const CShip* ship);
// The player's ships at the town: the fleet's (the flagship only when
// asked), then those moored here; their count (room for 100).
int ListPlayerShipsHere(int* out, int withFlagship);
// The shipwright on the flagship (a person of level above 24) takes a
// fifth of his level in percent off; he speaks, the keeper names the rate.
// The shipwright's person or 244 goes to `shipwright`.
int ApplyShipwrightDiscount(int price, int* shipwright);
void GiveShipwrightExperience(int shipwright);
// A bought or ordered ship: joins the fleet's first free place, or stays
// in the dock with five ships in the fleet (1 when it joined).
int PlaceNewShip(CShip* ship);
// A ship sold: out of the fleet, its cargo to the arrangement screen, the
// record freed, its water, food and crew handed to the fleet and the
// ships moored here. The shipyard sells only ships without cargo until
// that screen exists.
void DisposeOfSoldShip(int ship);

class CShipyard {
public:
    virtual ~CShipyard() = default;
    void Run(CTownScene* scene);

private:
    void OfferRepair();
    void Buy();
    void BuyStandardShip();
    void OrderShip();
    // A purchase completed from the source ship; the new record named.
    void CompletePurchase(CShip* ship, int source);
    void Sell();
    void Repair();
    void Remodel();

    CTownScene* m_scene = nullptr;
    int m_tab = 1;
};

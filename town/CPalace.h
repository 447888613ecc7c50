#pragma once
// The royal palace and the governor's office: a trade contract for a first
// share in the town, military investment, letters presented for a larger
// share, items lent to the town for a monthly rent and taken back, and the
// goods in fashion given as a gift. It stays open to a player who attacked
// the town: an investment may make the town forget.
#include <cstdint>

class CTownScene;

// The gold one share point costs in a contract: a quarter of the town's
// armament and development, at least 1.
int GetContractUnit(int armament, int development);
// The military investment's unit: the town's, four fifths of it for the
// first protagonist, at least 1.
int GetMilitaryUnit(int townUnit, int hero);
// Why the town refuses a contract (message 1352-1354), 0 when it accepts:
// the holders' count and the sum of their shares.
int GetContractRefusal(int holders, int shares);
// The row "선물한다" is shown.
int CanGiveGift();

class CPalace {
public:
    virtual ~CPalace() = default;

    // The place of the scene (6 or 7; the palace without one).
    void Visit(CTownScene* scene);
    // The row chosen (0-7), -1 when cancelled.
    int RunMenu();
    void Contract();
    void MilitaryInvestment();
    // `letter` 0 introduction, 1 recommendation.
    void PresentLetter(int letter);
    void LendItems();
    void TakeBackItems();
    void GiveGift();

private:
    void PassDay();

    CTownScene* m_scene = nullptr;
    int m_place = 6;
};

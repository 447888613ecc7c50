#pragma once
// The bar (place 4): a drink with the keeper's rumours and the town's
// resident who keeps a special item, treating the house for the barmaid's
// news, sailors hired day by day and stratagems planned against other
// forces. A guest of standing (a large share in the region and a developed
// town) is greeted and served in the finer form of each pair of lines.
class CTownScene;
class CTown;

class CBar {
public:
    // 1 for a guest of standing: share in the region and development both
    // at least 3000.
    static int IsDistinguished(const CTown* town);
    // Whether the stratagem row is offered today.
    static int OffersStratagem(const CTown* town);
    // The price of a drink, of treating the house and of a day's recruiting.
    static int GetDrinkPrice(int distinguished) { return distinguished ? 10 : 5; }
    static int GetTreatCost(const CTown* town);
    static int GetRecruitCost(const CTown* town);
    // Sailors a day brings: `m` and `extra` are the day's two draws (0-4).
    static int GetHired(int cost, int treated, int m, int extra);

    void Run(CTownScene* scene);

    void Drink();
    void Treat();
    void Recruit();
    void Stratagem();

    int IsTreated() const { return m_treated; }

private:
    void TalkToResident();
    // The rumour cycle: 1 when a rumour was told.
    int TellRumour(int acquaintance);
    int TellRumourOfKind(int kind);
    void TellBarmaidNews();
    void CheckRequest();

    CTownScene* m_scene = nullptr;
    int m_treated = 0;
    int m_marker = 5;
    int m_distinguished = 0;
};

// The words of a distance in map units: "조금", "쭉", "계속".
const char* GetDistanceWord(int distance);

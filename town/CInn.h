#pragma once
// The inn (place 8): nights at one gold that heal the player's people, rest
// the fleet and pass the days; a longer stay the cancel button breaks off;
// news from the region when a staff officer is aboard; the item rumour once
// a stay in the town.
class CTownScene;

enum InnStay : int { kInnOneNight = 0, kInnLongStay = 1 };

class CInn {
public:
    virtual ~CInn() = default;

    // `rumourFlag`: the town scene's, 1 once the item rumour was told.
    void Run(CTownScene* scene, int* rumourFlag);

    // One night under the rule of the stay: healing, the fleet's rest, the
    // gold, the day and the news.
    void StayNight(int stay);
    // The news of a night; 1 when any was told.
    int TellNews();

private:
    void RunOneNight();
    // 1 when the visit ends.
    int RunLongStay();

    CTownScene* m_scene = nullptr;
};

// The month of a battle rumour as the keeper names it, from the current
// month (both 0-11).
const char* GetRumourMonthText(int month, int current);
class CPerson;
// A person's night at the inn: life, health and mood under the stay's rule.
void RestPerson(CPerson* person, int stay);

#pragma once
// The lookout's search of the sea around the fleet: an item lying within
// sight is found (a hero token shows its sea area's title), or near a coast
// an adventure ashore or a supply of provisions, or nothing but tired men.
class CSeaLifeScene;

class COceanSearch {
public:
    // The whole search command, from the lookout's question on.
    static void Search(CSeaLifeScene& scene);

    // The parts of the search, in the order it tries them; each 1 when it
    // found something (and did its part).
    static int FindItem(CSeaLifeScene& scene, int radius);
    // Near a coast only.
    static int SearchCoast(CSeaLifeScene& scene);
    // The adventure 0-8 (A-I) ashore.
    static void RunAdventure(CSeaLifeScene& scene, int adventure);
    // The provision roll of the zone; 1 when the stores were filled.
    static int FindProvisions(CSeaLifeScene& scene, int zone);

    // The fleet's fatigue by d, said (nothing for 0).
    static void ChangeSearchFatigue(int d);
    // The flagship loses up to n hands, never its last.
    static void LoseSearchCrew(int n);
};

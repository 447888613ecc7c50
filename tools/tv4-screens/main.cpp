// tv4-screens: the person, ship and item screens over the sample world, as
// a new game of a protagonist sets it up. A menu opens the protagonist's
// person screen (in equip mode), the list of his officers, the person
// picker, the ship list of his fleet, the fleet's ship picker, the items
// he holds (the item picker, then the item's pop-up with its buttons: he
// is handed a few items to hold), the officers' posts on the flagship's
// deck, the deck plan of a ship of his fleet in its look, remodel or rat
// hunt form, the victory celebration, the boarding melee in both its forms
// and the commander duel; each choice is printed (names in
// UTF-8). It is worked with the mouse and the
// keys in the window, or headless by an input script (TV4_INPUT_SCRIPT);
// every frame can be captured.
#include "engine/Cp949.h"
#include "engine/CDisplayManager.h"
#include "engine/Random.h"
#include "game/CGameScreens.h"
#include "game/CSoundManager.h"
#include "game/GameAnswers.h"
#include "game/CTv4Game.h"
#include "game/HeldItems.h"
#include "platform/text/Cp949.h"
#include "screens/CDeckCharaAnime.h"
#include "screens/CDeckPersonnelView.h"
#include "screens/CDeckShipView.h"
#include "screens/CItemInformationView.h"
#include "screens/CPersonInformationView.h"
#include "screens/CScreenServices.h"
#include "screens/CSelectItemView.h"
#include "screens/CSelectPersonView.h"
#include "screens/CSelectShipView.h"
#include "sea/CCombatCrew.h"
#include "sea/CCombatSingle.h"
#include "sea/SeaAnswers.h"
#include "tools/showcase/Showcase.h"
#include "tools/showcase/ShowcaseViews.h"
#include "tools/worlddata/BuiltInWorldData.h"
#include "ui/CMenuBaseView.h"
#include "ui/CScreenEffect.h"
#include "ui/CViewManager.h"
#include "ui/GameState.h"
#include "world/CFixedDataSource.h"
#include "world/CShipElement.h"
#include "world/CWorld.h"
#include "world/Hero.h"
#include "world/WorldAnswers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tv4-screens [--data DIR] [--hero N] [--headless] [--frames N] [--capture DIR] [--fullscreen]\n"
                 "The person, ship and item screens over a new game of protagonist N (0-6, 0 by\n"
                 "default). The direction keys move, Return or Space choose, Escape or the right\n"
                 "mouse button cancel; the mouse clicks and hovers.\n"
                 "--data DIR     the sample data set (tv4data sample DIR; default: the program's folder)\n"
                 "--frames N     stop after N frames (headless: 900 by default)\n"
                 "--capture DIR  write every frame shown as DIR/frame0000.png, frame0001.png, ...\n");
    return 2;
}

constexpr uint32_t kLayer = 401;
constexpr int kWholeSide = kListHeroInCabin | kListHeroWithoutCabin | kListCabinPersons | kListForceMembers |
                           kListShipCaptains;

std::string Utf8(const char* cp949) { return plat::Cp949ToUtf8(cp949 ? cp949 : ""); }

const char* PersonName(int person)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    return p ? p->GetName() : "";
}

int ListSide(int* persons) { return GetFleetElement()->GetPlayerFleetData()->ListPersonIndexes(kWholeSide, persons); }

// A new game leaves the player's hands empty: for the item screens to show
// something he is handed the remedies against the sea's incidents and the
// first items of the kinds a person or a ship can wear, and a token map.
void GiveSampleItems()
{
    struct SGift {
        int kind;
        int count;
    };
    const SGift gifts[] = {{kItemWeapon, 2}, {kItemArmour, 1}, {kItemEquipment, 4}, {kItemFigurehead, 2},
                           {kItemTokenMap, 1}};
    for (const SGift& g : gifts) {
        int given = 0;
        for (int i = 0; i < kItemCount && given < g.count; ++i) {
            CItem* item = GetItemElement()->GetItem(i);
            if (item->GetKind() == g.kind && item->GetOwner().kind != SItemOwner::kPlayer &&
                item->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0))
                ++given;
        }
    }
    for (int remedy = 20; remedy <= 23; ++remedy)
        GetItemElement()->GetItem(remedy)->SetOwner(SItemOwner(SItemOwner::kPlayer), CItem::kAnySlot, 0);
}

void ShowItems()
{
    int items[kItemCount];
    int count = CollectHeldItems(items, nullptr, nullptr, kAllHeldItems);
    if (count == 0) {
        std::printf("no items\n");
        return;
    }
    SortItems(items, count);
    int tab = 7;
    int chosen = SelectItem(items, count, &tab, 0, kLayer);
    if (chosen == kEmptyEquipmentSlot) {
        std::printf("items closed, tab %d\n", tab);
        return;
    }
    int first = 0;
    while (first < count && items[first] != chosen)
        ++first;
    int shown = BrowseItems(items, count, first, nullptr, kLayer);
    std::printf("item %d %s, shown last %d\n", chosen, Utf8(GetItemElement()->GetItem(chosen)->GetName()).c_str(),
                shown);
}

// Who holds each of the flagship's cabins, as "cabin:person" pairs.
void PrintPosts()
{
    const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    std::printf("posts");
    for (int c = 0; c < kFlagshipCabins; ++c)
        if (int person = data->GetCabinPerson(c); person != kNoPerson)
            std::printf(" %d:%d", c, person);
    std::printf("\n");
}

// A deck plan standing alone, in one of the modes its owners use; what is
// pressed on it is printed, Escape closes it.
class CDeckShowcase : public CView {
public:
    int IsModal() const override { return 1; }
    void OnChildTrigger(CView*, int key, const STriggerState&) override { std::printf("deck key %d\n", key); }
    int OnCancel() override
    {
        WaitForInputRelease();
        EndModal(0);
        return 1;
    }
};

void ShowDeck()
{
    const int ship = SelectFleetShip(0, 0);
    if (ship == kNoShip) {
        std::printf("no ship chosen\n");
        return;
    }
    const char* const modes[] = {Cp949("보기"), Cp949("개조"), Cp949("쥐잡기"), Cp949("취소")};
    static const int kModes[] = {kDeckLook, kDeckRemodel, kDeckRatHunt};
    const int mode = RunStringMenu(modes, 4);
    if (mode < 0 || mode > 2)
        return;
    g_displayManager.PushScreen(nullptr);
    {
        CDeckShowcase owner;
        owner.CView::Create(-1, nullptr);
        CDeckShipView deck;
        if (deck.Create(GetShipElement()->GetShip(ship), kModes[mode], 1, &owner)) {
            deck.Show();
            owner.Show();
            owner.RunModal(0);
            owner.Hide();
        }
        deck.Release();
    }
    g_displayManager.PopScreen();
    std::printf("deck of ship %d closed\n", ship);
}

// The boarding melee against a pirate captain: officers of the sample
// world are posted in the flagship's fighting cabins first.
constexpr int kEnemyCaptain = 39;
constexpr int kShowcaseOfficers[] = {60, 61, 62, 63, 64, 65};

// The fights go on only while a game is being played.
class CPlaying {
public:
    CPlaying() : m_state(g_gameState) { g_gameState = kGamePlaying; }
    ~CPlaying()
    {
        if (g_gameState == kGamePlaying)
            g_gameState = m_state;
    }

private:
    int m_state;
};

void ShowMelee(int boxForm)
{
    CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    int cabin = 4;
    for (int person : kShowcaseOfficers)
        data->SetCabinPerson(cabin++, person);
    CPlaying playing;
    SMeleeResult result;
    if (boxForm)
        RunCrewMeleeBox(result, kEnemyCaptain);
    else
        RunCrewMeleeDeck(result, kEnemyCaptain);
    std::printf("melee %s: %d won, %d lost, officer %d\n", boxForm ? "box" : "deck", result.wins, result.losses,
                result.officer);
}

// The protagonist against the same captain, as the boarding's duel.
void ShowDuel()
{
    CPlaying playing;
    const int standing = RunDuel(GetHero(), kEnemyCaptain);
    const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
    const CPerson* captain = GetPersonElement()->GetPerson(kEnemyCaptain);
    std::printf("duel: %s, life %d against %d\n", standing ? "standing" : "fallen", hero->GetLifePoints(),
                captain->GetLifePoints());
}

void Demonstrate()
{
    const char* const rows[] = {Cp949("인물 정보"), Cp949("항해사"),    Cp949("인물 고르기"), Cp949("배 정보"),
                                Cp949("배 고르기"), Cp949("소지 아이템"), Cp949("선실 배치"),
                                Cp949("갑판 보기"), Cp949("전승 축하"), Cp949("백병전 (구획)"),
                                Cp949("백병전 (갑판)"), Cp949("일기토"),   Cp949("끝내기")};
    constexpr int kCount = int(sizeof rows / sizeof rows[0]);
    while (g_gameState != kGameQuit) {
        int persons[kPlayerSideListMax];
        int choice = RunStringMenu(rows, kCount);
        switch (choice) {
        case 0: {
            ShowPersonInformation(GetHero(), 1, kLayer);
            const CPerson* hero = GetPersonElement()->GetPerson(GetHero());
            std::printf("person screen closed, wearing");
            for (int s = 0; s < kEquipmentSlots; ++s)
                std::printf(" %d", hero->GetEquipment(s));
            std::printf("\n");
            break;
        }
        case 1:
            BrowsePersons(persons, ListSide(persons), 0, 1, kLayer);
            std::printf("officers closed\n");
            break;
        case 2: {
            int person = SelectPerson(persons, ListSide(persons), 0, 0, kLayer);
            if (person == kNoPerson)
                std::printf("no person chosen\n");
            else
                std::printf("person %d %s\n", person, Utf8(PersonName(person)).c_str());
            break;
        }
        case 3: {
            int ships[kFleetShipPlaces];
            SSelectShipParams params;
            params.ships = ships;
            params.count = GetFleetElement()->GetFleet(GetHero())->ListShipIndexes(ships, 0, 0);
            BrowseShips(params);
            std::printf("ships closed, tab %d\n", params.tab);
            break;
        }
        case 4: {
            int ship = SelectFleetShip(0, 0);
            if (ship == kNoShip)
                std::printf("no ship chosen\n");
            else
                std::printf("ship %d %s\n", ship, Utf8(GetShipElement()->GetShip(ship)->GetName()).c_str());
            break;
        }
        case 5:
            ShowItems();
            break;
        case 6:
            RunDeckPersonnel();
            PrintPosts();
            break;
        case 7:
            ShowDeck();
            break;
        case 8:
            ShowDeckCelebration();
            std::printf("celebrated\n");
            break;
        case 9:
        case 10:
            ShowMelee(choice == 9);
            break;
        case 11:
            ShowDuel();
            break;
        default:
            if (choice == kCount - 1)
                std::printf("quit\n");
            return;
        }
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ShowcaseOptions options;
    options.frames = 0;
    int hero = 0;
    for (int i = 1; i < argc; ++i) {
        int taken = ParseShowcaseOption(argc, argv, &i, &options);
        if (taken < 0)
            return Usage();
        if (taken)
            continue;
        if (std::strcmp(argv[i], "--hero") == 0 && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (*end || n < 0 || n > 6)
                return Usage();
            hero = int(n);
            continue;
        }
        return Usage();
    }
    if (options.headless && options.frames == 0)
        options.frames = 900;
    if (!StartShowcase("tv4-screens", options))
        return 1;
    if (!HasSamplePictures("tv4-screens", {"infobox.tv4", "infobox2.tv4"})) {
        StopShowcase();
        return 1;
    }
    // The game's answers: the world's, the game's own (its sound preferences
    // on, at their loudest, as on a first run), the screens' and the sea's.
    InstallWorldAnswers();
    InstallGameAnswers();
    InstallScreenAnswers();
    InstallSeaAnswers();
    // The same world every run, so that a script sees the same screens.
    SeedRandom(1);
    SetFixedDataOpener(worlddata::OpenBuiltInWorldData);
    if (!g_game.StartNewGame(SGameSeed{hero, 0})) {
        std::fprintf(stderr, "tv4-screens: the world of protagonist %d could not be set up\n", hero);
        StopShowcase();
        return 1;
    }
    GiveSampleItems();
    if (g_soundManager.Initialize("TV4FV") == CSoundManager::kReady)
        ApplySoundVolume();
    g_screenEffect.Load();
    {
        ShowcaseViews views(options.frames, Cp949("사람과 배: 인물, 배, 아이템"), POINT{32, 440});
        Demonstrate();
    }
    g_screenEffect.Release();
    g_soundManager.Terminate();
    StopShowcase();
    return 0;
}

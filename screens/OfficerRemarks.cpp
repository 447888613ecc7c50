/*
 * Picks the message number for what a crew member says, from the remark mode, his state and his
 * place aboard. GetOfficerRemarkNumber goes down a fixed ladder: the work line for one mode, the
 * restless line for another, then health, then mood, then post or rest. Most numbers are the first
 * of a block plus an offset, so the code depends on the order of the message catalogue. The
 * helpers give -1 for no line, which GetOfficerRemark turns into null.
 */
#include "screens/OfficerRemarks.h"

#include "game/CSceneManager.h"
#include "ui/MessageCatalogue.h"
#include "ui/MessageFunctions.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CPersonElement.h"
#include "world/SCabinKind.h"
#include "world/tables/PersonTables.h"

namespace {

constexpr int kCook = 27;                 // speaks alone, from his own lines
constexpr int kKeeperOfTheFlute = 30;     // has other words while the player holds item 20
constexpr int kFluteItem = 20;
constexpr int kLastPersonWithWorkRemark = 38;
constexpr int kWorkRemark = 2902;         // + person; 2941 the flute holder's
constexpr int kWorkRemarkInBattle = 2942; // + person; 2981 the flute holder's
constexpr int kFluteOffset = 39;
constexpr int kCookInGalley = 1597;       // 1598 in battle
constexpr int kGalley = 15;
constexpr int kPrivateRoom = 12;
constexpr int kRecreationRoom = 16;

// The lines of the health and mood states: the first of the nine officers'
// lines, the first of the seven protagonists' and the cook's one.
struct SStateLines {
    int officers;
    int heroes;
    int cook;
};
// Each state takes 17 numbers in a row: 1599-1607 for the officers, 1608-1614 for the
// protagonists, 1615 for the cook, and the next state begins at 1616.
constexpr SStateLines kTiredLines{1599, 1608, 1615};
constexpr SStateLines kWoundedLines{1616, 1625, 1632};
constexpr SStateLines kIllLines{1633, 1642, 1649};
constexpr SStateLines kDyingLines{1650, 1659, 1666};
constexpr SStateLines kElatedLines{1667, 1676, 1683};
constexpr SStateLines kIrritatedLines{1684, 1693, 1700};
constexpr SStateLines kConfusedLines{1701, 1710, 1717};

const SStateLines* HealthLines(int health)
{
    switch (health) {
    case kTired:
        return &kTiredLines;
    case kLightlyWounded:
    case kSeriouslyWounded:
        return &kWoundedLines;
    case kIll:
        return &kIllLines;
    case kDying:
        return &kDyingLines;
    default:
        return nullptr; // dead, or no state the table knows
    }
}

const SStateLines* MoodLines(int mood)
{
    switch (mood) {
    case kMoodElated:
        return &kElatedLines;
    case kMoodIrritated:
        return &kIrritatedLines;
    case kMoodConfused:
        return &kConfusedLines;
    default:
        return nullptr;
    }
}

struct SRestless {
    int person;
    int message;
};
constexpr SRestless kRestless[] = {{18, 1718}, {17, 1719}, {25, 1720}, {14, 1721},
                                   {23, 1722}, {9, 1723},  {37, 1724}, {34, 1725}};

// The post lines: seven a post for the protagonists (posts 0-15; post 10
// lacks protagonist 5's line, so the posts after it start one earlier) and
// nine a post for everyone else (posts 1-15).
constexpr int kHeroPostLines = 2982;
constexpr int kHeroPostLinesInBattle = 3228;
constexpr int kOfficerPostLines = 3093;
constexpr int kOfficerPostLinesInBattle = 3339;
constexpr int kPostWithoutLine = 10;
constexpr int kHeroWithoutLine = 5;

bool IsInBattle() { return GetCurrentSceneDesc().IsBattle(); }

int HeroPostRemark(int person, int post, bool battle)
{
    ProtagonistTable table;
    // Post 10 starts at 2982 + 70 = 3052 and fills six numbers, 3052-3057, with protagonist 5
    // skipped. Post 11 therefore starts at 2982 + 77 - 1 = 3058. Advancing n just for the filled
    // places keeps protagonist 6 on 3057.
    int first = (battle ? kHeroPostLinesInBattle : kHeroPostLines) + 7 * post - (post > kPostWithoutLine ? 1 : 0);
    for (int i = 0, n = first; i < kProtagonistCount; ++i) {
        if (post == kPostWithoutLine && i == kHeroWithoutLine)
            table[i] = -1;
        else
            table[i] = n++;
    }
    return PickMessageByProtagonist(table, person);
}

int OfficerPostRemark(const CPerson& person, int post, bool battle)
{
    // Post 0 has no officer lines: the formula would give 3093 - 9 = 3084, which belongs to the
    // protagonists' block. Post 3 gives 3093 + 18 = 3111, plus the speaker kind.
    if (post < 1 || post > kLastPost)
        return -1;
    SpeakerKindTable table;
    int first = (battle ? kOfficerPostLinesInBattle : kOfficerPostLines) + kSpeakerKindCount * (post - 1);
    for (int i = 0; i < kSpeakerKindCount; ++i)
        table[i] = first + i;
    return PickMessageBySpeakerKind(&person, table);
}

int StateRemark(const SStateLines& lines, const CPerson& person)
{
    const int p = person.GetIndex();
    // The cook is tested first because he has a single line per state, outside both tables.
    if (p == kCook)
        return lines.cook;
    if (GetPersonCategory(p) == 0) {
        ProtagonistTable table;
        for (int i = 0; i < kProtagonistCount; ++i)
            table[i] = lines.heroes + i;
        return PickMessageByProtagonist(table, p);
    }
    SpeakerKindTable table;
    for (int i = 0; i < kSpeakerKindCount; ++i)
        table[i] = lines.officers + i;
    return PickMessageBySpeakerKind(&person, table);
}

// What a person says of his work; only persons 0-38 have such a line (the
// numbers after theirs belong to the next table).
int WorkRemark(int person, bool battle)
{
    if (person < 0 || person > kLastPersonWithWorkRemark)
        return -1;
    const int base = battle ? kWorkRemarkInBattle : kWorkRemark;
    // Person 30 normally gets 2902 + 30 = 2932, and with the item held 2902 + 39 = 2941; in battle
    // the same offsets count from 2942.
    if (person == kKeeperOfTheFlute && GetItemElement()->GetItem(kFluteItem)->IsHeldByPlayer())
        return base + kFluteOffset;
    return base + person;
}

int PostRemark(const CPerson& person, bool battle)
{
    const CPlayerFleetData* data = GetFleetElement()->GetPlayerFleetData();
    const int p = person.GetIndex();
    const int post = data->GetPostOfPerson(p);
    const int kind = data->GetCabinKindOfPerson(p);
    // A person without a post speaks of work just while he is in one of these two kinds; anywhere
    // else he has no line.
    const bool resting = kind == kPrivateRoom || kind == kRecreationRoom;
    if (GetPersonCategory(p) == 0) {
        if (post != kNoPost)
            return HeroPostRemark(p, post, battle);
        return resting ? WorkRemark(p, battle) : -1;
    }
    if (post != kNoPost) {
        // At other posts the cook gets an officer's line by his speaker kind.
        if (p == kCook && kind == kGalley)
            return kCookInGalley + (battle ? 1 : 0);
        return OfficerPostRemark(person, post, battle);
    }
    return resting ? WorkRemark(p, battle) : -1;
}

} // namespace

int GetRestlessRemark(int person)
{
    for (const SRestless& r : kRestless)
        if (r.person == person)
            return r.message;
    return -1;
}

int GetOfficerRemarkNumber(int person, int remarkMode)
{
    const CPerson* p = GetPersonElement()->GetPerson(person);
    if (!p)
        return -1;
    const bool battle = IsInBattle();
    // This mode skips health and mood, so even a sick person gives his work line.
    if (remarkMode == kRemarkRestlessShown)
        return WorkRemark(person, battle);
    // A person without a restless line goes on down the usual ladder.
    if (remarkMode == kRemarkAfterRestless) {
        if (int restless = GetRestlessRemark(person); restless >= 0)
            return restless;
    }
    // Poor health outranks mood. A state without lines, such as death, ends in -1 here and does
    // not fall through to mood or post.
    if (p->GetHealth() != kHealthy) {
        const SStateLines* lines = HealthLines(p->GetHealth());
        return lines ? StateRemark(*lines, *p) : -1;
    }
    if (const SStateLines* lines = MoodLines(p->GetMood()))
        return StateRemark(*lines, *p);
    return PostRemark(*p, battle);
}

const char* GetOfficerRemark(int person, int remarkMode)
{
    int message = GetOfficerRemarkNumber(person, remarkMode);
    return message >= 0 ? GetMessageText(message) : nullptr;
}

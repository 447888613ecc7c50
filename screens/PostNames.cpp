#include "screens/PostNames.h"

#include "engine/Cp949.h"

namespace {

constexpr int kPostCount = 16;
// By CrewPost: captain, first mate, staff officer, accountant, surveyor,
// sail master, helmsman, lookout, boarding leader, gunner, missionary,
// doctor, cook, shipwright, keeper of the animals, deckhand.
constexpr const char* kPostNames[kPostCount] = {
    "함장",   "부관",   "참모",   "회계사", "측량사", "조범수",     "조타수", "파수꾼",
    "돌격대장", "포격수", "선교사", "의사",   "요리사", "선박수리공", "사육사", "갑판요원",
};

} // namespace

const char* GetPostName(int post)
{
    return post >= 0 && post < kPostCount ? Cp949(kPostNames[post]) : nullptr;
}

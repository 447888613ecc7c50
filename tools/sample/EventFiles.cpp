// The seven event files "ev0.tv4" ... "ev6.tv4" of the sample set: for each
// hero the first steps of the story in the home port. Entering the town map
// the first time runs the prologue; the bar then offers the first lead; the
// first departure brings the first mate's word; once the lead is taken up,
// an arrival in some port brings a rumour (one time in four).
#include "tools/datakit/EventFileCompiler.h"
#include "tools/sample/SampleContext.h"

#include <string>

namespace sample {

bool WriteEventFiles(SampleContext& ctx);

namespace {

struct SHeroStory {
    const char* town;     // the home port's number
    const char* townName; // and its name
    const char* prologue; // the hero's first words
    const char* lead;     // what the barkeeper knows
    const char* rumour;   // what the other ports say
};

const SHeroStory kStories[7] = {
    {"11", "리스본", "드디어 내 배를 갖게 되었다．아버지가 못다 한 항해를 이제 내가 이어 간다．",
     "남쪽 바다 끝에 향료가 넘치는 항구가 있다는 이야기를 들어 봤나？ 아프리카 해안을 따라 내려가 보게．",
     "포르투갈 젊은 선장이 남쪽 항로를 찾는다는 소문이 벌써 돌고 있더군．"},
    {"7", "스톡홀름", "국왕께서 내리신 사략 면허장이다．발트해의 적선은 모두 내 사냥감이다．",
     "뤼베크 상선단이 곧 큰 짐을 싣고 나간다더군．호위도 변변치 않다는 소문일세．",
     "북쪽 바다에 새 사략선이 나타났다고 상인들이 벌벌 떨고 있소．"},
    {"2", "암스테르담", "가문의 이름을 걸고 바다로 나간다．상관을 다시 일으켜 세우고 말겠어．",
     "헤이든 가의 옛 거래처가 아직 리스본에 남아 있다고 들었소．찾아가 보시오．",
     "헤이든 가의 아가씨가 직접 배를 몬다니，세상 참 많이 변했군．"},
    {"57", "한양", "조정의 명을 받들어 바다를 지킨다．이 나라의 뱃길은 내가 연다．",
     "남쪽 섬 근처에 왜구의 배가 자주 출몰한다 하옵니다．수군의 힘을 보여 주십시오．",
     "조선 수군의 배가 먼 바다까지 나온다는 말이 들리더이다．"},
    {"60", "나하", "바다는 누구의 것도 아니다．내 칼과 내 배만 있으면 충분하다．",
     "명나라 상선이 비단을 가득 싣고 이 근처를 지난다더군．놓치기 아까운 먹잇감이지．",
     "무라카미라는 해적이 다시 바다에 나왔다고 선원들이 수군거린다．"},
    {"41", "호르무즈", "아버지의 상단을 물려받았다．이 바다에서 가장 큰 상인이 되어 보이겠다．",
     "인도 서해안의 후추 값이 올해 유난히 싸다고 하오．지금이 사들일 때요．",
     "호르무즈의 젊은 상인이 큰 거래를 노린다는 이야기를 들었소．"},
    {"67", "포르투벨류", "빼앗긴 땅과 사람들을 되찾겠다．바다가 우리의 길이 되어 줄 것이다．",
     "침략자들의 보물선이 곧 이 항구를 떠난다는구려．그 뒤를 밟아 보시오．",
     "원주민 족장이 배를 이끌고 나섰다고 식민지 관리들이 걱정하고 있소．"},
};

std::string StorySource(int hero)
{
    const SHeroStory& s = kStories[hero];
    const std::string h = std::to_string(hero);
    std::string src;
    src += "# Hero " + h + ": the first steps in " + s.townName + ".\n";
    src += "stamp 256\n\n";
    // Numbered by kind: arrive 0, townmap 1, leave 2, facility 3. Flag 0:
    // the prologue was seen; flag 1: the lead was taken up.
    src += "trigger arrive @rumour\n"
           "  high 4\n"
           "  place 255 town\n"
           "  allof 1\n"
           "  require lt 0\n"
           "  once\n\n";
    src += "trigger townmap @prologue\n"
           "  high 1\n"
           "  place " + std::string(s.town) + " town\n"
           "  once\n\n";
    src += "trigger leave @departure\n"
           "  high 3\n"
           "  place " + std::string(s.town) + " town\n"
           "  after @prologue\n"
           "  once\n\n";
    src += "trigger facility @lead\n"
           "  high 2\n"
           "  place " + std::string(s.town) + " town\n"
           "  facility 4\n"
           "  allof 0\n"
           "  noneof 1\n\n";
    src += "exec 1 script 0\n"
           "exec 2 script 1\n"
           "exec 3 script 2\n"
           "exec 4 script 3\n\n";
    src += "message 0 person " + h + " 0 \"" + s.prologue + "\"\n";
    src += "message 1 caption 0 0 \"" + std::string(s.townName) + "의 항구에 아침 안개가 걷히고 있다．\"\n";
    src += "message 2 post 1 1 \"선장님，출항 준비가 끝났습니다．바람도 좋습니다．\"\n\n";
    // One in four arrivals hears the rumour.
    src += "condition 0 250\n";
    src += "update 0 set 0\n"
           "update 1 set 1\n\n";
    src += "script 0\n"
           "  fadeout black 1\n"
           "  background town " + std::string(s.town) + " 13\n"
           "  fadein black 1\n"
           "  msg 1\n"
           "  msg 0\n"
           "  apply 0\n"
           "  end\n\n";
    src += "script 1\n"
           "  say caption 0 0 \"술집 주인이 목소리를 낮춘다．\"\n"
           "  say box 0 0 \"" + std::string(s.lead) + "\"\n"
           "  choose \"자세히 들려주게．\" \"지금은 됐네．\"\n"
           "  jump1 later\n"
           "  say person " + h + " 0 \"좋은 이야기로군．한번 알아보지．\"\n"
           "  apply 1\n"
           "  end\n"
           "later:\n"
           "  say person " + h + " 0 \"다음에 다시 오겠네．\"\n"
           "  end\n\n";
    src += "script 2\n"
           "  msg 2\n"
           "  say person " + h + " 2 \"닻을 올려라！\"\n"
           "  end\n\n";
    src += "script 3\n"
           "  say caption 0 0 \"" + std::string(s.rumour) + "\"\n"
           "  end\n";
    return src;
}

} // namespace

bool WriteEventFiles(SampleContext& ctx)
{
    for (int hero = 0; hero < 7; ++hero) {
        const std::string name = "ev" + std::to_string(hero) + ".tv4";
        datakit::Bytes file;
        std::string error;
        if (!datakit::CompileEventFile(StorySource(hero), file, &error)) {
            ctx.Fail(name + ": " + error);
            return false;
        }
        if (!ctx.Write(name, file))
            return false;
    }
    return true;
}

} // namespace sample

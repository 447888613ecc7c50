// The animations of "EVA.TV4": entry 9 the opening (dawn over the sea, the
// harbour, the fleet setting out through a storm, the title), entries 10-16
// each hero's ending (home again, the deed told in three lines); entries 0
// and 1 the story events' scenes (a storm at sea, dawn over a harbour), drawn
// over the event screen's 608 x 448 background; 2-8 are left empty. Written in the animation compiler's text
// (tools/datakit/AnimationCompiler.h); between them they use every command.
// The event pictures are 152 × 112 with a small mark in the bottom-right
// corner, so the commands show their top 152 × 96.
#include "tools/datakit/AnimationCompiler.h"
#include "tools/sample/SampleContext.h"

#include <string>

namespace sample {

bool WriteEventAnimations(SampleContext& ctx);

namespace {

constexpr int kStorm = 0;
constexpr int kDawn = 1;
constexpr int kOpening = 9;
constexpr int kFirstEnding = 10;
constexpr int kHeroes = 7;

const char kOpeningSource[] = R"(# The opening.
-1 colour 0 0 0
-1 load 0 300                     # the open sea at dawn
-1 load 1 301                     # the harbour
music 0 play 2
sound 10 play 60                  # the sea breeze
0..44 picture 0 iris-open 0 0 152 96 0 0 640 480
text 20..110 40 400 24 slide-bottom 15 dissolve 15 "바다가 세계를 잇던 시대．"
45..164 panzoom 0 0 0 152 96 0 0 640 480 44 24 120 80 0 0 640 480
text 120..200 40 400 24 dissolve 12 wipe-right 12 "수평선 너머에는 미지의 항구가 잠들어 있었다．"
sound 165 play 37                 # gulls
165..224 wave 0 10 48 44 24 120 80 0 0 640 480
225..254 picture 1 push-left 0 0 152 96 0 0 640 480
sound 230 stop 60 30
sound 231 play 58                 # water lapping in the harbour
text 230..330 40 40 24 wipe-left 15 slide-top 15 "일곱 사람이 저마다의 꿈을 안고 닻을 올린다．"
255..344 scroll 1 bottom 960 0 0 152 96 0 0 640 480
345 colour 20 30 70
345..374 fill blinds-rows 0 0 640 480
sound 375 stopall
sound 376 play 36                 # wind and waves
375..434 sweep 303 slant 0 120    # the storm
sound 392 play 28                 # thunder
text 380..470 40 400 24 slide-left 15 slide-right 15 "폭풍도，해적도，그들의 항해를 멈추지 못하리라．"
435 load 1 304                    # a coast by night
435..494 panzoom 1 0 0 152 96 240 180 400 300 0 0 152 96 0 0 640 480
495..554 wave 1 6 30 0 0 152 96 0 0 640 480
sound 500 stop 36 20
555 colour 0 0 0
555..584 fill wipe-bottom 0 0 640 480
585 load 0 306                    # the sea again, a ship on it
585..644 scroll 0 left 640 0 0 152 96 0 0 640 480
text 600..714 152 208 32 dissolve 20 dissolve 20 "TalveranoⅣ Forvik"
645..719 wait
music 705 stop 15
)";

// A storm breaks over the sea: the calm sea darkens, the storm comes in with
// thunder, the ship pitches in the waves.
const char kStormSource[] = R"(# A storm at sea.
-1 colour 10 15 30
-1 load 0 0                       # the open sea with a ship
-1 load 1 105                     # the storm under a dark sky
sound 0 play 36                   # wind and waves
0..29 picture 0 dissolve 0 0 152 96 0 0 608 448
30..59 picture 1 blinds-rows 0 0 152 96 0 0 608 448
sound 40 play 28                  # thunder
60..119 wave 1 12 40 0 0 152 96 0 0 608 448
text 30..110 40 380 24 dissolve 10 dissolve 10 "하늘이 검게 물들고 파도가 솟구친다．"
sound 110 stop 36 15
120..134 wait
)";

// Dawn over a harbour: the night coast gives way to the morning port.
const char kDawnSource[] = R"(# Dawn over a harbour.
-1 colour 0 0 0
-1 load 0 4                       # a coast by night
-1 load 1 1                       # the harbour by day
0..29 picture 0 dissolve 0 0 152 96 0 0 608 448
sound 20 play 37                  # gulls
30..89 picture 1 iris-open 0 0 152 96 0 0 608 448
text 40..120 40 380 24 dissolve 12 dissolve 12 "밤이 걷히고 항구에 새벽이 밝아 온다．"
90..129 panzoom 1 0 0 152 96 0 0 608 448 20 12 132 84 0 0 608 448
)";

// The heroes' endings: three lines and the way their palace picture comes in.
struct SEnding {
    const char* lines[3];
    const char* transition;
};

const SEnding kEndings[kHeroes] = {
    {{"마침내 향료의 바다에 이르는 뱃길이 열렸다．", "리스본의 부두는 돌아온 배를 맞는 사람들로 가득 찼다．",
      "아버지가 꿈꾸던 항해는 이제 아들의 이름으로 기억되리라．"},
     "explode"},
    {{"발트해에 내 이름을 모르는 배는 이제 없다．", "국왕께서는 스톡홀름 항구에서 친히 우리를 맞으셨다．",
      "사략선의 시대는 저물어도 이 바다의 이야기는 계속되리라．"},
     "implode"},
    {{"헤이든 상관의 깃발이 다시 일곱 바다에 나부낀다．", "암스테르담의 상인들은 이제 그녀를 따라 배를 띄운다．",
      "무너졌던 가문은 바다 위에서 다시 일어섰다．"},
     "spiral-in"},
    {{"남쪽 바다에 드디어 평화가 찾아왔다．", "백성들은 한양으로 돌아오는 수군의 배를 향해 손을 흔들었다．",
      "이 나라의 뱃길은 오래도록 그의 이름과 함께하리라．"},
     "spiral-out"},
    {{"누구의 깃발도 아닌 내 깃발이 바다를 덮었다．", "나하의 술집마다 우리의 노래가 울려 퍼진다．",
      "바다는 여전히 누구의 것도 아니다．그래서 나는 자유롭다．"},
     "iris-close"},
    {{"호르무즈에서 인도까지，모든 시장이 우리의 상단을 안다．", "아버지의 상단은 이 바다에서 가장 큰 상단이 되었다．",
      "낙타의 길과 바다의 길이 마침내 하나로 이어졌다．"},
     "grid-borders"},
    {{"빼앗겼던 땅에 우리의 노래가 다시 울린다．", "포르투벨류의 해안에 사람들이 모여 돌아온 배를 맞았다．",
      "바다는 우리의 길이 되었고，우리는 다시 자유로워졌다．"},
     "staircase"},
};

// Hero h's pictures are those of archive h + 1: the motif is the number
// modulo 6 (0 the sea, 1 a harbour, 2 a palace, 4 a coast by night).
std::string EndingSource(int hero)
{
    const SEnding& e = kEndings[hero];
    const int first = 50 * (hero + 1);
    auto picture = [first](int motif) { return std::to_string(first + motif); };
    auto quoted = [](const char* text) { return std::string("\"") + text + "\""; };
    std::string s = "# The ending of hero " + std::to_string(hero) + ".\n";
    s += "-1 colour 0 0 0\n";
    s += "-1 load 0 " + picture(0) + "\n";
    s += "-1 load 1 " + picture(1) + "\n";
    s += "music 0 play 25\n";
    s += "0..59 picture 0 dissolve 0 0 152 96 0 0 640 480\n";
    s += "text 15..135 40 40 20 wipe-top 20 wipe-bottom 20 " + quoted(e.lines[0]) + "\n";
    s += "60..179 panzoom 0 0 0 152 96 0 0 640 480 30 16 122 80 0 0 640 480\n";
    s += "180..239 picture 1 wipe-right 0 0 152 96 0 0 640 480\n";
    s += "text 150..290 40 400 20 slide-right 20 dissolve 20 " + quoted(e.lines[1]) + "\n";
    // A moment of quiet at home: the music holds while the bell strikes.
    s += "music 240 pause\n";
    s += "sound 241 play 71\n";
    s += "music 280 resume\n";
    s += "240..299 wait\n";
    s += "300 load 0 " + picture(2) + "\n";
    s += "300..359 picture 0 " + std::string(e.transition) + " 0 0 152 96 0 0 640 480\n";
    s += "text 300..420 40 400 20 dissolve 20 slide-bottom 20 " + quoted(e.lines[2]) + "\n";
    s += "360..419 sweep " + picture(4) + " down 0 80\n";
    s += "text 425..500 296 224 32 dissolve 15 none 0 \"끝\"\n";
    s += "sound 420 stopall\n";
    s += "music 500 stop 30\n";
    return s;
}

} // namespace

bool WriteEventAnimations(SampleContext& ctx)
{
    std::vector<datakit::Bytes> entries(kFirstEnding + kHeroes);
    std::string error;
    if (!datakit::CompileAnimation(kStormSource, entries[kStorm], &error) ||
        !datakit::CompileAnimation(kDawnSource, entries[kDawn], &error)) {
        ctx.Fail("EVA.TV4: an event scene: " + error);
        return false;
    }
    if (!datakit::CompileAnimation(kOpeningSource, entries[kOpening], &error)) {
        ctx.Fail("EVA.TV4: the opening: " + error);
        return false;
    }
    for (int hero = 0; hero < kHeroes; ++hero)
        if (!datakit::CompileAnimation(EndingSource(hero), entries[size_t(kFirstEnding + hero)], &error)) {
            ctx.Fail("EVA.TV4: the ending of hero " + std::to_string(hero) + ": " + error);
            return false;
        }
    return ctx.WriteLw2("EVA.TV4", entries);
}

} // namespace sample

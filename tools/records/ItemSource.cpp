// The 208 items of the sample world, named and kinded as the item cards'
// texts of the message catalogue describe them. Where an item starts: kept
// by a town of its region (a town the row names, or one the region's towns
// take in turn), placed in the world on a route junction of its region for
// the player to find, or with nobody (an event or a rule hands it out). The
// protagonists' tokens lie at the first of their hiding places; the group
// of the library's protagonists is placed, the other group is with nobody.
// Item 32, an astrolabe worn as equipment, goes to person 19 at the start
// of protagonists 4-6, so library 1 gives it to nobody.
#include "tools/records/RecordSource.h"

namespace records {

// name, kind, region, where, town, value, related cabin kind, effect
const SItemSource g_items[kItemCount] = {
    {"호박 씨앗", kLocal, 6, kAtTown, 65, 3000, kNoPost, 0}, // 0
    {"토마토 씨앗", kLocal, 6, kAtTown, 66, 3000, kNoPost, 0}, // 1
    {"바나나 모종", kLocal, 2, kAtTown, 33, 3500, kNoPost, 0}, // 2
    {"양봉 상자", kLocal, 1, kAtTown, 19, 4000, kNoPost, 0}, // 3
    {"바다 괴물의 알", kLocal, 4, kNobody, kAnyTown, 20000, kNoPost, 0}, // 4
    {"후추 덩굴", kLocal, 3, kAtTown, 42, 6000, kNoPost, 0}, // 5
    {"정향 묘목", kLocal, 4, kAtTown, 52, 6000, kNoPost, 0}, // 6
    {"계피 묘목", kLocal, 3, kAtTown, 44, 6000, kNoPost, 0}, // 7
    {"피멘트 씨앗", kLocal, 6, kAtTown, 64, 5000, kNoPost, 0}, // 8
    {"커피 묘목", kLocal, 3, kAtTown, 39, 5500, kNoPost, 0}, // 9
    {"차나무 묘목", kLocal, 5, kAtTown, 54, 5500, kNoPost, 0}, // 10
    {"카카오 열매", kLocal, 6, kAtTown, 70, 5000, kNoPost, 0}, // 11
    {"담배 씨앗", kLocal, 6, kAtTown, 61, 5500, kNoPost, 0}, // 12
    {"백금 제련법", kLocal, 6, kAtTown, 62, 12000, kNoPost, 0}, // 13
    {"유리 제조법", kLocal, 1, kAtTown, 18, 8000, kNoPost, 0}, // 14
    {"누에알", kLocal, 5, kAtTown, 55, 7000, kNoPost, 0}, // 15
    {"직조기 설계도", kLocal, 0, kAtTown, 2, 8000, kNoPost, 0}, // 16
    {"진주 양식법", kLocal, 3, kAtTown, 40, 9000, kNoPost, 0}, // 17
    {"동충하초 종균", kLocal, 5, kAtTown, 85, 9000, kNoPost, 0}, // 18
    {"망고스틴 묘목", kLocal, 4, kAtTown, 47, 5000, kNoPost, 0}, // 19
    {"쥐잡이 피리", kNavigation, 0, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 20
    {"괴혈병 비방서", kNavigation, 1, kAtTown, kAnyTown, 4000, kNoPost, 0}, // 21
    {"폭풍 기도서", kNavigation, 1, kAtTown, kAnyTown, 6000, kNoPost, 0}, // 22
    {"역병 치료서", kNavigation, 2, kAtTown, kAnyTown, 8000, kNoPost, 0}, // 23
    {"망원경", kNavigation, 0, kAtTown, kAnyTown, 6000, kNoPost, 0}, // 24
    {"나침반", kNavigation, 1, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 25
    {"사분의", kNavigation, 1, kAtTown, kAnyTown, 4000, kNoPost, 0}, // 26
    {"육분의", kNavigation, 0, kAtTown, kAnyTown, 7000, kNoPost, 0}, // 27
    {"모래시계", kNavigation, 1, kAtTown, kAnyTown, 1500, kNoPost, 0}, // 28
    {"측연", kNavigation, 0, kAtTown, kAnyTown, 1200, kNoPost, 0}, // 29
    {"해도첩", kNavigation, 0, kAtTown, kAnyTown, 5000, kNoPost, 0}, // 30
    {"천구의", kNavigation, 1, kAtTown, kAnyTown, 9000, kNoPost, 0}, // 31
    {"아스트롤라베", kEquipment, 1, kAtTown, 19, 8000, 3, 20}, // 32
    {"항해 일지", kNavigation, 1, kAtTown, kAnyTown, 10000, kNoPost, 0}, // 33
    {"방수 외투", kNavigation, 0, kAtTown, kAnyTown, 2500, kNoPost, 0}, // 34
    {"선박용 등불", kNavigation, 0, kAtTown, kAnyTown, 2000, kNoPost, 0}, // 35
    {"구명 부표", kNavigation, 6, kAtTown, kAnyTown, 1800, kNoPost, 0}, // 36
    {"튼튼한 닻줄", kNavigation, 0, kAtTown, kAnyTown, 2200, kNoPost, 0}, // 37
    {"측정줄", kNavigation, 5, kAtTown, kAnyTown, 1500, kNoPost, 0}, // 38
    {"별자리표", kNavigation, 3, kAtTown, kAnyTown, 4500, kNoPost, 0}, // 39
    {"조석표", kNavigation, 4, kAtTown, kAnyTown, 3500, kNoPost, 0}, // 40
    {"신호기", kNavigation, 0, kAtTown, kAnyTown, 2000, kNoPost, 0}, // 41
    {"사벨", kWeapon, 1, kAtTown, kAnyTown, 9900, kNoPost, 12}, // 42
    {"레이피어", kWeapon, 1, kAtTown, kAnyTown, 11300, kNoPost, 14}, // 43
    {"커틀러스", kWeapon, 0, kAtTown, kAnyTown, 9900, kNoPost, 12}, // 44
    {"시미터", kWeapon, 3, kAtTown, kAnyTown, 10600, kNoPost, 13}, // 45
    {"롱소드", kWeapon, 0, kAtTown, kAnyTown, 12000, kNoPost, 15}, // 46
    {"단검", kWeapon, 1, kAtTown, kAnyTown, 5700, kNoPost, 6}, // 47
    {"일본도", kWeapon, 5, kAtTown, kAnyTown, 16900, kNoPost, 22}, // 48
    {"장창", kWeapon, 0, kAtTown, kAnyTown, 11300, kNoPost, 14}, // 49
    {"전투 도끼", kWeapon, 0, kAtTown, kAnyTown, 12700, kNoPost, 16}, // 50
    {"화승총", kWeapon, 1, kAtTown, kAnyTown, 14100, 8, 18}, // 51
    {"권총", kWeapon, 0, kAtTown, kAnyTown, 9900, 8, 12}, // 52
    {"석궁", kWeapon, 1, kAtTown, kAnyTown, 9200, kNoPost, 11}, // 53
    {"장궁", kWeapon, 0, kAtTown, kAnyTown, 10600, kNoPost, 13}, // 54
    {"삼지창", kWeapon, 1, kAtTown, kAnyTown, 11300, kNoPost, 14}, // 55
    {"철퇴", kWeapon, 3, kAtTown, kAnyTown, 12000, kNoPost, 15}, // 56
    {"쌍검", kWeapon, 5, kAtTown, kAnyTown, 14100, kNoPost, 18}, // 57
    {"카타르", kWeapon, 3, kAtTown, kAnyTown, 10600, kNoPost, 13}, // 58
    {"크리스", kWeapon, 4, kAtTown, kAnyTown, 11300, kNoPost, 14}, // 59
    {"청룡도", kWeapon, 5, kAtTown, kAnyTown, 15500, kNoPost, 20}, // 60
    {"마체테", kWeapon, 6, kAtTown, kAnyTown, 8500, kNoPost, 10}, // 61
    {"플뢰레", kWeapon, 1, kAtTown, kAnyTown, 9900, kNoPost, 12}, // 62
    {"브로드소드", kWeapon, 0, kAtTown, kAnyTown, 12700, kNoPost, 16}, // 63
    {"할버드", kWeapon, 0, kAtTown, kAnyTown, 13400, kNoPost, 17}, // 64
    {"나팔총", kWeapon, 6, kAtTown, kAnyTown, 14800, 8, 19}, // 65
    {"용의 검", kWeapon, 5, kPlaced, kAnyTown, 80000, kNoPost, 45}, // 66
    {"바다의 검", kWeapon, 1, kPlaced, kAnyTown, 70000, kNoPost, 42}, // 67
    {"명장의 검", kWeapon, 0, kPlaced, kAnyTown, 60000, kNoPost, 40}, // 68
    {"은 단검", kWeapon, 3, kPlaced, kAnyTown, 30000, kNoPost, 30}, // 69
    {"황금 사벨", kWeapon, 6, kPlaced, kAnyTown, 50000, kNoPost, 35}, // 70
    {"전설의 창", kWeapon, 1, kPlaced, kAnyTown, 90000, kNoPost, 50}, // 71
    {"가죽 갑옷", kArmour, 0, kAtTown, kAnyTown, 5800, kNoPost, 6}, // 72
    {"사슬 갑옷", kArmour, 0, kAtTown, kAnyTown, 10600, kNoPost, 12}, // 73
    {"판금 갑옷", kArmour, 0, kAtTown, kAnyTown, 15400, kNoPost, 18}, // 74
    {"흉갑", kArmour, 1, kAtTown, kAnyTown, 9000, kNoPost, 10}, // 75
    {"투구", kArmour, 1, kAtTown, kAnyTown, 6600, kNoPost, 7}, // 76
    {"방패", kArmour, 0, kAtTown, kAnyTown, 7400, kNoPost, 8}, // 77
    {"둥근 방패", kArmour, 3, kAtTown, kAnyTown, 7400, kNoPost, 8}, // 78
    {"솜 갑옷", kArmour, 5, kAtTown, kAnyTown, 6600, kNoPost, 7}, // 79
    {"비늘 갑옷", kArmour, 3, kAtTown, kAnyTown, 11400, kNoPost, 13}, // 80
    {"동방의 갑주", kArmour, 5, kAtTown, kAnyTown, 17000, kNoPost, 20}, // 81
    {"기사의 갑옷", kArmour, 1, kAtTown, kAnyTown, 18600, kNoPost, 22}, // 82
    {"가죽 조끼", kArmour, 6, kAtTown, kAnyTown, 5000, kNoPost, 5}, // 83
    {"두꺼운 외투", kArmour, 0, kAtTown, kAnyTown, 5000, kNoPost, 5}, // 84
    {"쇠 팔찌", kArmour, 3, kAtTown, kAnyTown, 5800, kNoPost, 6}, // 85
    {"정강이 가리개", kArmour, 1, kAtTown, kAnyTown, 5800, kNoPost, 6}, // 86
    {"거북 등딱지 방패", kArmour, 4, kAtTown, kAnyTown, 9800, kNoPost, 11}, // 87
    {"명장의 갑옷", kArmour, 0, kPlaced, kAnyTown, 60000, kNoPost, 30}, // 88
    {"은 갑옷", kArmour, 1, kPlaced, kAnyTown, 40000, kNoPost, 25}, // 89
    {"용비늘 갑옷", kArmour, 5, kPlaced, kAnyTown, 80000, kNoPost, 40}, // 90
    {"바다의 갑옷", kArmour, 4, kPlaced, kAnyTown, 70000, kNoPost, 35}, // 91
    {"황금 투구", kArmour, 6, kPlaced, kAnyTown, 50000, kNoPost, 28}, // 92
    {"전설의 방패", kArmour, 3, kPlaced, kAnyTown, 90000, kNoPost, 45}, // 93
    {"선장의 모자", kEquipment, 0, kAtTown, kAnyTown, 14200, 5, 17}, // 94
    {"조타수의 장갑", kEquipment, 1, kAtTown, kAnyTown, 18400, 4, 24}, // 95
    {"측량사의 자", kEquipment, 0, kAtTown, kAnyTown, 13000, 3, 15}, // 96
    {"상인의 주판", kEquipment, 3, kAtTown, kAnyTown, 17200, 20, 22}, // 97
    {"포수의 조준기", kEquipment, 0, kAtTown, kAnyTown, 21400, 8, 29}, // 98
    {"외교관의 반지", kEquipment, 1, kAtTown, kAnyTown, 16000, 6, 20}, // 99
    {"책사의 부채", kEquipment, 5, kAtTown, kAnyTown, 20200, 19, 27}, // 100
    {"파수꾼의 두건", kEquipment, 3, kAtTown, kAnyTown, 14800, 1, 18}, // 101
    {"의사의 가방", kEquipment, 1, kAtTown, kAnyTown, 19000, 14, 25}, // 102
    {"요리사의 칼", kEquipment, 4, kAtTown, kAnyTown, 13600, 15, 16}, // 103
    {"목수의 연장", kEquipment, 0, kAtTown, kAnyTown, 17800, 13, 23}, // 104
    {"조련사의 채찍", kEquipment, 2, kAtTown, kAnyTown, 22000, 17, 30}, // 105
    {"선교사의 십자가", kEquipment, 1, kAtTown, kAnyTown, 16600, 18, 21}, // 106
    {"해병의 허리띠", kEquipment, 6, kAtTown, kAnyTown, 20800, 7, 28}, // 107
    {"항해사의 목걸이", kEquipment, 0, kAtTown, kAnyTown, 15400, 0, 19}, // 108
    {"행운의 부적", kEquipment, 4, kAtTown, kAnyTown, 19600, 1, 26}, // 109
    {"지혜의 반지", kEquipment, 3, kPlaced, kAnyTown, 42600, 19, 27}, // 110
    {"용기의 팔찌", kEquipment, 5, kPlaced, kAnyTown, 55200, 7, 34}, // 111
    {"상아 파이프", kEquipment, 3, kAtTown, kAnyTown, 13000, 6, 15}, // 112
    {"은 나침반 목걸이", kEquipment, 6, kPlaced, kAnyTown, 51600, 3, 32}, // 113
    {"여신상", kFigurehead, 1, kAtTown, kAnyTown, 12000, kNoPost, 0}, // 114
    {"풍요의 여신상", kFigurehead, 2, kAtTown, kAnyTown, 15000, kNoPost, 0}, // 115
    {"천둥의 신상", kFigurehead, 0, kPlaced, kAnyTown, 20000, kNoPost, 0}, // 116
    {"고래 선수상", kFigurehead, 2, kNobody, kAnyTown, 25000, kNoPost, 0}, // 117
    {"사자 선수상", kFigurehead, 3, kAtTown, kAnyTown, 14000, kNoPost, 0}, // 118
    {"독수리 선수상", kFigurehead, 0, kAtTown, kAnyTown, 16000, kNoPost, 0}, // 119
    {"인어 선수상", kFigurehead, 1, kAtTown, kAnyTown, 13000, kNoPost, 0}, // 120
    {"성모상", kFigurehead, 1, kAtTown, 13, 30000, kNoPost, 0}, // 121
    {"전사 선수상", kFigurehead, 4, kPlaced, kAnyTown, 15000, kNoPost, 0}, // 122
    {"의술의 신상", kFigurehead, 5, kAtTown, kAnyTown, 18000, kNoPost, 0}, // 123
    {"수정 해골", kMystery, 6, kPlaced, kAnyTown, 50000, kNoPost, 0}, // 124
    {"별의 돌", kMystery, 3, kPlaced, kAnyTown, 40000, kNoPost, 0}, // 125
    {"인어의 비늘", kMystery, 4, kPlaced, kAnyTown, 45000, kNoPost, 0}, // 126
    {"낡은 회중시계", kHeirloom, 0, kPlaced, kAnyTown, 1500, kNoPost, 0}, // 127
    {"은 촛대", kHeirloom, 0, kPlaced, kAnyTown, 2000, kNoPost, 0}, // 128
    {"가문의 문장", kHeirloom, 0, kPlaced, kAnyTown, 2500, kNoPost, 0}, // 129
    {"할머니의 반지", kHeirloom, 0, kPlaced, kAnyTown, 3000, kNoPost, 0}, // 130
    {"옛 편지 묶음", kHeirloom, 1, kPlaced, kAnyTown, 3500, kNoPost, 0}, // 131
    {"상아 빗", kHeirloom, 1, kPlaced, kAnyTown, 4000, kNoPost, 0}, // 132
    {"금 십자가", kHeirloom, 1, kPlaced, kAnyTown, 4500, kNoPost, 0}, // 133
    {"비취 목걸이", kHeirloom, 1, kPlaced, kAnyTown, 5000, kNoPost, 0}, // 134
    {"오래된 성서", kHeirloom, 1, kPlaced, kAnyTown, 1000, kNoPost, 0}, // 135
    {"선조의 칼", kHeirloom, 1, kPlaced, kAnyTown, 1500, kNoPost, 0}, // 136
    {"자개 상자", kHeirloom, 5, kPlaced, kAnyTown, 2000, kNoPost, 0}, // 137
    {"초상화 목걸이", kHeirloom, 3, kPlaced, kAnyTown, 2500, kNoPost, 0}, // 138
    {"은 술잔", kHeirloom, 2, kPlaced, kAnyTown, 3000, kNoPost, 0}, // 139
    {"낡은 해도", kHeirloom, 4, kPlaced, kAnyTown, 3500, kNoPost, 0}, // 140
    {"호박 브로치", kHeirloom, 4, kPlaced, kAnyTown, 4000, kNoPost, 0}, // 141
    {"진주 귀걸이", kHeirloom, 3, kPlaced, kAnyTown, 4500, kNoPost, 0}, // 142
    {"가보 도자기", kHeirloom, 5, kPlaced, kAnyTown, 5000, kNoPost, 0}, // 143
    {"산호 묵주", kHeirloom, 5, kPlaced, kAnyTown, 1000, kNoPost, 0}, // 144
    {"금박 부채", kHeirloom, 2, kPlaced, kAnyTown, 1500, kNoPost, 0}, // 145
    {"옛 훈장", kHeirloom, 6, kPlaced, kAnyTown, 2000, kNoPost, 0}, // 146
    {"은 열쇠", kHeirloom, 6, kPlaced, kAnyTown, 2500, kNoPost, 0}, // 147
    {"패자의 증표", kToken, 0, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 148
    {"패자의 증표", kToken, 1, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 149
    {"패자의 증표", kToken, 2, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 150
    {"패자의 증표", kToken, 3, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 151
    {"패자의 증표", kToken, 4, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 152
    {"패자의 증표", kToken, 5, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 153
    {"패자의 증표", kToken, 6, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 154
    {"증표의 지도", kTokenMap, 0, kNobody, kAnyTown, 1000, kNoPost, 0}, // 155
    {"증표의 지도", kTokenMap, 1, kNobody, kAnyTown, 1000, kNoPost, 0}, // 156
    {"증표의 지도", kTokenMap, 2, kNobody, kAnyTown, 1000, kNoPost, 0}, // 157
    {"증표의 지도", kTokenMap, 3, kNobody, kAnyTown, 1000, kNoPost, 0}, // 158
    {"증표의 지도", kTokenMap, 4, kNobody, kAnyTown, 1000, kNoPost, 0}, // 159
    {"증표의 지도", kTokenMap, 5, kNobody, kAnyTown, 1000, kNoPost, 0}, // 160
    {"증표의 지도", kTokenMap, 6, kNobody, kAnyTown, 1000, kNoPost, 0}, // 161
    {"유적지도", kSiteMap, 0, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 162
    {"유적지도", kSiteMap, 0, kAtTown, kAnyTown, 4000, kNoPost, 0}, // 163
    {"유적지도", kSiteMap, 1, kAtTown, kAnyTown, 5000, kNoPost, 0}, // 164
    {"유적지도", kSiteMap, 1, kAtTown, kAnyTown, 6000, kNoPost, 0}, // 165
    {"유적지도", kSiteMap, 1, kAtTown, kAnyTown, 7000, kNoPost, 0}, // 166
    {"유적지도", kSiteMap, 2, kAtTown, kAnyTown, 8000, kNoPost, 0}, // 167
    {"유적지도", kSiteMap, 2, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 168
    {"유적지도", kSiteMap, 3, kAtTown, kAnyTown, 4000, kNoPost, 0}, // 169
    {"유적지도", kSiteMap, 3, kAtTown, kAnyTown, 5000, kNoPost, 0}, // 170
    {"유적지도", kSiteMap, 4, kAtTown, kAnyTown, 6000, kNoPost, 0}, // 171
    {"유적지도", kSiteMap, 4, kAtTown, kAnyTown, 7000, kNoPost, 0}, // 172
    {"유적지도", kSiteMap, 5, kAtTown, kAnyTown, 8000, kNoPost, 0}, // 173
    {"유적지도", kSiteMap, 6, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 174
    {"유적지도", kSiteMap, 6, kAtTown, kAnyTown, 4000, kNoPost, 0}, // 175
    {"비단 부채", kLadies, 5, kAtTown, kAnyTown, 5000, kNoPost, 0}, // 176
    {"진주 목걸이", kLadies, 1, kAtTown, kAnyTown, 9000, kNoPost, 0}, // 177
    {"향수병", kLadies, 1, kAtTown, kAnyTown, 13000, kNoPost, 0}, // 178
    {"은 거울", kLadies, 1, kAtTown, kAnyTown, 17000, kNoPost, 0}, // 179
    {"레이스 장갑", kLadies, 0, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 180
    {"금 팔찌", kLadies, 6, kAtTown, kAnyTown, 7000, kNoPost, 0}, // 181
    {"루비 반지", kLadies, 4, kAtTown, kAnyTown, 11000, kNoPost, 0}, // 182
    {"깃털 모자", kLadies, 1, kAtTown, kAnyTown, 15000, kNoPost, 0}, // 183
    {"산호 비녀", kLadies, 5, kAtTown, kAnyTown, 19000, kNoPost, 0}, // 184
    {"자수 손수건", kLadies, 0, kAtTown, kAnyTown, 5000, kNoPost, 0}, // 185
    {"사파이어 귀걸이", kLadies, 3, kAtTown, kAnyTown, 9000, kNoPost, 0}, // 186
    {"상아 보석함", kLadies, 3, kAtTown, kAnyTown, 13000, kNoPost, 0}, // 187
    {"비단 양산", kLadies, 5, kAtTown, kAnyTown, 17000, kNoPost, 0}, // 188
    {"에메랄드 브로치", kLadies, 6, kAtTown, kAnyTown, 3000, kNoPost, 0}, // 189
    {"황금 빗", kLadies, 5, kAtTown, kAnyTown, 7000, kNoPost, 0}, // 190
    {"보물지도", kTreasureMap, 8, kNobody, kAnyTown, 0, kNoPost, 0}, // 191
    {"패자의 증표", kToken, 0, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 192
    {"패자의 증표", kToken, 1, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 193
    {"패자의 증표", kToken, 2, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 194
    {"패자의 증표", kToken, 3, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 195
    {"패자의 증표", kToken, 4, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 196
    {"패자의 증표", kToken, 5, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 197
    {"패자의 증표", kToken, 6, kTokenPlace, kAnyTown, 20000, kNoPost, 0}, // 198
    {"마왕 선수상", kFigurehead, 6, kPlaced, kAnyTown, 50000, kNoPost, 0}, // 199
    {"수호천사상", kFigurehead, 0, kPlaced, kAnyTown, 50000, kNoPost, 0}, // 200
    {"황금 가면", kMystery, 6, kPlaced, kAnyTown, 60000, kNoPost, 0}, // 201
    {"불사조의 깃털", kMystery, 4, kPlaced, kAnyTown, 70000, kNoPost, 0}, // 202
    {"달의 거울", kMystery, 5, kPlaced, kAnyTown, 55000, kNoPost, 0}, // 203
    {"용의 알", kMystery, 5, kPlaced, kAnyTown, 90000, kNoPost, 0}, // 204
    {"바다의 진주", kMystery, 3, kPlaced, kAnyTown, 65000, kNoPost, 0}, // 205
    {"고대의 왕관", kMystery, 1, kPlaced, kAnyTown, 80000, kNoPost, 0}, // 206
    {"현자의 돌", kMystery, 1, kPlaced, kAnyTown, 99000, kNoPost, 0}, // 207
};

} // namespace records

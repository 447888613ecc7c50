/*
 * Holds the fixed data of the ship types and of the built-in ships, and turns the cabin codes in
 * both tables into numbers. A built-in ship's type field is an index into g_shipTypeTable, which
 * alone has durability, price, technology and regions; masts, fittings, cabins and gun type stand
 * in both tables. The cabins strings are decoded one character at a time by DecodeCabinCode. Rows
 * are found by position, so inserting or reordering one renumbers those after it. The fields are
 * positional too, and the two tables order them differently: masts precede fittings in the first
 * and follow them in the second.
 */
#include "world/tables/ShipTables.h"

namespace {

// One bit for each region, joined with | in the regions column: the row of type 3 has R1 | R2 | R4
// | R6, which is 2 + 4 + 16 + 64 = 86. A 0 there, as in rows 34 to 38, names no region at all. The
// column is a uint8_t, so bit 7 is still free, but 1 << 8 would become 0 when stored in eight
// bits. The constants must stay constexpr: the joined value is an int, and a braced initializer
// accepts it for a uint8_t only as a constant that fits.
constexpr uint8_t R0 = 1 << 0, R1 = 1 << 1, R2 = 1 << 2, R3 = 1 << 3, R4 = 1 << 4, R5 = 1 << 5, R6 = 1 << 6;

} // namespace

// name, size class, durability, price, masts, fittings, gun type, technology, regions, cabins
const SShipTypeRow g_shipTypeTable[kShipTypeCount] = {
    {"\xC7\xD1\xC0\xDA\xC4\xDB", 0, 30, 1300, {0x0, 0x3, 0x0}, 0x0000, 0, 100, R0, "-0-1-2234AA-CD569--------------"}, // 0 한자콕
    {"\xB6\xF3\xC6\xBC\xB3\xAA", 0, 25, 2400, {0x1, 0x1, 0x0}, 0x0000, 0, 200, R0 | R1 | R2 | R3, "00-1-2234AA-CD569--------------"}, // 1 라티나
    {"\xB7\xB9\xC5\xE6\xB4\xD9", 0, 25, 2400, {0x3, 0x1, 0x0}, 0x0000, 0, 200, R0 | R1 | R2, "00-1-2234AA-CD569--------------"}, // 2 레톤다
    {"\xB3\xAA\xBF\xC0", 1, 50, 12000, {0x7, 0x5, 0x0}, 0x0000, 1, 500, R1 | R2 | R4 | R6, "00-122234AA9CD569A-KEF99L------"}, // 3 나오
    {"\xC4\xAB\xB6\xF4", 2, 60, 65000, {0x7, 0x7, 0x5}, 0x0000, 1, 600, R0 | R1 | R2 | R6, "000122234A87CD56AA9KEFA9L999GHM"}, // 4 카락
    {"\xB0\xE6\xB0\xB6\xB8\xAE\xBF\xC2", 1, 70, 27000, {0x7, 0x7, 0x5}, 0x0001, 2, 800, R0 | R1, "000122234AA8CD568A-KEF99L------"}, // 5 경갤리온
    {"\xB0\xB6\xB8\xAE\xBF\xC2", 2, 80, 95000, {0x7, 0x7, 0x5}, 0x0081, 3, 900, R0 | R1 | R6, "000122234887CD5697AKEFAAL999GJM"}, // 6 갤리온
    {"\xC7\xC1\xB7\xF9\xC6\xAE", 1, 55, 21000, {0x7, 0x7, 0x5}, 0x0001, 2, 600, R0 | R4, "000122234AA9CD56AA-KEF99L------"}, // 7 프류트
    {"\xC7\xC9\xB3\xD7\xBD\xBA", 2, 70, 72000, {0x7, 0x7, 0x5}, 0x0001, 3, 700, R0, "000122234AA8CD5678AKEF99LA99GJM"}, // 8 핀네스
    {"\xBD\xBD\xB7\xE7\xC7\xC1", 0, 40, 3200, {0x0, 0x5, 0x0}, 0x0000, 1, 1000, R0, "-0-1-2234AA-CD569--------------"}, // 9 슬루프
    {"\xC4\xC9\xC4\xA1", 1, 60, 18000, {0x5, 0x5, 0x0}, 0x0000, 2, 1600, R0 | R1 | R6, "00-122234AAACD569A-KEF99L------"}, // 10 케치
    {"\xBA\xEA\xB8\xAE\xC4\xAD\xC6\xBE", 1, 60, 18000, {0xF, 0x5, 0x0}, 0x0000, 2, 1600, R0 | R1 | R6, "00-122234AAACD569A-KEF99L------"}, // 11 브리칸틴
    {"\xBA\xEA\xB8\xAE\xB1\xD7", 1, 60, 18000, {0xF, 0xF, 0x0}, 0x0000, 2, 1600, R0 | R1 | R6, "00-122234AAACD569A-KEF99L------"}, // 12 브리그
    {"\xC4\xDA\xB8\xA3\xBA\xAA", 0, 50, 4500, {0xF, 0x5, 0x0}, 0x0000, 1, 2400, R0, "00-1-2234A8-CD569--------------"}, // 13 코르벳
    {"\xC7\xC1\xB8\xAE\xB1\xEA", 1, 75, 30000, {0xF, 0xF, 0x5}, 0x0001, 2, 2400, R0, "000122234A87CD5689-KEF99L------"}, // 14 프리깃
    {"\xC0\xFC\xBF\xAD\xC7\xD4", 2, 90, 160000, {0xF, 0xF, 0x5}, 0x0042, 4, 2500, R0, "000122234877CD5688AKEF9AL999GJM"}, // 15 전열함
    {"\xBD\xBA\xC4\xED\xB3\xCA", 2, 85, 120000, {0x5, 0x5, 0x5}, 0x0002, 4, 2800, R0, "000122234AA8CD568A9KEFAAL999GHM"}, // 16 스쿠너
    {"\xB9\xD9\xC4\xCB\xC6\xBE", 2, 85, 120000, {0xF, 0x5, 0x5}, 0x0002, 4, 2800, R0, "000122234AA8CD568A9KEFAAL999GHM"}, // 17 바켄틴
    {"\xB9\xD9\xC5\xA9", 2, 85, 120000, {0xF, 0xF, 0x5}, 0x0002, 4, 2800, R0, "000122234AA8CD568A9KEFAAL999GHM"}, // 18 바크
    {"\xBD\xB1", 2, 85, 120000, {0xF, 0xF, 0xF}, 0x0002, 4, 3000, R0, "000122234AA8CD568A9KEFAAL999GHM"}, // 19 쉽
    {"\xBC\xD2\xC7\xFC\xB0\xB6\xB8\xAE", 0, 40, 1400, {0x0, 0x1, 0x0}, 0x0000, 1, 200, R0 | R1 | R3, "-0-1-2234A9-CD56B--------------"}, // 20 소형갤리
    {"\xB0\xB6\xB8\xAE", 1, 65, 8000, {0x0, 0x1, 0x0}, 0x0000, 2, 200, R0 | R1 | R3, "-0-122234AA8CD569B-KEF79L------"}, // 21 갤리
    {"\xB4\xEB\xC7\xFC\xB0\xB6\xB8\xAE", 2, 80, 44000, {0x1, 0x1, 0x0}, 0x0000, 3, 300, R0 | R1 | R3, "00-122234AA8CD5677AKEF99L9BBGHM"}, // 22 대형갤리
    {"\xB0\xB6\xB8\xAE\xBD\xBA", 2, 60, 100000, {0x1, 0x1, 0x1}, 0x00c0, 4, 1200, R1 | R3, "000122234A88CD5677AKEF99LBB9GJM"}, // 23 갤리스
    {"\xB4\xD9\xBF\xEC", 0, 30, 1800, {0x1, 0x1, 0x0}, 0x0000, 0, 200, R3 | R4, "00-1-2234AA-CD569--------------"}, // 24 다우
    {"\xBB\xEF\xBA\xCE\xC5\xA9", 1, 50, 15000, {0x1, 0x1, 0x1}, 0x0000, 1, 400, R3, "000122234AA8CD567A-KEF99L------"}, // 25 삼부크
    {"\xC1\xF6\xBA\xA4", 2, 70, 74000, {0x1, 0x1, 0x1}, 0x0000, 2, 600, R3, "000122234778CD56A8AKEFAAL999GJM"}, // 26 지벡
    {"\xBC\xD2\xC7\xFC\xC1\xA4\xC5\xA9", 0, 30, 1500, {0x0, 0x3, 0x0}, 0x0000, 0, 400, R4 | R5, "-0-1-2234AA-CD569--------------"}, // 27 소형정크
    {"\xC1\xA4\xC5\xA9", 1, 50, 14000, {0x3, 0x1, 0x0}, 0x0000, 1, 400, R5, "00-122234AA7CD569A-KEF99L------"}, // 28 정크
    {"\xB4\xEB\xC7\xFC\xC1\xA4\xC5\xA9", 2, 80, 68000, {0x3, 0x3, 0x1}, 0x0000, 3, 400, R5, "000122234778CD56A7AKEF99LAA9GHM"}, // 29 대형정크
    {"\xB0\xFC\xBC\xB1", 0, 25, 1200, {0x0, 0x3, 0x0}, 0x0000, 0, 350, R5, "-0-1-2234A9-CD56B--------------"}, // 30 관선
    {"\xBC\xD2\xC7\xFC\xB9\xFC\xBC\xB1", 1, 45, 9000, {0x0, 0x3, 0x0}, 0x0000, 1, 350, R5, "-0-122234AA9CD569B-KEFA9L------"}, // 31 소형범선
    {"\xBC\xD2\xC7\xFC\xB9\xFC\xBC\xB1", 2, 65, 27000, {0x3, 0x1, 0x0}, 0x0000, 2, 350, R5, "00-122234AA9CD56AA9KEF9AL9BBGHM"}, // 32 소형범선
    {"\xC3\xB6\xB0\xA9\xBC\xB1", 2, 100, 150000, {0x0, 0x3, 0x0}, 0x00c4, 4, 2000, R5, "-0-122234A88CD5677AKEF99LBB9GJM"}, // 33 철갑선
    {"\xB1\xAB\xBE\xEE", 2, 800, 0, {0x0, 0x0, 0x0}, 0x0000, 0, 0, 0, "-------------------------------"}, // 34 괴어
    {"\xB0\xC5\xB4\xEB\x20\xBF\xC0\xC2\xA1\xBE\xEE", 2, 600, 0, {0x0, 0x0, 0x0}, 0x0000, 0, 0, 0, "-------------------------------"}, // 35 거대 오징어
    {"\xBB\xF3\xBE\xEE", 2, 500, 0, {0x0, 0x0, 0x0}, 0x0000, 0, 0, 0, "-------------------------------"}, // 36 상어
    {"\xB0\xED\xB7\xA1", 2, 999, 0, {0x0, 0x0, 0x0}, 0x0000, 0, 0, 0, "-------------------------------"}, // 37 고래
    {"\xC0\xAF\xB7\xC9\xBC\xB1", 2, 400, 0, {0xF, 0x7, 0x5}, 0x00f1, 1, 0, 0, "000122234788CD56879KEF999999GJ7"}, // 38 유령선
};

// name, captain, type, fittings, masts, cabins, gun type
const SNamedShipRow g_namedShipTable[kNamedShipCount] = {
    {"\xC7\xD1\xC0\xDA\xC4\xDB", kNoPerson, 0, 0x0000, {0x0, 0x3, 0x0}, "-0-1-2234AA-CD569--------------", 0}, // 100 한자콕
    {"\xB6\xF3\xC6\xBC\xB3\xAA", kNoPerson, 1, 0x0000, {0x1, 0x1, 0x0}, "00-1-2234AA-CD569--------------", 0}, // 101 라티나
    {"\xB7\xB9\xC5\xE6\xB4\xD9", kNoPerson, 2, 0x0000, {0x3, 0x1, 0x0}, "00-1-2234AA-CD569--------------", 0}, // 102 레톤다
    {"\xB3\xAA\xBF\xC0", kNoPerson, 3, 0x0000, {0x7, 0x5, 0x0}, "00-122234AA9CD569A-KEF99L------", 1}, // 103 나오
    {"\xC4\xAB\xB6\xF4", kNoPerson, 4, 0x0000, {0x7, 0x7, 0x5}, "000122234A87CD56AA9KEFA9L999GHM", 1}, // 104 카락
    {"\xB0\xE6\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 5, 0x0001, {0x7, 0x7, 0x5}, "000122234AA8CD568A-KEF99L------", 2}, // 105 경갤리온
    {"\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 6, 0x0081, {0x7, 0x7, 0x5}, "000122234887CD5697AKEFAAL999GJM", 3}, // 106 갤리온
    {"\xC7\xC1\xB7\xF9\xC6\xAE", kNoPerson, 7, 0x0001, {0x7, 0x7, 0x5}, "000122234AA9CD56AA-KEF99L------", 2}, // 107 프류트
    {"\xC7\xC9\xB3\xD7\xBD\xBA", kNoPerson, 8, 0x0001, {0x7, 0x7, 0x5}, "000122234AA8CD5678AKEF99LA99GJM", 3}, // 108 핀네스
    {"\xBD\xBD\xB7\xE7\xC7\xC1", kNoPerson, 9, 0x0000, {0x0, 0x5, 0x0}, "-0-1-2234AA-CD569--------------", 1}, // 109 슬루프
    {"\xC4\xC9\xC4\xA1", kNoPerson, 10, 0x0000, {0x5, 0x5, 0x0}, "00-122234AAACD569A-KEF99L------", 2}, // 110 케치
    {"\xBA\xEA\xB8\xAE\xC4\xAD\xC6\xBE", kNoPerson, 11, 0x0000, {0xF, 0x5, 0x0}, "00-122234AAACD569A-KEF99L------", 2}, // 111 브리칸틴
    {"\xBA\xEA\xB8\xAE\xB1\xD7", kNoPerson, 12, 0x0000, {0xF, 0xF, 0x0}, "00-122234AAACD569A-KEF99L------", 2}, // 112 브리그
    {"\xC4\xDA\xB8\xA3\xBA\xAA", kNoPerson, 13, 0x0000, {0xF, 0x5, 0x0}, "00-1-2234A8-CD569--------------", 1}, // 113 코르벳
    {"\xC7\xC1\xB8\xAE\xB1\xEA", kNoPerson, 14, 0x0001, {0xF, 0xF, 0x5}, "000122234A87CD5689-KEF99L------", 2}, // 114 프리깃
    {"\xC0\xFC\xBF\xAD\xC7\xD4", kNoPerson, 15, 0x0042, {0xF, 0xF, 0x5}, "000122234877CD5688AKEF9AL999GJM", 4}, // 115 전열함
    {"\xBD\xBA\xC4\xED\xB3\xCA", kNoPerson, 16, 0x0002, {0x5, 0x5, 0x5}, "000122234AA8CD568A9KEFAAL999GHM", 4}, // 116 스쿠너
    {"\xB9\xD9\xC4\xCB\xC6\xBE", kNoPerson, 17, 0x0002, {0xF, 0x5, 0x5}, "000122234AA8CD568A9KEFAAL999GHM", 4}, // 117 바켄틴
    {"\xB9\xD9\xC5\xA9", kNoPerson, 18, 0x0002, {0xF, 0xF, 0x5}, "000122234AA8CD568A9KEFAAL999GHM", 4}, // 118 바크
    {"\xBD\xB1", kNoPerson, 19, 0x0002, {0xF, 0xF, 0xF}, "000122234AA8CD568A9KEFAAL999GHM", 4}, // 119 쉽
    {"\xBC\xD2\xC7\xFC\xB0\xB6\xB8\xAE", kNoPerson, 20, 0x0000, {0x0, 0x1, 0x0}, "-0-1-2234A9-CD56B--------------", 1}, // 120 소형갤리
    {"\xB0\xB6\xB8\xAE", kNoPerson, 21, 0x0000, {0x0, 0x1, 0x0}, "-0-122234AA8CD5697-KEF9BL------", 2}, // 121 갤리
    {"\xB4\xEB\xC7\xFC\xB0\xB6\xB8\xAE", kNoPerson, 22, 0x0000, {0x1, 0x1, 0x0}, "00-122234AA8CD5677AKEF99L9BBGHM", 3}, // 122 대형갤리
    {"\xB0\xB6\xB8\xAE\xBD\xBA", kNoPerson, 23, 0x00c0, {0x1, 0x1, 0x1}, "000122234A88CD5677AKEF99LBB9GJM", 4}, // 123 갤리스
    {"\xB4\xD9\xBF\xEC", kNoPerson, 24, 0x0000, {0x1, 0x1, 0x0}, "00-1-2234AA-CD569--------------", 0}, // 124 다우
    {"\xBB\xEF\xBA\xCE\xC5\xA9", kNoPerson, 25, 0x0000, {0x1, 0x1, 0x1}, "000122234AA8CD567A-KEF99L------", 1}, // 125 삼부크
    {"\xC1\xF6\xBA\xA4", kNoPerson, 26, 0x0000, {0x1, 0x1, 0x1}, "000122234778CD56A8AKEFAAL999GJM", 2}, // 126 지벡
    {"\xBC\xD2\xC7\xFC\xC1\xA4\xC5\xA9", kNoPerson, 27, 0x0000, {0x0, 0x3, 0x0}, "-0-1-2234AA-CD569--------------", 0}, // 127 소형정크
    {"\xC1\xA4\xC5\xA9", kNoPerson, 28, 0x0000, {0x3, 0x1, 0x0}, "00-122234AA7CD569A-KEF99L------", 1}, // 128 정크
    {"\xB4\xEB\xC7\xFC\xC1\xA4\xC5\xA9", kNoPerson, 29, 0x0000, {0x3, 0x3, 0x1}, "000122234778CD56A7AKEF99LAA9GHM", 3}, // 129 대형정크
    {"\xB0\xFC\xBC\xB1", kNoPerson, 30, 0x0000, {0x0, 0x3, 0x0}, "-0-1-2234A9-CD56B--------------", 0}, // 130 관선
    {"\xBC\xD2\xC7\xFC\xB9\xFC\xBC\xB1", kNoPerson, 31, 0x0000, {0x0, 0x3, 0x0}, "-0-122234AA9CD569B-KEFA9L------", 1}, // 131 소형범선
    {"\xBC\xD2\xC7\xFC\xB9\xFC\xBC\xB1", kNoPerson, 32, 0x0000, {0x3, 0x1, 0x0}, "00-122234AA9CD56AA9KEF9AL9BBGHM", 2}, // 132 소형범선
    {"\xC3\xB6\xB0\xA9\xBC\xB1", kNoPerson, 33, 0x00c4, {0x0, 0x3, 0x0}, "-0-122234A88CD5677AKEF99LBB9GJM", 4}, // 133 철갑선
    {"\xBB\xF3\xBF\xEB\xC4\xAB\xB6\xF4", kNoPerson, 4, 0x0033, {0xF, 0xF, 0x5}, "000122234AA9CD569A9KEF799999GHA", 1}, // 134 상용카락
    {"\xBB\xF3\xBF\xEB\x20\xB0\xE6\x20\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 5, 0x0011, {0xF, 0xF, 0x5}, "000122234AA8CD56AA-KEF99A------", 2}, // 135 상용 경 갤리온
    {"\xBB\xF3\xBF\xEB\x20\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 6, 0x00f1, {0xF, 0xF, 0x5}, "000122234AA8CD569A7KEF89999AGJA", 3}, // 136 상용 갤리온
    {"\xBB\xF3\xBF\xEB\x20\xC7\xC9\xB3\xD7\xBD\xBA", kNoPerson, 8, 0x0031, {0xF, 0xF, 0x5}, "000122234AA8CD56AAAKEF999799GJ9", 3}, // 137 상용 핀네스
    {"\xBB\xF3\xBF\xEB\x20\xBC\xD2\xC7\xFC\x20\xB9\xFC\xBC\xB1", kNoPerson, 31, 0x0011, {0x0, 0xF, 0x0}, "-0-122234AA9CD569A-KEFB9A------", 1}, // 138 상용 소형 범선
    {"\xBB\xF3\xBF\xEB\x20\xBC\xD2\xC7\xFC\x20\xB9\xFC\xBC\xB1", kNoPerson, 32, 0x0033, {0xF, 0x5, 0x0}, "00-122234AA9CD56AA9KEF9A99BBGH9", 2}, // 139 상용 소형 범선
    {"\xBB\xF3\xBF\xEB\x20\xBA\xEA\xB8\xAE\xB1\xD7", kNoPerson, 12, 0x0011, {0xF, 0xF, 0x0}, "00-122234AAACD569A-KEF99A------", 2}, // 140 상용 브리그
    {"\xBB\xF3\xBF\xEB\x20\xBA\xEA\xB8\xAE\xC4\xAD\xC6\xBE", kNoPerson, 11, 0x0011, {0xF, 0x5, 0x0}, "00-122234AAACD569A-KEF99A------", 2}, // 141 상용 브리칸틴
    {"\xBB\xF3\xBF\xEB\x20\xC4\xC9\xC4\xA1", kNoPerson, 10, 0x0011, {0x5, 0x5, 0x0}, "00-122234AAACD569A-KEF99A------", 2}, // 142 상용 케치
    {"\xB9\xAB\xC0\xE5\x20\xB0\xFC\xBC\xB1", kNoPerson, 30, 0x00c4, {0x0, 0x3, 0x0}, "-0-1-223489-CD56B--------------", 0}, // 143 무장 관선
    {"\xB9\xAB\xC0\xE5\x20\xBC\xD2\xC7\xFC\x20\xB9\xFC\xBC\xB1", kNoPerson, 31, 0x00d4, {0x0, 0x3, 0x0}, "-0-1222348A9CD569A-KEFB97------", 1}, // 144 무장 소형 범선
    {"\xB9\xAB\xC0\xE5\x20\xBC\xD2\xC7\xFC\x20\xB9\xFC\xBC\xB1", kNoPerson, 32, 0x00f4, {0x3, 0x1, 0x0}, "00-122234889CD56A99KEF9A79BBGH7", 2}, // 145 무장 소형 범선
    {"\xB1\xBA\xBF\xEB\x20\xC3\xB6\xB0\xA9\xBC\xB1", kNoPerson, 33, 0x00fc, {0x0, 0x3, 0x0}, "-0-122234888CD56778KEF997BB9GJ9", 4}, // 146 군용 철갑선
    {"\xBB\xF3\xBF\xEB\x20\xC7\xC1\xB7\xF9\xC6\xAE", kNoPerson, 7, 0x0011, {0xF, 0xF, 0x5}, "000122234AA9CD56AA-KEF99A------", 2}, // 147 상용 프류트
    {"\xBB\xF3\xBF\xEB\x20\xB3\xAA\xBF\xC0", kNoPerson, 3, 0x0011, {0xF, 0x5, 0x0}, "00-122234AA9CD569A-KEF99A------", 1}, // 148 상용 나오
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xC4\xDA\xB8\xA3\xBA\xAA", kNoPerson, 13, 0x0000, {0xF, 0x5, 0x0}, "00-1-2234AA-CD569--------------", 1}, // 149 수송용 코르벳
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xC7\xC1\xB8\xAE\xB1\xEA", kNoPerson, 14, 0x0011, {0xF, 0xF, 0x5}, "000122234AA7CD5698-KEF99A------", 2}, // 150 수송용 프리깃
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xC0\xFC\xBF\xAD\xC7\xD4", kNoPerson, 15, 0x00f3, {0xF, 0xF, 0x5}, "000122234AA7CD56A8AKEF989999GJA", 4}, // 151 수송용 전열함
    {"\xBB\xF3\xBF\xEB\x20\xBD\xBA\xC4\xED\xB3\xCA", kNoPerson, 16, 0x0033, {0x5, 0x5, 0x5}, "000122234AA8CD56AA9KEF8A9999GH9", 4}, // 152 상용 스쿠너
    {"\xBB\xF3\xBF\xEB\x20\xB9\xD9\xC4\xCB\xC6\xBE", kNoPerson, 17, 0x0033, {0xF, 0x5, 0x5}, "000122234AA8CD56AA9KEF8A9999GH9", 4}, // 153 상용 바켄틴
    {"\xBB\xF3\xBF\xEB\x20\xB9\xD9\xC5\xA9", kNoPerson, 18, 0x0033, {0xF, 0xF, 0x5}, "000122234AA8CD56AA9KEF8A9999GH9", 4}, // 154 상용 바크
    {"\xBB\xF3\xBF\xEB\x20\xBD\xB1", kNoPerson, 19, 0x0033, {0xF, 0xF, 0xF}, "000122234AA8CD56AA9KEF8A9999GH9", 4}, // 155 상용 쉽
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xB0\xB6\xB8\xAE", kNoPerson, 21, 0x0011, {0x0, 0x5, 0x0}, "-0-122234AAACD5697-KEFB9A------", 2}, // 156 수송용 갤리
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xB4\xEB\xC7\xFC\x20\xB0\xB6\xB8\xAE", kNoPerson, 22, 0x0033, {0x5, 0x5, 0x0}, "00-122234AAACD569AAKEF9997BBGH9", 3}, // 157 수송용 대형 갤리
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xB0\xB6\xB8\xAE\xBD\xBA", kNoPerson, 23, 0x00f3, {0x5, 0x5, 0x5}, "000122234AA8CD567A8KEF99ABB9GJA", 4}, // 158 수송용 갤리스
    {"\xBB\xF3\xBF\xEB\x20\xBB\xEF\xBA\xCE\xC5\xA9", kNoPerson, 25, 0x0011, {0x5, 0x5, 0x5}, "000122234AA8CD56AA-KEF99A------", 1}, // 159 상용 삼부크
    {"\xBB\xF3\xBF\xEB\x20\xC1\xF6\xBA\xA4", kNoPerson, 26, 0x0033, {0x5, 0x5, 0x5}, "000122234AAACD56AA8KEF799999GJ9", 2}, // 160 상용 지벡
    {"\xBB\xF3\xBF\xEB\x20\xC1\xA4\xC5\xA9", kNoPerson, 28, 0x0011, {0xF, 0x5, 0x0}, "00-122234AAACD569A-KEF99A------", 1}, // 161 상용 정크
    {"\xBB\xF3\xBF\xEB\x20\xB4\xEB\xC7\xFC\x20\xC1\xA4\xC5\xA9", kNoPerson, 29, 0x0033, {0xF, 0xF, 0x5}, "000122234AA8CD56AAAKEF999779GH9", 3}, // 162 상용 대형 정크
    {"\xBC\xF6\xBC\xDB\xBF\xEB\x20\xC3\xB6\xB0\xA9\xBC\xB1", kNoPerson, 33, 0x00f7, {0x0, 0x7, 0x0}, "-0-122234AA8CD567A8KEF99ABB9GJA", 4}, // 163 수송용 철갑선
    {"\xB9\xAB\xC0\xE5\x20\xC7\xD1\xC0\xDA\xC4\xDB", kNoPerson, 0, 0x00c4, {0x0, 0x3, 0x0}, "-0-1-2234A8-CD569--------------", 0}, // 164 무장 한자콕
    {"\xB9\xAB\xC0\xE5\x20\xB6\xF3\xC6\xBC\xB3\xAA", kNoPerson, 1, 0x00c4, {0x1, 0x1, 0x0}, "00-1-223478-CD569--------------", 0}, // 165 무장 라티나
    {"\xB9\xAB\xC0\xE5\x20\xB7\xB9\xC5\xE6\xB4\xD9", kNoPerson, 2, 0x00c4, {0x7, 0x1, 0x0}, "00-1-223478-CD569--------------", 0}, // 166 무장 레톤다
    {"\xB9\xAB\xC0\xE5\x20\xB3\xAA\xBF\xC0", kNoPerson, 3, 0x00d4, {0x7, 0x5, 0x0}, "00-122234789CD5698-KEF99A------", 1}, // 167 무장 나오
    {"\xB9\xAB\xC0\xE5\x20\xC4\xAB\xB6\xF4", kNoPerson, 4, 0x00f4, {0x7, 0x7, 0x5}, "000122234889CD56AA9KEF787999GH7", 1}, // 168 무장 카락
    {"\xB1\xBA\xBF\xEB\x20\xB0\xE6\x20\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 5, 0x00d5, {0x7, 0x7, 0x5}, "000122234788CD5689-KEF997------", 2}, // 169 군용 경 갤리온
    {"\xB1\xBA\xBF\xEB\x20\xB0\xB6\xB8\xAE\xBF\xC2", kNoPerson, 6, 0x00f5, {0x7, 0x7, 0x5}, "000122234887CD56997KEF887999GJ7", 3}, // 170 군용 갤리온
    {"\xB9\xAB\xC0\xE5\x20\xC7\xC1\xB7\xF9\xC6\xAE", kNoPerson, 7, 0x00d5, {0x7, 0x7, 0x5}, "000122234889CD568A-KEF997------", 2}, // 171 무장 프류트
    {"\xB9\xAB\xC0\xE5\x20\xC7\xC9\xB3\xD7\xBD\xBA", kNoPerson, 8, 0x00f5, {0x7, 0x7, 0x5}, "000122234888CD56AA8KEF997799GJ9", 3}, // 172 무장 핀네스
    {"\xB9\xAB\xC0\xE5\x20\xBD\xBD\xB7\xE7\xC7\xC1", kNoPerson, 9, 0x00c4, {0x0, 0x5, 0x0}, "-0-1-223478-CD569--------------", 1}, // 173 무장 슬루프
    {"\xB9\xAB\xC0\xE5\x20\xC4\xC9\xC4\xA1", kNoPerson, 10, 0x00d4, {0x5, 0x5, 0x0}, "00-122234887CD569A-KEF997------", 2}, // 174 무장 케치
    {"\xB9\xAB\xC0\xE5\x20\xBA\xEA\xB8\xAE\xC4\xAD\xC6\xBE", kNoPerson, 11, 0x00d4, {0xF, 0x5, 0x0}, "00-122234887CD569A-KEF997------", 2}, // 175 무장 브리칸틴
    {"\xB9\xAB\xC0\xE5\x20\xBA\xEA\xB8\xAE\xB1\xD7", kNoPerson, 12, 0x00d4, {0xF, 0xF, 0x0}, "00-122234887CD569A-KEF997------", 2}, // 176 무장 브리그
    {"\xB1\xBA\xBF\xEB\x20\xC4\xDA\xB8\xA3\xBA\xAA", kNoPerson, 13, 0x00c4, {0xF, 0x5, 0x0}, "00-1-223478-CD569--------------", 1}, // 177 군용 코르벳
    {"\xB1\xBA\xBF\xEB\x20\xC7\xC1\xB8\xAE\xB1\xEA", kNoPerson, 14, 0x00d5, {0xF, 0xF, 0x5}, "000122234887CD5698-KEF997------", 2}, // 178 군용 프리깃
    {"\xB1\xBA\xBF\xEB\x20\xC0\xFC\xBF\xAD\xC7\xD4", kNoPerson, 15, 0x00f6, {0xF, 0xF, 0x5}, "000122234877CD56887KEF989999GJ9", 4}, // 179 군용 전열함
    {"\xB9\xAB\xC0\xE5\x20\xBD\xBA\xC4\xED\xB3\xCA", kNoPerson, 16, 0x00f6, {0x5, 0x5, 0x5}, "000122234888CD567A9KEF8A7999GH7", 4}, // 180 무장 스쿠너
    {"\xB9\xAB\xC0\xE5\x20\xB9\xD9\xC4\xCB\xC6\xBE", kNoPerson, 17, 0x00f6, {0xF, 0x5, 0x5}, "000122234888CD567A9KEF8A7999GH7", 4}, // 181 무장 바켄틴
    {"\xB9\xAB\xC0\xE5\x20\xB9\xD9\xC5\xA9", kNoPerson, 18, 0x00f6, {0xF, 0xF, 0x5}, "000122234888CD567A9KEF8A7999GH7", 4}, // 182 무장 바크
    {"\xB9\xAB\xC0\xE5\x20\xBD\xB1", kNoPerson, 19, 0x00f6, {0xF, 0xF, 0xF}, "000122234888CD567A9KEF8A7999GH7", 4}, // 183 무장 쉽
    {"\xB9\xAB\xC0\xE5\x20\xBC\xD2\xC7\xFC\x20\xB0\xB6\xB8\xAE", kNoPerson, 20, 0x00c4, {0x0, 0x1, 0x0}, "-0-1-223489-CD56B--------------", 1}, // 184 무장 소형 갤리
    {"\xB9\xAB\xC0\xE5\x20\xB0\xB6\xB8\xAE", kNoPerson, 21, 0x00d4, {0x0, 0x1, 0x0}, "-0-1222348A8CD5697-KEFB97------", 2}, // 185 무장 갤리
    {"\xB9\xAB\xC0\xE5\x20\xB4\xEB\xC7\xFC\x20\xB0\xB6\xB8\xAE", kNoPerson, 22, 0x00f4, {0x1, 0x1, 0x0}, "00-122234888CD569A7KEF9987BBGH7", 3}, // 186 무장 대형 갤리
    {"\xB1\xBA\xBF\xEB\x20\xB0\xB6\xB8\xAE\xBD\xBA", kNoPerson, 23, 0x00f4, {0x1, 0x1, 0x1}, "000122234888CD56778KEF997BB9GJ7", 4}, // 187 군용 갤리스
    {"\xB9\xAB\xC0\xE5\x20\xB4\xD9\xBF\xEC", kNoPerson, 24, 0x00c4, {0x1, 0x1, 0x0}, "00-1-223488-CD569--------------", 0}, // 188 무장 다우
    {"\xB9\xAB\xC0\xE5\x20\xBB\xEF\xBA\xCE\xC5\xA9", kNoPerson, 25, 0x00d4, {0x1, 0x1, 0x1}, "000122234878CD567A-KEF997------", 1}, // 189 무장 삼부크
    {"\xB9\xAB\xC0\xE5\x20\xC1\xF6\xBA\xA4", kNoPerson, 26, 0x00f4, {0x1, 0x1, 0x1}, "000122234888CD56AA8KEF777999GJ7", 2}, // 190 무장 지벡
    {"\xB9\xAB\xC0\xE5\x20\xBC\xD2\xC7\xFC\x20\xC1\xA4\xC5\xA9", kNoPerson, 27, 0x00c4, {0x0, 0x3, 0x0}, "-0-1-22347A-CD569--------------", 0}, // 191 무장 소형 정크
    {"\xB9\xAB\xC0\xE5\x20\xC1\xA4\xC5\xA9", kNoPerson, 28, 0x00d4, {0x3, 0x1, 0x0}, "00-122234887CD569A-KEF997------", 1}, // 192 무장 정크
    {"\xB9\xAB\xC0\xE5\x20\xB4\xEB\xC7\xFC\x20\xC1\xA4\xC5\xA9", kNoPerson, 29, 0x00f4, {0x3, 0x3, 0x1}, "000122234888CD56AA7KEF999779GH9", 3}, // 193 무장 대형 정크
    {"\xB8\xDE\xB8\xAE", 0, 1, 0x0000, {0x1, 0x1, 0x0}, "00-1-2234AA-CD569--------------", 1}, // 194 메리
    {"\xBA\xA3\xBD\xBA\xC5\xB8\xB7\xCE\xBD\xBA", 1, 11, 0x0000, {0x5, 0x5, 0x0}, "00-122234879CD56AA-KEF99L------", 1}, // 195 베스타로스
    {"\xBE\xC6\xB8\xA5\xC7\xF0", 2, 1, 0x0000, {0x1, 0x1, 0x0}, "00-1-2234AA-CD569--------------", 0}, // 196 아른헴
    {"\xC3\xE1\xBD\xC5", 3, 28, 0x0000, {0x3, 0x1, 0x0}, "00-122234AA7CD569A-CEF99L------", 1}, // 197 춘신
    {"\xC8\xAD\xC3\xA2", kNoPerson, 28, 0x0000, {0x3, 0x1, 0x0}, "00-122234AA7CD569A-CEF99L------", 1}, // 198 화창
    {"\xBF\xA1\xBD\xBA\xC6\xE4\xB6\xF5\xBB\xE7", 4, 3, 0x0000, {0x7, 0x5, 0x0}, "00-122234AA9CD569A-KEF99L------", 3}, // 199 에스페란사
    {"\xBE\xC8\xB3\xAA\xBD\xC3\xB8\xAE\xBE\xC6", 5, 26, 0x0033, {0x5, 0x5, 0x5}, "000122234AAACD56AA8KEF79L999GJM", 1}, // 200 안나시리아
    {"\xB6\xF3\xBF\xEC\xC4\xAB", 6, 3, 0x0000, {0x7, 0x5, 0x0}, "00-122234AA9CD569A-KEF99L------", 1}, // 201 라우카
    {"\xB1\xAB\xBE\xEE", 197, 34, 0x0000, {0x0, 0x0, 0x0}, "-------------------------------", 0}, // 202 괴어
    {"\xB0\xC5\xB4\xEB\x20\xBF\xC0\xC2\xA1\xBE\xEE", 197, 35, 0x0000, {0x0, 0x0, 0x0}, "-------------------------------", 0}, // 203 거대 오징어
    {"\xBB\xF3\xBE\xEE", 197, 36, 0x0000, {0x0, 0x0, 0x0}, "-------------------------------", 0}, // 204 상어
    {"\xC8\xF2\x20\xB0\xED\xB7\xA1", 197, 37, 0x0000, {0x0, 0x0, 0x0}, "-------------------------------", 0}, // 205 흰 고래
    {"\xC0\xAF\xB7\xC9\xBC\xB1", 197, 38, 0x00f1, {0xF, 0x7, 0x5}, "000122234AA8CD56A88KEF778799GJ7", 1}, // 206 유령선
};

// Takes a single character and keeps no state, so a caller walks a cabins string itself, with
// index 0 to 30 as the cabin number. In the string of type 4, "000122234A87CD56AA9KEFA9L999GHM",
// cabin 9 has 'A' and gives 10, cabin 11 has '7' and gives 7, and cabin 30 has 'M' and gives 22.
// Decode the string of the table that is meant, since the two can differ for one type: for type
// 21, cabins 17, 22 and 23 are 'B', '7', '9' in the type table but '7', '9', 'B' in ship record
// 121.
int DecodeCabinCode(char code)
{
    // The language guarantees that the digits follow one another, so the distance from '0' is the
    // kind itself: '7' gives 7. This range and the letter range do not overlap, so the order of
    // the two tests does not affect the result.
    if (code >= '0' && code <= '9')
        return code - '0';
    // The letters continue the count where the digits stop: 'A' gives 10, 'C' gives 10 + 2 = 12
    // and 'M' gives 10 + 12 = 22. This relies on A to M being consecutive in the character set, as
    // they are in ASCII. Only capitals count, so 'a' falls through to the last return. The range
    // cannot simply be extended by a letter, because 'N' would give 23, the value that already
    // means no cabin.
    if (code >= 'A' && code <= 'M')
        return 10 + (code - 'A');
    // Reached by '-' and by every character outside both ranges, so a mistyped code cannot be told
    // from an absent cabin by its result. The string's closing zero, at index 31, also gives 23,
    // which means the result does not mark the end of the string and the caller has to count the
    // cabins. A byte of 0x80 or more ends here whether char is signed or not: it is either
    // negative, below '0', or greater than 'M'. In the rows of types 34 to 37 every cabin takes
    // this path.
    return 23;
}

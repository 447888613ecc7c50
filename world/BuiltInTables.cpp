// Written by `tv4data recordtables` from the sample world's records
// (tools/records); regenerate rather than edit.
#include "world/BuiltInTables.h"

// A row's position is the person's number; nothing in the row repeats it, so a row added or
// dropped in the middle renumbers the rows after it. The full name reads first, third, second
// string: row 2 gives 이자벨라, then 반, then 헤이든. A name that is not split stands whole in the first
// string with two nulls, as in row 3 and from row 98 to the end, so the second and third need a
// null test; the third is set only where the second is. Names are not unique: rows 139 and 239
// hold the same text.
const SPersonNameRow g_personNameTable[kPersonCount] = {
    {"\xC1\xD6\xBE\xD3", "\xC6\xE4\xC7\xEC\xC0\xCC\xB6\xF3", nullptr}, // 0 주앙 페헤이라
    {"\xBF\xA1\xB8\xAE\xC5\xA9", "\xBD\xBA\xB9\xDD\xBA\xA3\xB8\xAE", nullptr}, // 1 에리크 스반베리
    {"\xC0\xCC\xC0\xDA\xBA\xA7\xB6\xF3", "\xC7\xEC\xC0\xCC\xB5\xE7", "\xB9\xDD"}, // 2 이자벨라 반 헤이든
    {"\xB0\xAD\xC5\xC2\xC0\xB1", nullptr, nullptr}, // 3 강태윤
    {"\xB9\xAB\xB6\xF3\xC4\xAB\xB9\xCC\xA1\xA1\xB0\xD5\xC1\xB6", nullptr, nullptr}, // 4 무라카미　겐조
    {"\xC7\xCF\xBB\xEA", "\xC4\xAB\xB8\xAE\xB9\xCC", "\xBE\xCB"}, // 5 하산 알 카리미
    {"\xB0\xFA\xB8\xAE\xBF\xC0\xB3\xD8\xBD\xBA", nullptr, nullptr}, // 6 과리오넥스
    {"\xC0\xE8", "\xC7\xCF\xC6\xDB", nullptr}, // 7 잭 하퍼
    {"\xB7\xCE\xB7\xBB\xC3\xCA", "\xBA\xA7\xB8\xAE\xB4\xCF", nullptr}, // 8 로렌초 벨리니
    {"\xB5\xF0\xBF\xA1\xB0\xED", "\xB8\xF3\xC5\xD7\xBD\xBA", nullptr}, // 9 디에고 몬테스
    {"\xC1\xF8\xBC\xD2\xB8\xED", nullptr, nullptr}, // 10 진소명
    {"\xC0\xAF\xBC\xF6\xC7\xC1", "\xB6\xF3\xC1\xF6", "\xBE\xCB"}, // 11 유수프 알 라지
    {"\xC7\xCB", "\xC4\xDA\xB8\xA3\xB3\xDA\xB8\xAE\xBD\xBA", nullptr}, // 12 핌 코르넬리스
    {"\xB6\xF3\xC6\xC4\xBF\xA4", "\xC5\xE4\xB7\xB9\xBD\xBA", "\xB5\xA5"}, // 13 라파엘 데 토레스
    {"\xC7\xD1\xBD\xBA", "\xB9\xC1\xB7\xAF", nullptr}, // 14 한스 뮐러
    {"\xBE\xDF\xB1\xD4\xA1\xA1\xC1\xD6\xBA\xA3\xBF\xA1", nullptr, nullptr}, // 15 야규　주베에
    {"\xC6\xBC\xBE\xC6\xB1\xB8", "\xBD\xC7\xB9\xD9", nullptr}, // 16 티아구 실바
    {"\xBF\xC3\xB6\xF3\xC7\xC1", "\xC7\xD1\xBC\xBE", nullptr}, // 17 올라프 한센
    {"\xB8\xB6\xB8\xA3\xC4\xDA", "\xBD\xBA\xC7\xC7\xB3\xEE\xB6\xF3", nullptr}, // 18 마르코 스피놀라
    {"\xBC\xD2\xC7\xC7\xBE\xC6", "\xC4\xAB\xB7\xBC\xB8\xAE", nullptr}, // 19 소피아 카렐리
    {"\xC0\xAA\xB8\xAE\xBE\xF6", "\xBD\xBA\xC5\xC4\xB8\xAE", nullptr}, // 20 윌리엄 스탠리
    {"\xB9\xAB\xB6\xF3\xB5\xE5", "\xC5\xB8\xB8\xA3\xC7\xD1", nullptr}, // 21 무라드 타르한
    {"\xBE\xC8\xC5\xE4\xB4\xCF\xBF\xC0", "\xBA\xA3\xB0\xA1", nullptr}, // 22 안토니오 베가
    {"\xBF\xD5\xB4\xEB\xC3\xE6", nullptr, nullptr}, // 23 왕대충
    {"\xC7\xEE\xB5\xE5\xB8\xAF", "\xB5\xA5\xBA\xEA\xB8\xAE\xBD\xBA", nullptr}, // 24 헨드릭 데브리스
    {"\xB8\xB6\xB4\xA9\xBF\xA4", "\xB7\xCE\xC7\xCF\xBD\xBA", nullptr}, // 25 마누엘 로하스
    {"\xB6\xF3\xB8\xB6\xC2\xF9\xB5\xE5\xB6\xF3", "\xBB\xFE\xBD\xBA\xC6\xAE\xB8\xAE", nullptr}, // 26 라마찬드라 샤스트리
    {"\xB7\xCE\xBB\xE7", "\xC6\xE4\xB7\xB9\xC0\xCC\xB6\xF3", nullptr}, // 27 로사 페레이라
    {"\xC1\xA4\xB9\xAE\xBC\xF6", nullptr, nullptr}, // 28 정문수
    {"\xC0\xDA\xC0\xCC\xB3\xB3", "\xC7\xCF\xBB\xEA", nullptr}, // 29 자이납 하산
    {"\xB8\xB6\xC6\xBC\xBE\xC6\xBD\xBA", "\xC6\xF7\xB0\xD6", nullptr}, // 30 마티아스 포겔
    {"\xBE\xCB\xB7\xB9\xBB\xEA\xB5\xE5\xB7\xCE", "\xC4\xDC\xC6\xBC", nullptr}, // 31 알레산드로 콘티
    {"\xBE\xD9\xB8\xAE\xBD\xBA", "\xB1\xD7\xB8\xB0", nullptr}, // 32 앨리스 그린
    {"\xC8\xB2\xBA\xB8\xC3\xE6", nullptr, nullptr}, // 33 황보충
    {"\xC6\xE4\xB5\xA5\xB8\xAE\xC4\xDA", "\xB7\xCE\xBD\xC3", nullptr}, // 34 페데리코 로시
    {"\xBE\xC6\xB1\xC3", "\xBC\xF6\xB7\xAA", nullptr}, // 35 아궁 수랴
    {"\xBC\xFA\xB7\xB9\xC0\xCC\xB8\xB8", "\xB8\xB6\xC8\xE5\xB8\xAE", "\xBE\xCB"}, // 36 술레이만 알 마흐리
    {"\xC4\xAB\xB8\xA3\xB8\xE0", "\xB7\xCE\xC6\xE4\xBD\xBA", nullptr}, // 37 카르멘 로페스
    {"\xB7\xE7\xBD\xC3\xBE\xC6", "\xB8\xE0\xB5\xB5\xBB\xE7", "\xB5\xA5"}, // 38 루시아 데 멘도사
    {"\xBF\xA1\xB5\xE5\xBF\xF6\xB5\xE5", "\xBA\xED\xB7\xB9\xC0\xCC\xC5\xA9", nullptr}, // 39 에드워드 블레이크
    {"\xC7\xCF\xC0\xCE\xB8\xAE\xC8\xF7", "\xBA\xA3\xBD\xBA\xC5\xCD\xB8\xB8", nullptr}, // 40 하인리히 베스터만
    {"\xB0\xEF\xBB\xEC\xB7\xCE", "\xB8\xDE\xB5\xF0\xB3\xAA", "\xB5\xA5"}, // 41 곤살로 데 메디나
    {"\xC7\xC7\xBF\xA1\xC6\xAE\xB7\xCE", "\xB1\xD7\xB8\xAE\xB8\xB6\xB4\xCF", nullptr}, // 42 피에트로 그리마니
    {"\xC4\xC9\xB8\xBB", "\xC6\xC4\xBB\xFE", nullptr}, // 43 케말 파샤
    {"\xC5\xA9\xB8\xAE\xBD\xBA\xC6\xBC\xBE\xC8", "\xBC\xE8\xB7\xBB\xBC\xBE", nullptr}, // 44 크리스티안 쇠렌센
    {"\xB9\xAB\xBD\xBA\xC5\xB8\xC6\xC4", "\xB6\xF3\xC0\xCC\xBD\xBA", nullptr}, // 45 무스타파 라이스
    {"\xC4\xAB\xBD\xC9", "\xB8\xB6\xBD\xBA\xB8\xAE", "\xBE\xCB"}, // 46 카심 알 마스리
    {"\xB9\xD9\xB6\xF3\xC4\xAB", "\xB9\xB6\xB0\xA1", nullptr}, // 47 바라카 뭉가
    {"\xB6\xF3\xB8\xB6", "\xB9\xD9\xB8\xA3\xB8\xB6", nullptr}, // 48 라마 바르마
    {"\xC0\xCC\xBD\xBA\xC4\xAD\xB4\xD9\xB8\xA3", nullptr, nullptr}, // 49 이스칸다르
    {"\xB8\xB6\xB6\xFB\xC4\xAB", "\xB4\xD9\xBF\xA8", nullptr}, // 50 마랑카 다엥
    {"\xC0\xD3\xB5\xB5\xB0\xC7", nullptr, nullptr}, // 51 임도건
    {"\xB4\xCF\xBD\xC3\xB9\xAB\xB6\xF3\xA1\xA1\xB8\xB6\xBB\xE7\xB3\xAA\xB8\xAE", nullptr, nullptr}, // 52 니시무라　마사나리
    {"\xB7\xCE\xB5\xE5\xB8\xAE\xB0\xED", "\xBE\xCB\xB9\xD9\xB6\xF3\xB5\xB5", "\xB5\xA5"}, // 53 로드리고 데 알바라도
    {"\xC5\xE8", "\xBE\xD6\xBD\xC3\xBA\xF1", nullptr}, // 54 톰 애시비
    {"\xBE\xC6\xC6\xF9\xBC\xF6", "\xB8\xE1\xB7\xE7", "\xB5\xE5"}, // 55 아폰수 드 멜루
    {"\xC0\xCC\xB9\xDD", "\xB0\xED\xB5\xD1\xB8\xAE\xC4\xA1", nullptr}, // 56 이반 고둘리치
    {"\xC0\xAA\xB8\xAE\xBE\xF6", "\xC4\xDA\xC5\xA9", nullptr}, // 57 윌리엄 코크
    {"\xB5\xF0\xB8\xA3\xC5\xA9", "\xC7\xCF\xB8\xA3\xC5\xE4\xC8\xE5", nullptr}, // 58 디르크 하르토흐
    {"\xC5\xAC\xB6\xF3\xBF\xEC\xBD\xBA", "\xBA\xA3\xC4\xBF", nullptr}, // 59 클라우스 베커
    {"\xBA\xA3\xB8\xA3\xB3\xAA\xB8\xA3\xB5\xB5", "\xBE\xCB\xB9\xD9\xB7\xB9\xBD\xBA", nullptr}, // 60 베르나르도 알바레스
    {"\xBE\xC8\xB5\xE5\xB7\xB9\xBE\xC6", "\xB7\xCE\xB7\xB9\xB4\xDC", nullptr}, // 61 안드레아 로레단
    {"\xBE\xCB\xB8\xAE", "\xB7\xB9\xC0\xCC\xBD\xBA", nullptr}, // 62 알리 레이스
    {"\xC6\xE4\xB5\xA5\xB8\xA3", "\xBD\xBA\xC4\xDA\xBF\xEC", nullptr}, // 63 페데르 스코우
    {"\xC7\xCF\xBB\xEA", "\xBE\xC6\xB0\xA1", nullptr}, // 64 하산 아가
    {"\xBF\xC0\xB8\xB6\xB8\xA3", "\xC6\xC4\xB7\xE7\xC5\xA9", nullptr}, // 65 오마르 파루크
    {"\xB4\xD9\xBF\xEC\xB5\xF0", "\xC5\xB0\xBA\xC0\xB0\xED", nullptr}, // 66 다우디 키봉고
    {"\xC4\xEF\xC7\xD2\xB8\xAE", "\xB8\xB6\xB6\xF3\xC4\xAB\xB8\xA3", nullptr}, // 67 쿤할리 마라카르
    {"\xBE\xD0\xB5\xD1", "\xC0\xDA\xB8\xBB", nullptr}, // 68 압둘 자말
    {"\xB4\xD9\xB8\xA3\xB8\xB6", "\xBF\xCD\xBE\xE7", nullptr}, // 69 다르마 와양
    {"\xBF\xC0\xB8\xED\xB0\xE6", nullptr, nullptr}, // 70 오명경
    {"\xBD\xC3\xB8\xB6\xC1\xEE\xA1\xA1\xBF\xE4\xBD\xC3\xBF\xC0", nullptr, nullptr}, // 71 시마즈　요시오
    {"\xC7\xC1\xB6\xF5\xBD\xC3\xBD\xBA\xC4\xDA", "\xB0\xA1\xB6\xF3\xC0\xCC", "\xB5\xA5"}, // 72 프란시스코 데 가라이
    {"\xC0\xCC\xBB\xE7\xBA\xA7", "\xB8\xF3\xC5\xE4\xBE\xDF", nullptr}, // 73 이사벨 몬토야
    {"\xC7\xD8\xB8\xAE", "\xBA\xEA\xB8\xAE\xC1\xF6\xBD\xBA", nullptr}, // 74 해리 브리지스
    {"\xBE\xE1", "\xB4\xD9\xC0\xA7\xC4\xBF\xB8\xA3", nullptr}, // 75 얀 다위커르
    {"\xBF\xC0\xC5\xE4", "\xC5\xA9\xB6\xF3\xBF\xEC\xBD\xBA", nullptr}, // 76 오토 크라우스
    {"\xBA\xF1\xBF\xA1\xB8\xA5", "\xBD\xBA\xC5\xF5\xB7\xB9", nullptr}, // 77 비에른 스투레
    {"\xC6\xE4\xB8\xA3\xB3\xB6", "\xB0\xED\xB8\xDE\xBD\xBA", nullptr}, // 78 페르낭 고메스
    {"\xB4\xCF\xC4\xDD\xB7\xCE", "\xC6\xC4\xBD\xC3", nullptr}, // 79 니콜로 파시
    {"\xBE\xDF\xB4\xCF\xBD\xBA", "\xC4\xDA\xBD\xBA\xC5\xB8\xBD\xBA", nullptr}, // 80 야니스 코스타스
    {"\xBC\xBC\xC0\xCC\xB5\xF0", "\xBE\xCB\xB8\xAE", nullptr}, // 81 세이디 알리
    {"\xBE\xC6\xBA\xCE\xB9\xD9\xC5\xA9\xB8\xA3", nullptr, nullptr}, // 82 아부바크르
    {"\xB6\xF3\xB1\xB8\xB3\xAA\xC6\xAE", "\xB6\xF3\xBF\xC0", nullptr}, // 83 라구나트 라오
    {"\xC0\xC0\xBF\xEC\xBF\xBA", "\xBE\xC8", "\xB9\xDD"}, // 84 응우옌 반 안
    {"\xB8\xB6\xC1\xB6\xB0\xAD", nullptr, nullptr}, // 85 마조강
    {"\xC6\xE7\xB8\xAE\xC6\xE4", "\xC4\xAE\xB5\xA5\xB7\xD0", nullptr}, // 86 펠리페 칼데론
    {"\xBA\xA3\xB3\xD7\xB5\xA5\xC5\xE4", "\xC4\xDD\xB7\xD0\xB3\xAA", nullptr}, // 87 베네데토 콜론나
    {"\xC1\xD6\xB0\xFC\xB9\xE9", nullptr, nullptr}, // 88 주관백
    {"\xB7\xE7\xC4\xAB", "\xBA\xA5\xC5\xE4", nullptr}, // 89 루카 벤토
    {"\xBF\xC3\xB8\xAE\xB9\xF6", "\xC5\xA9\xB7\xD2", nullptr}, // 90 올리버 크롬
    {"\xBE\xC6\xC0\xCC\xBB\xFE", "\xB4\xA9\xB8\xA3", nullptr}, // 91 아이샤 누르
    {"\xB0\xD4\xBF\xC0\xB8\xA3\xC5\xA9", "\xBA\xA3\xB8\xA5", "\xC6\xF9"}, // 92 게오르크 폰 베른
    {"\xB8\xB6\xC5\xD7\xBF\xEC\xBD\xBA", "\xB0\xA1\xB8\xA3\xBD\xC3\xBE\xC6", nullptr}, // 93 마테우스 가르시아
    {"\xB9\xCC\xC4\xCC\xB7\xB9", "\xB9\xD9\xB8\xA3\xC5\xE7\xB8\xAE", nullptr}, // 94 미켈레 바르톨리
    {"\xC6\xC7\xB4\xD9\xBF\xF8", nullptr, nullptr}, // 95 판다원
    {"\xB9\xDA\xB8\xB8\xBA\xB9", nullptr, nullptr}, // 96 박만복
    {"\xC0\xAA", "\xC4\xDA\xB9\xF6\xC6\xAE", nullptr}, // 97 윌 코버트
    {"\xB1\xA4\xC0\xE5\xC0\xC7\x20\xBD\xC5\xBB\xE7", nullptr, nullptr}, // 98 광장의 신사
    {"\xB1\xA4\xC0\xE5\xC0\xC7\x20\xB3\xEB\xC0\xCE", nullptr, nullptr}, // 99 광장의 노인
    {"\xB8\xB6\xC0\xBB\x20\xC0\xE5\xB7\xCE", nullptr, nullptr}, // 100 마을 장로
    {"\xBD\xC3\xC0\xE5\xC0\xC7\x20\xC0\xCC\xBE\xDF\xB1\xE2\xB2\xDB", nullptr, nullptr}, // 101 시장의 이야기꾼
    {"\xB1\xA4\xC0\xE5\xC0\xC7\x20\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 102 광장의 상인
    {"\xC7\xD7\xB1\xB8\xC0\xC7\x20\xBC\xD2\xB3\xE2", nullptr, nullptr}, // 103 항구의 소년
    {"\xB0\xC5\xB8\xAE\xC0\xC7\x20\xB9\xAE\xC0\xCE", nullptr, nullptr}, // 104 거리의 문인
    {"\xC0\xE5\xC5\xCD\x20\xBE\xC6\xB3\xAB", nullptr, nullptr}, // 105 장터 아낙
    {"\xB0\xC5\xB8\xAE\xC0\xC7\x20\xB3\xB6\xC0\xCE", nullptr, nullptr}, // 106 거리의 낭인
    {"\xB1\xA4\xC0\xE5\xC0\xC7\x20\xB3\xF3\xC0\xE5\xC1\xD6", nullptr, nullptr}, // 107 광장의 농장주
    {"\xBC\xFA\xC1\xFD\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 108 술집 주인
    {"\xC1\xD6\xC1\xA1\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 109 주점 주인
    {"\xBC\xB1\xBC\xFA\xC1\xFD\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 110 선술집 주인
    {"\xBD\xC3\xB9\xCE", nullptr, nullptr}, // 111 시민
    {"\xB8\xB6\xC0\xBB\x20\xBB\xE7\xB6\xF7", nullptr, nullptr}, // 112 마을 사람
    {"\xB9\xD9\xC0\xDA\xB8\xA3\x20\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 113 바자르 상인
    {"\xB5\xB5\xBD\xC3\x20\xBB\xE7\xB6\xF7", nullptr, nullptr}, // 114 도시 사람
    {"\xC7\xD7\xB1\xB8\x20\xBB\xE7\xB6\xF7", nullptr, nullptr}, // 115 항구 사람
    {"\xBC\xBA\xB3\xBB\x20\xB9\xE9\xBC\xBA", nullptr, nullptr}, // 116 성내 백성
    {"\xB0\xED\xC0\xBB\x20\xB9\xE9\xBC\xBA", nullptr, nullptr}, // 117 고을 백성
    {"\xB8\xB6\xC0\xBB\x20\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 118 마을 상인
    {"\xBD\xC4\xB9\xCE\xC1\xF6\x20\xC1\xD6\xB9\xCE", nullptr, nullptr}, // 119 식민지 주민
    {"\xB1\xB3\xBF\xAA\xBC\xD2\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 120 교역소 주인
    {"\xBD\xC3\xC0\xE5\x20\xC1\xB6\xC7\xD5\xC0\xE5", nullptr, nullptr}, // 121 시장 조합장
    {"\xBE\xC6\xC7\xE0\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 122 아행 주인
    {"\xB5\xB5\xB8\xC5\xBB\xF3\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 123 도매상 주인
    {"\xB1\xB3\xBF\xAA\xBC\xD2\x20\xB0\xA8\xB5\xB6", nullptr, nullptr}, // 124 교역소 감독
    {"\xC1\xB6\xBC\xB1\xBC\xD2\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 125 조선소 주인
    {"\xB4\xD9\xBF\xEC\x20\xC1\xB6\xBC\xB1\xB0\xF8", nullptr, nullptr}, // 126 다우 조선공
    {"\xC1\xA4\xC5\xA9\x20\xC1\xB6\xBC\xB1\xB0\xF8", nullptr, nullptr}, // 127 정크 조선공
    {"\xB9\xE8\x20\xB8\xF1\xBC\xF6\x20\xBF\xEC\xB5\xCE\xB8\xD3\xB8\xAE", nullptr, nullptr}, // 128 배 목수 우두머리
    {"\xC7\xD7\xB8\xB8\x20\xB0\xFC\xB8\xAE", nullptr, nullptr}, // 129 항만 관리
    {"\xBC\xB1\xC2\xF8\xC0\xE5\x20\xB0\xFC\xB8\xAE", nullptr, nullptr}, // 130 선착장 관리
    {"\xC7\xD7\xB1\xB8\x20\xB0\xFC\xB8\xAE", nullptr, nullptr}, // 131 항구 관리
    {"\xC7\xCF\xBF\xAA\xC0\xE5\x20\xB0\xA8\xB5\xB6", nullptr, nullptr}, // 132 하역장 감독
    {"\xBD\xC3\xB9\xDA\xBB\xE7\x20\xB0\xFC\xB8\xAE", nullptr, nullptr}, // 133 시박사 관리
    {"\xC7\xD7\xB1\xB8\x20\xBA\xCE\xB1\xB3", nullptr, nullptr}, // 134 항구 부교
    {"\xBA\xCE\xB5\xCE\x20\xB0\xFC\xB8\xAE", nullptr, nullptr}, // 135 부두 관리
    {"\xBC\xBA\xB9\xAE\x20\xC0\xA7\xBA\xB4", nullptr, nullptr}, // 136 성문 위병
    {"\xBC\xBA\xB9\xAE\x20\xBC\xF6\xBA\xF1\xB4\xEB", nullptr, nullptr}, // 137 성문 수비대
    {"\xBC\xBA\xB9\xAE\xC1\xF6\xB1\xE2", nullptr, nullptr}, // 138 성문지기
    {"\xBC\xBA\xB9\xAE\x20\xBC\xF6\xB9\xAE\xC0\xE5", nullptr, nullptr}, // 139 성문 수문장
    {"\xB0\xFC\xB9\xAE\x20\xB9\xAB\xBB\xE7", nullptr, nullptr}, // 140 관문 무사
    {"\xB1\xB9\xBF\xD5", nullptr, nullptr}, // 141 국왕
    {"\xBF\xD5", nullptr, nullptr}, // 142 왕
    {"\xBC\xFA\xC5\xBA", nullptr, nullptr}, // 143 술탄
    {"\xB8\xB6\xC7\xCF\xB6\xF3\xC0\xDA", nullptr, nullptr}, // 144 마하라자
    {"\xC8\xB2\xC1\xA6", nullptr, nullptr}, // 145 황제
    {"\xBC\xEE\xB1\xBA", nullptr, nullptr}, // 146 쇼군
    {"\xC3\xD1\xB5\xB6", nullptr, nullptr}, // 147 총독
    {"\xC0\xAF\xC0\xFB\xC1\xF6\xB1\xE2", nullptr, nullptr}, // 148 유적지기
    {"\xC0\xAF\xC0\xFB\x20\xBE\xC8\xB3\xBB\xC0\xCE", nullptr, nullptr}, // 149 유적 안내인
    {"\xBB\xE7\xBF\xF8\xC1\xF6\xB1\xE2", nullptr, nullptr}, // 150 사원지기
    {"\xB4\xC4\xC0\xBA\x20\xC5\xBD\xC7\xE8\xB0\xA1", nullptr, nullptr}, // 151 늙은 탐험가
    {"\xC0\xFD\xC0\xC7\x20\xB3\xEB\xBD\xC2", nullptr, nullptr}, // 152 절의 노승
    {"\xBD\xC5\xBB\xE7\xC0\xC7\x20\xBD\xC5\xB0\xFC", nullptr, nullptr}, // 153 신사의 신관
    {"\xBF\xF8\xC1\xD6\xB9\xCE\x20\xBE\xC8\xB3\xBB\xC0\xCE", nullptr, nullptr}, // 154 원주민 안내인
    {"\xBD\xC5\xBA\xCE", nullptr, nullptr}, // 155 신부
    {"\xBF\xA9\xB0\xFC\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 156 여관 주인
    {"\xBC\xF7\xBC\xD2\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 157 숙소 주인
    {"\xB4\xEB\xBB\xF3\x20\xBC\xF7\xBC\xD2\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 158 대상 숙소 주인
    {"\xB0\xB4\xBB\xE7\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 159 객사 주인
    {"\xB0\xB4\xC0\xDC\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 160 객잔 주인
    {"\xBF\xA9\xB0\xFC\x20\xBF\xA9\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 161 여관 여주인
    {"\xBF\xA9\xC0\xCE\xBC\xF7\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 162 여인숙 주인
    {"\xB1\xE6\xB5\xE5\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 163 길드 주인
    {"\xBB\xF3\xC0\xCE\x20\xC1\xB6\xC7\xD5\xC0\xE5", nullptr, nullptr}, // 164 상인 조합장
    {"\xC8\xB8\xB0\xFC\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 165 회관 주인
    {"\xC1\xB6\xC7\xD5\x20\xB5\xCE\xB7\xC9", nullptr, nullptr}, // 166 조합 두령
    {"\xC0\xE8", nullptr, nullptr}, // 167 잭
    {"\xC4\xED\xBE\xC6\xB8\xDE", nullptr, nullptr}, // 168 쿠아메
    {"\xBE\xC6\xC8\xE5\xB8\xDE\xB5\xE5", nullptr, nullptr}, // 169 아흐메드
    {"\xB6\xF3\xBA\xF1", nullptr, nullptr}, // 170 라비
    {"\xBE\xC6\xB5\xF7", nullptr, nullptr}, // 171 아딧
    {"\xBE\xC6\xC3\xBE", nullptr, nullptr}, // 172 아첸
    {"\xB5\xB9\xBC\xE8", nullptr, nullptr}, // 173 돌쇠
    {"\xB1\xE4\xC1\xB6", nullptr, nullptr}, // 174 긴조
    {"\xC6\xE4\xB5\xE5\xB7\xCE", nullptr, nullptr}, // 175 페드로
    {"\xB4\xC4\xC0\xBA\x20\xBE\xEE\xBA\xCE", nullptr, nullptr}, // 176 늙은 어부
    {"\xC1\xA1\xC0\xEF\xC0\xCC\x20\xC7\xD2\xB8\xD8", nullptr, nullptr}, // 177 점쟁이 할멈
    {"\xC0\xE5\xB3\xAD\xB2\xD9\xB7\xAF\xB1\xE2\x20\xBC\xD2\xB3\xE2", nullptr, nullptr}, // 178 장난꾸러기 소년
    {"\xBC\xF6\xBB\xF3\xC7\xD1\x20\xBB\xE7\xB3\xBB", nullptr, nullptr}, // 179 수상한 사내
    {"\xB3\xAA\xB1\xD7\xB3\xD7", nullptr, nullptr}, // 180 나그네
    {"\xC7\xD8\xC0\xFB\x20\xB5\xCE\xB8\xF1", nullptr, nullptr}, // 181 해적 두목
    {"\xB9\xD0\xBC\xF6\xB2\xDB", nullptr, nullptr}, // 182 밀수꾼
    {"\xB5\xB5\xB8\xC1\xC4\xA3\x20\xB3\xEB\xBF\xB9", nullptr, nullptr}, // 183 도망친 노예
    {"\xB1\xCD\xC1\xB7\x20\xBA\xCE\xC0\xCE", nullptr, nullptr}, // 184 귀족 부인
    {"\xB2\xC9\x20\xC6\xC4\xB4\xC2\x20\xBC\xD2\xB3\xE0", nullptr, nullptr}, // 185 꽃 파는 소녀
    {"\xB9\xEE\xBB\xE7\xB0\xF8", nullptr, nullptr}, // 186 뱃사공
    {"\xB3\xEB\xBD\xC2", nullptr, nullptr}, // 187 노승
    {"\xC0\xBA\xB5\xD0\xC7\xD1\x20\xC7\xD0\xC0\xDA", nullptr, nullptr}, // 188 은둔한 학자
    {"\xC5\xBD\xC7\xE8\xB0\xA1", nullptr, nullptr}, // 189 탐험가
    {"\xBA\xB8\xB9\xB0\x20\xBB\xE7\xB3\xC9\xB2\xDB", nullptr, nullptr}, // 190 보물 사냥꾼
    {"\xB9\xD9\xB4\xD9\xC0\xC7\x20\xB9\xAB\xB3\xE0", nullptr, nullptr}, // 191 바다의 무녀
    {"\xC0\xAF\xB7\xC9\xBC\xB1\x20\xBC\xB1\xC0\xE5", nullptr, nullptr}, // 192 유령선 선장
    {"\xB8\xB6\xC0\xBB\x20\xC3\xCC\xC0\xE5", nullptr, nullptr}, // 193 마을 촌장
    {"\xBF\xF8\xC1\xD6\xB9\xCE\x20\xC0\xFC\xBB\xE7", nullptr, nullptr}, // 194 원주민 전사
    {"\xBB\xE7\xC1\xA6", nullptr, nullptr}, // 195 사제
    {"\xBF\xD5\xB3\xE0", nullptr, nullptr}, // 196 왕녀
    {"\xB9\xD9\xB4\xD9\x20\xB1\xAB\xB9\xB0", nullptr, nullptr}, // 197 바다 괴물
    {"\xC7\xD8\xC0\xFB\x20\xC1\xB9\xB0\xB3", nullptr, nullptr}, // 198 해적 졸개
    {"\xB0\xE6\xBA\xF1\xBA\xB4", nullptr, nullptr}, // 199 경비병
    {"\xBA\xB4\xBB\xE7", nullptr, nullptr}, // 200 병사
    {"\xC7\xE0\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 201 행상인
    {"\xBC\xF6\xB5\xB5\xBB\xE7", nullptr, nullptr}, // 202 수도사
    {"\xBE\xEE\xBA\xCE\xC0\xC7\x20\xB5\xFE", nullptr, nullptr}, // 203 어부의 딸
    {"\xB0\xED\xB8\xAE\xB4\xEB\xB1\xDD\xBE\xF7\xC0\xDA", nullptr, nullptr}, // 204 고리대금업자
    {"\xC6\xC4\xB9\xDF\xB2\xDB", nullptr, nullptr}, // 205 파발꾼
    {"\xB4\xC4\xC0\xBA\x20\xBC\xB1\xC0\xE5", nullptr, nullptr}, // 206 늙은 선장
    {"\xC0\xFE\xC0\xBA\x20\xBC\xB1\xBF\xF8", nullptr, nullptr}, // 207 젊은 선원
    {"\xBC\xBC\xB0\xFC\xBF\xF8", nullptr, nullptr}, // 208 세관원
    {"\xC7\xD8\xB1\xBA\x20\xC0\xE5\xB1\xB3", nullptr, nullptr}, // 209 해군 장교
    {"\xB4\xEB\xBB\xE7", nullptr, nullptr}, // 210 대사
    {"\xC5\xEB\xBF\xAA\xB0\xFC", nullptr, nullptr}, // 211 통역관
    {"\xC0\xC7\xBF\xF8", nullptr, nullptr}, // 212 의원
    {"\xB4\xD9\xC4\xAB\xB1\xE2\xA1\xA1\xBD\xC5\xB3\xEB\xBD\xBA\xC4\xC9", nullptr, nullptr}, // 213 다카기　신노스케
    {"\xC0\xCC\xB4\xA9\xC0\xCC\xC6\xAE\x20\xBB\xE7\xB3\xC9\xB2\xDB", nullptr, nullptr}, // 214 이누이트 사냥꾼
    {"\xBB\xE7\xB9\xCC\x20\xB8\xF1\xB5\xBF", nullptr, nullptr}, // 215 사미 목동
    {"\xBA\xA3\xB8\xA3\xBA\xA3\xB8\xA3\x20\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 216 베르베르 상인
    {"\xC5\xF5\xBE\xC6\xB7\xB9\xB1\xD7\x20\xBE\xC8\xB3\xBB\xC0\xCE", nullptr, nullptr}, // 217 투아레그 안내인
    {"\xC4\xE1\xB0\xED\x20\xC3\xDF\xC0\xE5", nullptr, nullptr}, // 218 콩고 추장
    {"\xB8\xB6\xBB\xE7\xC0\xCC\x20\xC0\xFC\xBB\xE7", nullptr, nullptr}, // 219 마사이 전사
    {"\xC4\xDA\xC0\xCC\xC4\xDA\xC0\xCC\x20\xB3\xEB\xC0\xCE", nullptr, nullptr}, // 220 코이코이 노인
    {"\xBA\xA3\xB5\xCE\xC0\xCE\x20\xC1\xB7\xC0\xE5", nullptr, nullptr}, // 221 베두인 족장
    {"\xC5\xB8\xB9\xD0\x20\xBE\xEE\xBA\xCE", nullptr, nullptr}, // 222 타밀 어부
    {"\xB8\xF4\xB5\xF0\xBA\xEA\x20\xC3\xCC\xC0\xE5", nullptr, nullptr}, // 223 몰디브 촌장
    {"\xC5\xA9\xB8\xDE\xB8\xA3\x20\xBD\xC2\xB7\xC1", nullptr, nullptr}, // 224 크메르 승려
    {"\xB4\xD9\xBE\xE0\x20\xC1\xB7\xC0\xE5", nullptr, nullptr}, // 225 다약 족장
    {"\xBA\xCE\xB1\xE2\xBD\xBA\x20\xBC\xB1\xBF\xF8", nullptr, nullptr}, // 226 부기스 선원
    {"\xC6\xC4\xC7\xAA\xBE\xC6\x20\xC3\xDF\xC0\xE5", nullptr, nullptr}, // 227 파푸아 추장
    {"\xBE\xC6\xC0\xCC\xB4\xA9\x20\xC3\xCC\xC0\xE5", nullptr, nullptr}, // 228 아이누 촌장
    {"\xB7\xF9\xC5\xA5\x20\xB9\xAB\xB3\xE0", nullptr, nullptr}, // 229 류큐 무녀
    {"\xC5\xB8\xC0\xCC\xB3\xEB\x20\xC3\xDF\xC0\xE5", nullptr, nullptr}, // 230 타이노 추장
    {"\xB8\xB6\xBE\xDF\x20\xBD\xC5\xB0\xFC", nullptr, nullptr}, // 231 마야 신관
    {"\xBE\xC6\xB6\xF3\xBF\xCD\xC5\xA9\x20\xBE\xEE\xBA\xCE", nullptr, nullptr}, // 232 아라와크 어부
    {"\xC5\xF5\xC7\xC7\x20\xC0\xFC\xBB\xE7", nullptr, nullptr}, // 233 투피 전사
    {"\xBE\xC6\xC1\xEE\xC5\xD8\x20\xBB\xF3\xC0\xCE", nullptr, nullptr}, // 234 아즈텍 상인
    {"\xC1\xD6\xB8\xB7\x20\xC1\xD6\xB8\xF0", nullptr, nullptr}, // 235 주막 주모
    {"\xB0\xB4\xC1\xD6", nullptr, nullptr}, // 236 객주
    {"\xC1\xB6\xBC\xB1\x20\xC0\xE5\xC0\xCE", nullptr, nullptr}, // 237 조선 장인
    {"\xC6\xF7\xB1\xB8\x20\xB0\xA8\xB0\xFC", nullptr, nullptr}, // 238 포구 감관
    {"\xBC\xBA\xB9\xAE\x20\xBC\xF6\xB9\xAE\xC0\xE5", nullptr, nullptr}, // 239 성문 수문장
    {"\xC0\xD3\xB1\xDD", nullptr, nullptr}, // 240 임금
    {"\xBF\xA9\xB0\xA2\x20\xC1\xD6\xC0\xCE", nullptr, nullptr}, // 241 여각 주인
    {"\xBA\xB8\xBA\xCE\xBB\xF3\x20\xC1\xA2\xC0\xE5", nullptr, nullptr}, // 242 보부상 접장
};

// The position is the force's number, and no entry is null. The names are written out whole and
// not put together from g_personNameTable, even where a force bears a person's family name:
// changing 페헤이라 in person row 0 leaves force 0 as it is. The two numberings must not be mixed
// either, for 헤이든 belongs to person 2 but force 1, and 스반베리 to person 1 but force 2. Both the
// texts and the pointers are const, so a force that is renamed during play needs its name kept
// elsewhere.
const char* const g_forceNameTable[kForceCount] = {
    "\xC6\xE4\xC7\xEC\xC0\xCC\xB6\xF3\x20\xBB\xF3\xC8\xB8", // 0 페헤이라 상회
    "\xC7\xEC\xC0\xCC\xB5\xE7\x20\xB0\xA1\xB9\xAE", // 1 헤이든 가문
    "\xBD\xBA\xB9\xDD\xBA\xA3\xB8\xAE\x20\xC7\xD8\xC0\xFB\xB4\xDC", // 2 스반베리 해적단
    "\xC7\xD8\xB5\xBF\x20\xC5\xBD\xC7\xE8\xB4\xEB", // 3 해동 탐험대
    "\xBA\xED\xB7\xB9\xC0\xCC\xC5\xA9\x20\xBB\xF3\xC8\xB8", // 4 블레이크 상회
    "\xC7\xD1\xC0\xDA\x20\xB5\xBF\xB8\xCD", // 5 한자 동맹
    "\xBD\xBA\xC6\xE4\xC0\xCE\x20\xB9\xAB\xC0\xFB\xC7\xD4\xB4\xEB", // 6 스페인 무적함대
    "\xB1\xD7\xB8\xAE\xB8\xB6\xB4\xCF\x20\xBB\xF3\xC8\xB8", // 7 그리마니 상회
    "\xBF\xC0\xBD\xBA\xB8\xB8\x20\xC7\xD8\xB1\xBA", // 8 오스만 해군
    "\xB5\xA7\xB8\xB6\xC5\xA9\x20\xC7\xD8\xB1\xBA", // 9 덴마크 해군
    "\xBE\xCB\xC1\xA6\x20\xC7\xD8\xC0\xFB\xB4\xDC", // 10 알제 해적단
    "\xB8\xB6\xBD\xBA\xB8\xAE\x20\xBB\xF3\xC8\xB8", // 11 마스리 상회
    "\xB9\xB6\xB0\xA1\x20\xBB\xF3\xC8\xB8", // 12 뭉가 상회
    "\xC4\xAB\xB8\xAE\xB9\xCC\x20\xBB\xF3\xC8\xB8", // 13 카리미 상회
    "\xC4\xB6\xB8\xAE\xC4\xC6\x20\xBF\xD5\xB1\xB9", // 14 캘리컷 왕국
    "\xB8\xBB\xB6\xF3\xC4\xAB\x20\xC7\xD8\xB1\xBA", // 15 말라카 해군
    "\xB3\xB2\xC7\xD8\x20\xC7\xD8\xC0\xFB\xB4\xDC", // 16 남해 해적단
    "\xC0\xD3\xBE\xBE\x20\xBC\xB1\xB4\xDC", // 17 임씨 선단
    "\xB4\xCF\xBD\xC3\xB9\xAB\xB6\xF3\x20\xBC\xF6\xB1\xBA", // 18 니시무라 수군
    "\xBD\xC5\xB4\xEB\xB7\xFA\x20\xC3\xD1\xB5\xB6\xB1\xBA", // 19 신대륙 총독군
    "\xB9\xAB\xB6\xF3\xC4\xAB\xB9\xCC\x20\xC7\xD8\xC0\xFB\xB4\xDC", // 20 무라카미 해적단
    "\xC5\xB8\xC0\xCC\xB3\xEB\x20\xBF\xAC\xC7\xD5", // 21 타이노 연합
    "\xC4\xAB\xB8\xAE\xBA\xEA\x20\xC7\xD8\xC0\xFB\xB4\xDC", // 22 카리브 해적단
    "\xC6\xF7\xB8\xA3\xC5\xF5\xB0\xA5\x20\xC0\xCE\xB5\xB5\xB7\xC9", // 23 포르투갈 인도령
    "\xB6\xF3\xB1\xB8\xBB\xE7\x20\xB0\xF8\xC8\xAD\xB1\xB9", // 24 라구사 공화국
};

const SCultureRow g_cultureTable[kCultureCount] = {
    {"\xBF\xB5\xB1\xB9", 0, 7, 4, // 0 영국
     {800, 1230, 1550, 910, 1250, 700, 720, 1670, 840, 1760, 1470, 2220, 1620, 1450, 1150,
      1260, 2640, 3080, 1400, 1000, 5040, 7690, 5750, 6250, 5070, 5710, 4620, 3220, 2280, 4120,
      5200, 4620, 5250, 4450, 5480, 1760, 1420, 2360, 3080, 9600, 6390, 9600, 2340, 6040, 4150,
      2900, 2880, 910, 1870, 5420, 800, 1250, 2870, 7600, 1100, 5710, 2170, 2780, 5060, 1710,
      5520, 5070, 5180, 5160, 4640, 4250, 5960, 4790, 2970, 3960, 2140, 1580, 2100, 6860, 9600,
      9600, 8410, 9600, 4520, 4510, 7900, 3960, 1800, 9330, 3030, 4210, 2850, 3330, 3360, 3270,
      2170, 3790, 1390, 1210, 1260, 2130, 2660, 2640, 3820, 1400, 880, 2170, 1220, 2340, 5900}},
    {"\xC7\xC3\xB6\xFB\xB5\xE5\xB8\xA3", 0, 5, 7, // 1 플랑드르
     {700, 1600, 1340, 1260, 1460, 660, 730, 1790, 720, 1740, 1620, 2340, 1580, 1360, 1000,
      1290, 2760, 3100, 1370, 1040, 4520, 8210, 5370, 6210, 5140, 5790, 4480, 3050, 2060, 3930,
      4710, 4510, 5420, 4380, 4920, 1760, 1360, 2320, 2880, 9600, 7020, 9600, 2540, 6170, 3860,
      2990, 2550, 910, 1730, 5110, 800, 1470, 2830, 7200, 1100, 5710, 2030, 2650, 4510, 1790,
      5280, 5480, 5140, 4710, 4080, 4690, 6240, 5190, 3130, 4010, 2210, 1530, 2300, 6700, 9600,
      9450, 8760, 9600, 4550, 4600, 7430, 4210, 1900, 9570, 3170, 4180, 2870, 3560, 3230, 3410,
      1930, 3740, 1640, 1150, 1280, 2170, 2570, 2700, 3650, 1380, 1080, 2220, 1150, 2320, 6520}},
    {"\xB5\xB6\xC0\xCF", 0, 1, 2, // 2 독일
     {660, 1590, 1400, 1250, 1440, 620, 700, 1580, 870, 1620, 1560, 2240, 1740, 1400, 1100,
      1150, 2480, 3040, 1550, 1140, 4360, 7480, 5250, 6630, 5140, 5500, 4300, 3120, 2300, 4250,
      4750, 4270, 4970, 4090, 5480, 1800, 1530, 2240, 2880, 9600, 6860, 9600, 2360, 6040, 4230,
      2970, 2670, 900, 1790, 5140, 620, 1430, 2640, 7850, 1100, 5250, 2100, 2910, 4840, 1850,
      5280, 5660, 5040, 4900, 4520, 4520, 5720, 4920, 3100, 3930, 2210, 1560, 2140, 6960, 9600,
      9600, 9380, 9600, 4180, 4470, 8110, 4270, 1820, 9210, 3120, 4310, 2960, 3470, 3190, 3360,
      2100, 3220, 1410, 1330, 1230, 2240, 2600, 2890, 3570, 1220, 1000, 2240, 980, 2310, 6380}},
    {"\xBA\xCF\xC0\xAF\xB7\xB4", 0, 2, 1, // 3 북유럽
     {750, 1530, 1440, 1360, 1570, 630, 740, 1710, 840, 1710, 1520, 2260, 1690, 1400, 1090,
      1240, 2740, 3040, 1360, 1170, 4680, 7900, 5540, 6090, 5280, 5540, 4480, 3120, 2230, 4220,
      4670, 4790, 5490, 4050, 4960, 1610, 1190, 2150, 2880, 9600, 6860, 9600, 2150, 6420, 4130,
      2920, 2910, 960, 1860, 5460, 720, 1560, 2750, 7850, 1160, 5500, 2270, 2810, 5110, 2050,
      4980, 4830, 5490, 5130, 4560, 4280, 5840, 4570, 3040, 4120, 2480, 1480, 2100, 6810, 9600,
      9150, 9100, 9600, 4650, 4550, 8110, 4030, 1680, 9570, 2960, 4210, 3170, 3470, 3210, 3410,
      2100, 3170, 1420, 1250, 1470, 2250, 2710, 2770, 3620, 1240, 930, 2290, 1080, 2340, 6570}},
    {"\xC6\xF7\xB8\xA3\xC5\xF5\xB0\xA5", 1, 3, 3, // 4 포르투갈
     {690, 1260, 1470, 1240, 1580, 960, 1170, 1580, 1110, 1620, 1300, 1850, 1040, 1020, 750,
      1020, 2080, 3080, 1150, 730, 3010, 7070, 4830, 5250, 4340, 4870, 4830, 2720, 1510, 4190,
      4940, 3810, 5390, 4120, 5400, 1210, 1760, 2390, 3160, 7380, 6500, 9600, 1690, 6510, 4210,
      2280, 1770, 1440, 1440, 5250, 1060, 2060, 2470, 7100, 1480, 4530, 3430, 1920, 4010, 2370,
      4020, 3590, 5000, 4400, 3760, 3770, 5800, 3650, 2170, 3740, 2920, 2310, 1780, 5300, 9600,
      8250, 9240, 9430, 3460, 4120, 8000, 4210, 1440, 9210, 2390, 3530, 2800, 2890, 3450, 2970,
      2820, 4420, 1050, 1570, 1780, 2220, 2240, 2310, 3870, 1680, 1500, 2070, 1560, 2310, 5900}},
    {"\xBD\xBA\xC6\xE4\xC0\xCE", 1, 2, 1, // 5 스페인
     {700, 1330, 1410, 1320, 1470, 920, 1020, 1750, 1170, 1580, 1270, 1750, 1150, 1070, 790,
      1020, 2220, 3120, 940, 680, 3380, 6760, 4910, 5160, 4300, 4830, 4790, 2650, 1480, 4320,
      5010, 3640, 5280, 4290, 5240, 1310, 1970, 2240, 2900, 7560, 6390, 9600, 1870, 6170, 4130,
      2280, 1920, 1290, 1490, 5530, 1070, 1910, 2260, 7450, 1550, 4570, 3110, 2240, 3900, 2580,
      4140, 4300, 4970, 4210, 3680, 3700, 5680, 3960, 2200, 3630, 3230, 2410, 1920, 5460, 9600,
      8400, 8900, 9430, 3630, 3690, 8210, 4180, 1460, 9020, 2590, 3570, 3170, 2940, 3410, 2860,
      3230, 4830, 1120, 1800, 1930, 2170, 2170, 2220, 3870, 1940, 1390, 2090, 1590, 2290, 5850}},
    {"\xC0\xCC\xC5\xBB\xB8\xAE\xBE\xC6", 1, 6, 6, // 6 이탈리아
     {720, 1230, 1450, 1280, 1530, 1050, 1110, 1740, 980, 1620, 1300, 1870, 1170, 990, 860,
      1040, 2180, 2920, 960, 860, 3430, 7170, 4740, 5250, 4830, 4620, 4580, 2570, 1510, 3930,
      4750, 3600, 5390, 4380, 5520, 1270, 1990, 2290, 3000, 8820, 7170, 9600, 1530, 6630, 4260,
      2330, 2130, 1470, 1420, 5070, 1010, 2060, 2260, 7700, 1400, 4830, 3290, 2040, 3850, 2840,
      3960, 3950, 5250, 4250, 3840, 4010, 5880, 3870, 2200, 3380, 2920, 2130, 1920, 5660, 9600,
      8770, 9240, 9360, 3910, 4040, 7900, 3780, 1180, 9330, 2690, 3460, 2920, 3100, 3450, 2920,
      2780, 5090, 980, 1720, 1860, 2390, 2170, 2330, 3850, 1760, 1420, 2270, 1580, 2220, 6090}},
    {"\xB1\xD7\xB8\xAE\xBD\xBA", 1, 2, 4, // 7 그리스
     {620, 1300, 1400, 1380, 1470, 1050, 990, 1760, 1030, 1660, 1170, 1810, 1170, 970, 780,
      920, 2200, 3080, 920, 870, 3220, 7070, 4910, 5250, 4650, 4660, 4370, 2570, 1630, 4280,
      4780, 3990, 5140, 4380, 4880, 1250, 1990, 2180, 2920, 7650, 6760, 9600, 1890, 6040, 4100,
      2310, 1860, 1290, 1550, 5000, 940, 1870, 2310, 7600, 1420, 4740, 3150, 2010, 3680, 2490,
      3720, 4180, 5420, 4100, 3400, 4010, 5760, 3600, 2330, 3460, 2850, 2150, 1820, 5460, 9600,
      8020, 8480, 9430, 3530, 3690, 7430, 3870, 1320, 9570, 2360, 3570, 2870, 2850, 3300, 2680,
      2920, 4520, 1000, 1780, 1950, 2310, 2340, 2220, 3950, 1920, 1390, 2090, 1610, 2100, 6570}},
    {"\xC5\xCD\xC5\xB0", 1, 4, 3, // 8 터키
     {660, 1270, 1410, 1290, 1560, 910, 1060, 1580, 1120, 1690, 1340, 1970, 1220, 1150, 860,
      1050, 2080, 2900, 910, 700, 3530, 6910, 4450, 5790, 4300, 4740, 4270, 2820, 1600, 4000,
      5200, 3570, 5140, 4020, 5240, 1330, 1860, 2250, 2900, 8370, 6860, 9600, 1580, 5960, 4230,
      2280, 1740, 1350, 1520, 5210, 960, 2090, 2180, 7400, 1560, 4740, 3360, 2200, 3240, 2840,
      3480, 3480, 5420, 4480, 3640, 3530, 5800, 3870, 2200, 3570, 3330, 2410, 1720, 5460, 9600,
      8620, 8550, 9600, 3570, 3910, 8110, 4060, 1460, 8960, 2550, 3460, 2870, 2850, 3380, 2830,
      3330, 4780, 1080, 1710, 1760, 2310, 2320, 2140, 3900, 1760, 1390, 2140, 1630, 2320, 6190}},
    {"\xC0\xCC\xC1\xFD\xC6\xAE", 1, 3, 2, // 9 이집트
     {680, 1270, 1490, 1300, 1440, 930, 1100, 1750, 1040, 1760, 1260, 1810, 1260, 990, 840,
      1060, 2280, 3100, 1100, 810, 3790, 6390, 4950, 5410, 4300, 4280, 4790, 2620, 1600, 4410,
      4750, 3850, 5210, 4050, 5400, 1250, 1780, 2220, 2980, 8460, 6910, 9600, 1660, 6000, 3860,
      2350, 1710, 1230, 1580, 4970, 1030, 2040, 2470, 7550, 1420, 4830, 3110, 2010, 3240, 2840,
      4260, 4130, 5490, 4330, 3720, 3570, 5960, 3960, 1980, 3430, 3260, 2150, 1840, 5980, 9600,
      8700, 8760, 9600, 3970, 4210, 7900, 4180, 1380, 9570, 2390, 3630, 3010, 3050, 3120, 2970,
      2780, 4830, 1030, 1780, 1950, 2240, 2170, 2200, 3770, 1720, 1440, 2240, 1630, 2170, 6620}},
    {"\xBC\xAD\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 2, 2, 1, // 10 서아프리카
     {1050, 1410, 1230, 1100, 1500, 1270, 1340, 1430, 1240, 1520, 820, 1760, 1470, 1050, 990,
      720, 2180, 3040, 1480, 1060, 5090, 6860, 4780, 5410, 4620, 4910, 4060, 2920, 2250, 3390,
      4180, 3950, 4970, 3530, 4080, 1710, 2330, 2040, 3000, 5130, 5820, 9600, 2540, 6300, 3830,
      2350, 2700, 1630, 1440, 5210, 1290, 2240, 2410, 7700, 1760, 4410, 3880, 3000, 4780, 3210,
      5160, 5250, 5420, 4370, 2920, 3800, 5880, 3080, 3040, 3350, 3630, 2730, 1380, 5610, 9600,
      7720, 7590, 9500, 3700, 2620, 7800, 3500, 1740, 9600, 2550, 3530, 2690, 3150, 3450, 2770,
      3460, 5820, 1640, 2070, 2390, 1960, 2150, 2220, 3950, 2140, 1050, 1870, 1760, 1800, 5420}},
    {"\xB5\xBF\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 2, 3, 2, // 11 동아프리카
     {1020, 1220, 1220, 1130, 1440, 1230, 1340, 1320, 1260, 1480, 1000, 1830, 1580, 1150, 1040,
      620, 2340, 3160, 1440, 1100, 4360, 6910, 4950, 5620, 4650, 4450, 3880, 2770, 1960, 3580,
      4330, 4060, 5250, 3430, 4400, 1780, 2390, 1960, 3100, 6300, 6080, 9600, 2230, 6420, 4210,
      2590, 2820, 1530, 1540, 5280, 1130, 2550, 2200, 7450, 1720, 4450, 4060, 2750, 4780, 3210,
      5220, 5130, 5250, 4060, 2880, 3840, 6200, 2500, 2620, 3460, 3770, 2930, 1140, 5980, 9600,
      8620, 7380, 9360, 3800, 2620, 7590, 3440, 1760, 9600, 2550, 3500, 2590, 2820, 3470, 2860,
      3840, 5560, 1410, 2240, 2370, 1870, 2270, 2430, 3670, 2240, 1110, 1750, 1920, 1950, 5230}},
    {"\xBE\xC6\xB6\xF8", 3, 1, 3, // 12 아랍
     {1250, 730, 1710, 1470, 1030, 1510, 1500, 1960, 1580, 1840, 1370, 1150, 1980, 1850, 1240,
      940, 1380, 2040, 1820, 1340, 5400, 5090, 2850, 3820, 3010, 2520, 5140, 1570, 2640, 4570,
      5660, 2520, 3810, 4750, 6320, 2220, 2890, 2710, 2200, 9600, 6030, 9600, 2880, 4530, 3020,
      1470, 3060, 1860, 910, 3950, 1410, 3010, 1360, 5800, 1950, 2730, 4440, 3520, 6160, 3910,
      6900, 6780, 3850, 2350, 4400, 2380, 4680, 5190, 3740, 2360, 4650, 3170, 2240, 3060, 6650,
      4950, 9600, 6550, 2240, 5070, 5350, 4580, 2060, 6710, 1440, 2040, 3310, 2070, 2370, 2110,
      3670, 7120, 1970, 2100, 2750, 2040, 1470, 1470, 2550, 2700, 1720, 2610, 2090, 2480, 7390}},
    {"\xC0\xCE\xB5\xB5", 3, 4, 1, // 13 인도
     {1140, 810, 1710, 1540, 1060, 1460, 1470, 1850, 1520, 1870, 1230, 1120, 1850, 1820, 1230,
      970, 1360, 2160, 1710, 1290, 6130, 4520, 2770, 3650, 2940, 2560, 5490, 1600, 2470, 4640,
      5920, 2170, 3880, 5110, 6280, 2050, 2830, 2670, 2040, 9600, 5610, 9600, 2880, 4830, 2800,
      1580, 3360, 1870, 840, 3740, 1490, 2920, 1490, 5650, 2190, 2810, 4370, 3290, 5770, 3910,
      6240, 6130, 4060, 2620, 4680, 1970, 4120, 4480, 3360, 2500, 4550, 3300, 2140, 3220, 5600,
      5100, 9600, 6550, 2340, 4900, 5720, 4680, 2040, 7010, 1350, 2240, 3260, 2000, 2240, 2130,
      3870, 6650, 1830, 2120, 2660, 1900, 1550, 1420, 2670, 2540, 1790, 2650, 2090, 2460, 7000}},
    {"\xC0\xCE\xB5\xB5\xC2\xF7\xC0\xCC\xB3\xAA", 4, 2, 0, // 14 인도차이나
     {1340, 700, 1690, 1500, 850, 1670, 1740, 1870, 1860, 1840, 890, 1530, 2320, 1960, 1630,
      780, 1460, 1860, 2110, 1650, 7170, 3580, 4030, 2640, 2170, 3990, 5070, 2170, 3160, 4700,
      5620, 3010, 3080, 5080, 5960, 2410, 3060, 2690, 1640, 9600, 4780, 9600, 3450, 3780, 2340,
      2060, 3720, 2280, 1230, 2970, 1680, 3450, 1760, 4100, 2360, 3440, 5490, 4320, 6710, 4580,
      7860, 7960, 3430, 3450, 4920, 3060, 3720, 5850, 4220, 1950, 5060, 3950, 2680, 4620, 8740,
      6970, 9600, 5250, 3060, 5930, 4420, 4430, 2720, 5550, 2180, 3290, 3260, 1330, 2000, 1320,
      2820, 7640, 1390, 1550, 3270, 1550, 1080, 1780, 2070, 2900, 1900, 2490, 2630, 2630, 7480}},
    {"\xC0\xCE\xB5\xB5\xB3\xD7\xBD\xC3\xBE\xC6", 4, 0, 2, // 15 인도네시아
     {1400, 680, 1720, 1470, 820, 1560, 1760, 1950, 1830, 2010, 860, 1640, 2340, 1980, 1520,
      700, 1160, 1860, 2140, 1590, 6810, 3430, 3690, 2390, 2520, 3610, 5320, 2350, 3020, 4700,
      5510, 3110, 3110, 5140, 6040, 2600, 3290, 2640, 1700, 9600, 4830, 9600, 3300, 3820, 2400,
      1950, 3870, 2170, 1170, 2870, 1710, 3230, 2010, 4500, 2380, 3690, 5000, 4350, 6870, 4490,
      7380, 8080, 3360, 3150, 5320, 3190, 3880, 6020, 4220, 1890, 5330, 3710, 2520, 4990, 8740,
      6970, 9600, 4960, 3020, 5760, 5040, 4460, 2540, 5300, 2230, 3330, 3510, 1420, 2110, 1340,
      3230, 7950, 1410, 1630, 3190, 1590, 1220, 1990, 2250, 2940, 1960, 2440, 2660, 2650, 7200}},
    {"\xC1\xDF\xB1\xB9", 5, 2, 1, // 16 중국
     {1600, 730, 1630, 1470, 630, 1660, 1770, 1960, 1770, 1910, 1200, 1800, 2770, 2270, 1710,
      950, 1680, 1400, 2360, 1800, 7850, 3010, 4870, 3940, 3150, 4490, 5210, 2570, 3790, 4860,
      6000, 3710, 2480, 4780, 6040, 2940, 3040, 2570, 1340, 9600, 3170, 9600, 3840, 2390, 1700,
      2390, 4650, 2140, 1630, 2450, 1610, 3250, 2450, 3300, 2520, 4530, 5000, 4730, 7860, 4550,
      9000, 8670, 2100, 4330, 6240, 3530, 2600, 6600, 4830, 2640, 5060, 3920, 3020, 5770, 9600,
      7720, 9600, 6190, 3460, 6530, 3170, 4400, 3140, 3660, 2410, 3500, 3470, 2230, 1270, 1930,
      2070, 7590, 1020, 1330, 3080, 1050, 1640, 2330, 1700, 3120, 2260, 2440, 2600, 2630, 7000}},
    {"\xC1\xB6\xBC\xB1", 5, 3, 2, // 17 조선
     {1590, 840, 1560, 1460, 600, 1630, 1770, 2040, 1710, 2000, 1270, 1870, 2590, 2350, 1880,
      1030, 1880, 1140, 2480, 1870, 7430, 3640, 4740, 4110, 3290, 4450, 5420, 2750, 3670, 4990,
      5960, 3640, 2170, 4810, 5680, 2980, 3040, 2570, 1300, 9600, 3690, 9600, 4080, 2520, 1590,
      2500, 4440, 2140, 1590, 2480, 1680, 3230, 2390, 3650, 2400, 4700, 5140, 4760, 8520, 4430,
      8700, 8730, 2520, 3870, 5680, 3630, 2800, 6460, 4800, 2470, 4990, 3790, 3060, 5560, 9600,
      8850, 9600, 5970, 3940, 6450, 3480, 4830, 3100, 4330, 2460, 3740, 3490, 2250, 1360, 1870,
      2140, 7380, 960, 1340, 3250, 1150, 1480, 2410, 1770, 2980, 2380, 2680, 2650, 2550, 7440}},
    {"\xC0\xCF\xBA\xBB", 5, 4, 5, // 18 일본
     {1730, 720, 1590, 1580, 590, 1650, 1740, 1970, 1800, 2040, 1340, 1760, 2820, 2510, 1780,
      1060, 1860, 1460, 2410, 1800, 7850, 3530, 4950, 3860, 2940, 4620, 5070, 2620, 3520, 4990,
      5850, 3810, 1990, 4750, 5960, 2810, 3270, 2760, 1440, 9600, 3270, 9600, 3870, 2470, 1940,
      2590, 4710, 2230, 1520, 2060, 1690, 3140, 2180, 3650, 2490, 4910, 5320, 4960, 8030, 4170,
      9360, 9020, 1990, 4020, 5880, 3910, 2600, 6820, 4890, 2500, 4860, 4050, 2880, 5300, 9600,
      7720, 9600, 6400, 3800, 6320, 3740, 4650, 3100, 3720, 2590, 3940, 3380, 2090, 1430, 1930,
      2340, 7900, 1050, 1210, 3020, 1130, 1680, 2310, 1700, 3080, 2400, 2580, 2600, 2680, 7000}},
    {"\xC4\xAB\xB8\xAE\xBA\xEA\x20\xC7\xD8", 6, 2, 2, // 19 카리브 해
     {1500, 1890, 700, 580, 1540, 1370, 760, 840, 1650, 850, 1610, 1170, 2260, 1800, 1460,
      1270, 2900, 3060, 2190, 1470, 7120, 7480, 6040, 6420, 5320, 6420, 2520, 3550, 3020, 1920,
      2540, 5420, 5070, 2370, 2880, 2450, 2560, 1200, 2960, 6300, 3170, 6270, 3320, 6510, 3910,
      3250, 4110, 1980, 2040, 5040, 1340, 2940, 3230, 7650, 2080, 6210, 4790, 4120, 7420, 3710,
      7560, 7490, 5000, 5770, 4320, 5160, 5960, 4840, 4410, 4230, 4550, 3530, 2280, 7690, 9600,
      9600, 5030, 9600, 4820, 4900, 7640, 1890, 2580, 9020, 3580, 4960, 1470, 3330, 3430, 3270,
      4250, 6340, 2310, 2520, 2750, 1190, 2620, 3250, 3670, 2660, 1680, 960, 2240, 1150, 2880}},
    {"\xB8\xDF\xBD\xC3\xC4\xDA", 6, 0, 1, // 20 멕시코
     {1440, 1760, 700, 580, 1540, 1490, 760, 810, 1520, 830, 1610, 1240, 2250, 1690, 1590,
      1160, 3100, 2860, 1950, 1500, 6760, 8210, 5960, 6460, 5460, 6340, 2030, 3770, 3280, 2110,
      2690, 5350, 5420, 1980, 2360, 2350, 2750, 1150, 3120, 6030, 3690, 5890, 3190, 6170, 3830,
      3300, 3840, 1900, 2040, 5210, 1500, 3030, 3310, 7500, 2060, 5960, 4550, 4090, 6930, 3680,
      7560, 7780, 5390, 5730, 4600, 4890, 5720, 4570, 4060, 4150, 4420, 3400, 2140, 8000, 9600,
      9600, 4270, 9600, 5160, 4940, 7430, 2130, 2760, 8960, 3380, 4960, 1630, 3510, 3470, 3470,
      4620, 7170, 2270, 2620, 2770, 1050, 2690, 3150, 3800, 2520, 1750, 1220, 2320, 1080, 3160}},
};

// Find goods by row number, not by name: rows 7 and 70 are both 호박 with the same bytes. The second
// number never falls, so rows with the same one stand together, 0 to 10 with 0 and 100 to 104 with
// 18; new rows have to keep to that. The third is 209 or a value from 0 to 19 that rows may share:
// 12 and 102 both have 3, 51 to 54 all have 16. Equal first numbers go with equal fourth ones,
// 1200 with 400, except in row 0, where 1100 has 500 and not 400.
const SGoodsRow g_goodsTable[kTradingItemCount] = {
    {"\xB9\xD0", 1100, 0, 209, 500, 1}, // 0 밀
    {"\xBD\xD2", 1200, 0, 209, 400, 1}, // 1 쌀
    {"\xBF\xC1\xBC\xF6\xBC\xF6", 1100, 0, 209, 400, 1}, // 2 옥수수
    {"\xB0\xA8\xC0\xDA", 1000, 0, 209, 400, 1}, // 3 감자
    {"\xB4\xEB\xB5\xCE", 1000, 0, 209, 400, 1}, // 4 대두
    {"\xBE\xEE\xC0\xB0", 1100, 0, 209, 400, 1}, // 5 어육
    {"\xBC\xE8\xB0\xED\xB1\xE2", 1200, 0, 209, 400, 1}, // 6 쇠고기
    {"\xC8\xA3\xB9\xDA", 1300, 0, 0, 400, 1}, // 7 호박
    {"\xC4\xA1\xC1\xEE", 1200, 0, 209, 400, 1}, // 8 치즈
    {"\xC5\xE4\xB8\xB6\xC5\xE4", 1300, 0, 1, 400, 1}, // 9 토마토
    {"\xB9\xD9\xB3\xAA\xB3\xAA", 1400, 0, 2, 450, 1}, // 10 바나나
    {"\xBC\xB3\xC5\xC1", 1700, 1, 209, 500, 1}, // 11 설탕
    {"\xB2\xDC", 1800, 1, 3, 500, 0}, // 12 꿀
    {"\xBC\xD2\xB1\xDD", 1600, 1, 209, 450, 1}, // 13 소금
    {"\xBF\xC3\xB8\xAE\xBA\xEA\xC0\xAF", 1200, 1, 209, 400, 1}, // 14 올리브유
    {"\xBE\xDF\xC0\xDA\xC0\xAF", 1100, 1, 209, 400, 1}, // 15 야자유
    {"\xBB\xFD\xB0\xAD", 2000, 1, 209, 550, 1}, // 16 생강
    {"\xB6\xF3\xC0\xCC\xC4\xA1", 2000, 2, 209, 550, 1}, // 17 라이치
    {"\xB0\xB3\xBE\xCF", 1600, 2, 209, 450, 1}, // 18 개암
    {"\xBB\xEC\xC5\xB8\xB3\xAA", 1200, 2, 209, 400, 1}, // 19 살타나
    {"\xC4\xB3\xBA\xF1\xBE\xEE", 5200, 2, 4, 1050, 0}, // 20 캐비어
    {"\xBB\xF3\xBE\xEE\x20\xC1\xF6\xB4\xC0\xB7\xAF\xB9\xCC", 5200, 2, 4, 1050, 0}, // 21 상어 지느러미
    {"\xC8\xC4\xC3\xDF", 4200, 3, 5, 900, 1}, // 22 후추
    {"\xC1\xA4\xC7\xE2", 4200, 3, 6, 900, 1}, // 23 정향
    {"\xC0\xB0\xB5\xCE\xB1\xB8", 3500, 3, 209, 800, 1}, // 24 육두구
    {"\xB0\xE8\xC7\xC7", 4200, 3, 7, 900, 1}, // 25 계피
    {"\xC7\xC7\xB8\xE0\xC6\xAE", 3500, 3, 8, 800, 1}, // 26 피멘트
    {"\xC5\xB8\xB8\xB6\xB8\xB0\xB5\xE5", 2500, 3, 209, 600, 0}, // 27 타마린드
    {"\xBB\xE7\xC7\xC1\xB6\xF5", 2400, 3, 209, 600, 1}, // 28 사프란
    {"\xB9\xD9\xB4\xD2\xB6\xF3", 3200, 3, 209, 750, 1}, // 29 바닐라
    {"\xB0\xED\xC3\xDF", 3800, 3, 209, 850, 1}, // 30 고추
    {"\xC4\xBF\xC7\xC7", 3500, 4, 9, 800, 1}, // 31 커피
    {"\xC2\xF7", 3500, 4, 10, 800, 1}, // 32 차
    {"\xC4\xAB\xC4\xAB\xBF\xC0", 3300, 4, 11, 750, 1}, // 33 카카오
    {"\xB4\xE3\xB9\xE8", 4000, 4, 12, 850, 1}, // 34 담배
    {"\xBF\xCD\xC0\xCE", 1900, 5, 209, 500, 1}, // 35 와인
    {"\xBA\xEA\xB7\xA3\xB5\xF0", 2100, 5, 209, 550, 1}, // 36 브랜디
    {"\xB7\xB3\xC1\xD6", 1750, 5, 209, 500, 1}, // 37 럼주
    {"\xC3\xBB\xC1\xD6", 2000, 5, 209, 550, 1}, // 38 청주
    {"\xB1\xDD", 9000, 6, 209, 1800, 1}, // 39 금
    {"\xC0\xBA", 5200, 6, 209, 1050, 1}, // 40 은
    {"\xB9\xE9\xB1\xDD", 9500, 6, 13, 1800, 0}, // 41 백금
    {"\xC0\xAF\xB8\xAE", 2600, 7, 14, 650, 1}, // 42 유리
    {"\xB5\xB5\xC0\xDA\xB1\xE2", 4200, 7, 209, 900, 1}, // 43 도자기
    {"\xC4\xA5\xB1\xE2", 2700, 7, 209, 650, 1}, // 44 칠기
    {"\xBB\xF3\xB0\xA8\x20\xBC\xBC\xB0\xF8", 2200, 7, 209, 550, 1}, // 45 상감 세공
    {"\xC1\xB6\xB1\xDD\x20\xBC\xBC\xB0\xF8", 3000, 7, 209, 700, 0}, // 46 조금 세공
    {"\xBE\xE7\xB8\xF0", 1500, 8, 209, 450, 1}, // 47 양모
    {"\xB8\xE9\xC8\xAD", 1400, 8, 209, 450, 1}, // 48 면화
    {"\xBB\xFD\xBB\xE7", 3500, 8, 15, 800, 1}, // 49 생사
    {"\xB8\xB6", 1100, 8, 209, 400, 1}, // 50 마
    {"\xB8\xF0\xC1\xF7\xB9\xB0", 2200, 9, 16, 550, 1}, // 51 모직물
    {"\xB8\xE9\xC1\xF7\xB9\xB0", 2100, 9, 16, 550, 1}, // 52 면직물
    {"\xB0\xDF\xC1\xF7\xB9\xB0", 5000, 9, 16, 1050, 1}, // 53 견직물
    {"\xB8\xB6\xC1\xF7\xB9\xB0", 1600, 9, 16, 450, 1}, // 54 마직물
    {"\xC0\xB6\xB4\xDC", 4200, 9, 209, 900, 1}, // 55 융단
    {"\xC6\xED\xBB\xE7", 3500, 9, 209, 800, 1}, // 56 편사
    {"\xBA\xA7\xBA\xAA", 3200, 9, 209, 750, 1}, // 57 벨벳
    {"\xB0\xF1\xB5\xBF\xC7\xB0", 5500, 10, 209, 1100, 1}, // 58 골동품
    {"\xB8\xF0\xC7\xC7", 2900, 10, 209, 700, 1}, // 59 모피
    {"\xC8\xB8\xC8\xAD", 6000, 10, 209, 1200, 1}, // 60 회화
    {"\xC1\xB6\xB0\xA2", 5900, 10, 209, 1200, 1}, // 61 조각
    {"\xBB\xE7\xC7\xE2", 3500, 11, 209, 800, 0}, // 62 사향
    {"\xC0\xAF\xC7\xE2", 3800, 11, 209, 850, 1}, // 63 유향
    {"\xBF\xEB\xBF\xAC\xC7\xE2", 4000, 11, 209, 850, 0}, // 64 용연향
    {"\xB9\xE9\xB4\xDC\xC7\xE2", 3400, 11, 209, 750, 1}, // 65 백단향
    {"\xBA\xF1\xC3\xEB", 4000, 12, 209, 850, 1}, // 66 비취
    {"\xBB\xF3\xBE\xC6", 4400, 12, 209, 950, 1}, // 67 상아
    {"\xBB\xEA\xC8\xA3", 3200, 12, 209, 750, 1}, // 68 산호
    {"\xBA\xB0\xB0\xA9", 2750, 12, 209, 650, 1}, // 69 별갑
    {"\xC8\xA3\xB9\xDA", 3400, 12, 209, 750, 1}, // 70 호박
    {"\xBC\xF6\xC1\xA4", 2600, 12, 209, 650, 1}, // 71 수정
    {"\xC7\xCF\xBC\xAE", 2000, 12, 209, 550, 1}, // 72 하석
    {"\xC1\xF8\xC1\xD6", 5200, 13, 17, 1050, 1}, // 73 진주
    {"\xB4\xD9\xC0\xCC\xBE\xC6\xB8\xF3\xB5\xE5", 9500, 13, 209, 1800, 0}, // 74 다이아몬드
    {"\xBB\xE7\xC6\xC4\xC0\xCC\xBE\xEE", 7500, 13, 209, 1450, 1}, // 75 사파이어
    {"\xBF\xA1\xB8\xDE\xB6\xF6\xB5\xE5", 6900, 13, 209, 1350, 1}, // 76 에메랄드
    {"\xB7\xE7\xBA\xF1", 7200, 13, 209, 1400, 1}, // 77 루비
    {"\xC3\xBB\xB1\xDD\xBC\xAE", 3400, 13, 209, 750, 1}, // 78 청금석
    {"\xC4\xDA\xBB\xD4\xBC\xD2\x20\xBB\xD4", 4300, 14, 209, 900, 1}, // 79 코뿔소 뿔
    {"\xC0\xCE\xBB\xEF", 5200, 14, 209, 1050, 1}, // 80 인삼
    {"\xC5\xB0\xB4\xCF\xB3\xD7", 3100, 14, 209, 700, 1}, // 81 키니네
    {"\xBE\xC6\xB8\xF3\xB5\xE5", 2000, 14, 209, 550, 1}, // 82 아몬드
    {"\xB5\xBF\xC3\xE6\xC7\xCF\xC3\xCA", 6100, 14, 18, 1200, 0}, // 83 동충하초
    {"\xBF\xEF\xB1\xDD", 2300, 15, 209, 600, 1}, // 84 울금
    {"\xC0\xCE\xB5\xF0\xB0\xED", 3400, 15, 209, 750, 1}, // 85 인디고
    {"\xC4\xDA\xC4\xA1\xB4\xD2", 2300, 15, 209, 600, 1}, // 86 코치닐
    {"\xBA\xF3\xB6\xFB", 2300, 15, 209, 600, 1}, // 87 빈랑
    {"\xB4\xEB\xC8\xB2", 2200, 15, 209, 550, 1}, // 88 대황
    {"\xB8\xC1\xB0\xED\xBD\xBA\xC6\xBE", 2200, 15, 19, 550, 0}, // 89 망고스틴
    {"\xC3\xB6\xC6\xF7", 3400, 16, 209, 750, 1}, // 90 철포
    {"\xB4\xEB\xC6\xF7", 5200, 16, 209, 1050, 1}, // 91 대포
    {"\xB5\xB5\xB0\xCB", 1700, 16, 209, 500, 1}, // 92 도검
    {"\xB0\xA9\xC1\xD6", 1900, 16, 209, 500, 1}, // 93 갑주
    {"\xC3\xB6\x20\xB1\xA4\xBC\xAE", 2100, 17, 209, 550, 1}, // 94 철 광석
    {"\xB1\xB8\xB8\xAE\x20\xB1\xA4\xBC\xAE", 1750, 17, 209, 500, 1}, // 95 구리 광석
    {"\xC1\xD6\xBC\xAE\x20\xB1\xA4\xBC\xAE", 1750, 17, 209, 500, 1}, // 96 주석 광석
    {"\xC3\xCA\xBC\xAE", 2100, 17, 209, 550, 1}, // 97 초석
    {"\xC0\xAF\xC8\xB2", 2500, 17, 209, 600, 1}, // 98 유황
    {"\xBC\xAE\xC5\xBA", 2000, 17, 209, 550, 1}, // 99 석탄
    {"\xB8\xF1\xC0\xE7", 1550, 18, 209, 450, 1}, // 100 목재
    {"\xC7\xC7\xC7\xF5", 1700, 18, 209, 500, 1}, // 101 피혁
    {"\xBF\xCE\xBD\xBA", 1700, 18, 3, 500, 1}, // 102 왁스
    {"\xC4\xA1\xC5\xAC", 1700, 18, 209, 500, 1}, // 103 치클
    {"\xB1\xB8\xBE\xC6\xB3\xEB", 4800, 18, 209, 300, 0}, // 104 구아노
};

// Written by `tv4data recordtables` from the sample world's records
// (tools/records); regenerate rather than edit.
#include "world/tables/BuiltInTables.h"

// The row number is the person's number, so rows cannot be reordered or removed without
// renumbering everyone after them. The columns are given name, family name and a particle that
// goes between the two, as in row 2; a person with a single name or a title has null for the other
// two, so both need a null check. Names are not unique: rows 139 and 239 hold the same text. The
// bytes are CP949, two for each Korean character, with the readable form behind each row. The
// full-width space A1 A1 inside some names, as in row 4, is part of the string.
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

// Indexed by force number, 0 to 24, with one whole name per force and no null among them. The
// texts are CP949 like the person names, and \x20 is the ordinary space between words. Each byte
// is written as an escape, since a plain letter A-F or digit directly after a \x escape would be
// read as part of it. If kForceCount grew without a new line here, the compiler would accept it
// and the last entry would be a null pointer.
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
     {800, 1230, 1550, 910, 1250, 700, 850, 1660, 720, 1760, 1610, 2220, 1650, 1400, 1160,
      1220, 2560, 2840, 1340, 990, 4620, 8160, 5120, 6380, 5420, 5460, 4650, 3450, 2160, 3960,
      4630, 4440, 5320, 4220, 5040, 1820, 1210, 2410, 3120, 9180, 7120, 9600, 2180, 6090, 3940,
      2790, 2880, 930, 1750, 5210, 670, 1380, 2640, 7800, 990, 5540, 2130, 2940, 4780, 2000,
      5400, 4890, 5000, 4900, 4360, 4620, 6240, 4920, 2680, 4150, 2210, 1480, 2200, 6700, 9600,
      9600, 8550, 9600, 4480, 4900, 8110, 3780, 1740, 8720, 3010, 4480, 2800, 3540, 3300, 3160,
      2210, 3790, 1490, 1080, 1470, 2290, 2740, 2560, 3820, 1240, 890, 2140, 1150, 2240, 6140}},
    {"\xC7\xC3\xB6\xFB\xB5\xE5\xB8\xA3", 0, 5, 7, // 1 플랑드르
     {720, 1630, 1380, 1370, 1460, 700, 800, 1750, 730, 1710, 1590, 2340, 1710, 1310, 1060,
      1180, 2460, 3120, 1530, 1030, 4470, 7850, 5500, 6420, 5530, 5500, 4510, 3070, 2040, 4250,
      4630, 4760, 5350, 4320, 5160, 1650, 1360, 2250, 3080, 9270, 7170, 9600, 2360, 6590, 4260,
      2990, 2550, 970, 1830, 5530, 780, 1580, 2890, 7550, 1150, 5750, 2310, 2620, 4780, 1740,
      5700, 5070, 5530, 5240, 4280, 4650, 6040, 4530, 2650, 4310, 1930, 1820, 2300, 6550, 9600,
      9450, 9310, 9600, 4380, 4640, 8060, 3930, 1640, 9080, 3120, 4210, 3150, 3400, 3270, 3120,
      2210, 3380, 1610, 1230, 1260, 2360, 2640, 2830, 3550, 1180, 880, 2100, 1120, 2260, 6000}},
    {"\xB5\xB6\xC0\xCF", 0, 1, 2, // 2 독일
     {770, 1500, 1460, 1360, 1580, 790, 690, 1790, 840, 1620, 1480, 2260, 1650, 1500, 1090,
      1270, 2560, 2900, 1560, 1000, 4830, 7850, 5330, 6340, 5110, 5710, 4760, 3200, 2060, 4060,
      5130, 4340, 5180, 4120, 4920, 1820, 1490, 2150, 3000, 9600, 6810, 9600, 2390, 5960, 4230,
      2680, 2550, 930, 1750, 5210, 690, 1340, 2620, 7250, 1160, 5160, 2240, 2840, 4560, 1790,
      4980, 5660, 5530, 4860, 4480, 4650, 6200, 5060, 2840, 3900, 2170, 1480, 2240, 6500, 9600,
      9220, 9450, 9600, 4450, 4770, 7540, 3780, 1840, 8720, 3100, 4350, 2920, 3630, 3380, 3270,
      2380, 3060, 1410, 1230, 1210, 2340, 2730, 2870, 3570, 1340, 970, 2320, 1100, 2170, 6140}},
    {"\xBA\xCF\xC0\xAF\xB7\xB4", 0, 2, 1, // 3 북유럽
     {700, 1630, 1440, 1380, 1500, 660, 750, 1580, 750, 1610, 1480, 2320, 1630, 1390, 1110,
      1240, 2700, 3140, 1560, 1110, 4570, 8000, 5790, 6040, 5390, 5710, 4410, 3350, 2080, 4380,
      5090, 4790, 5040, 4420, 5480, 1650, 1280, 2410, 2860, 9600, 6650, 9600, 2360, 6170, 4180,
      2970, 2580, 1060, 1870, 5070, 620, 1380, 2810, 7550, 920, 5580, 2200, 3070, 5110, 2000,
      5400, 5130, 5180, 5130, 4600, 4650, 6080, 4920, 2650, 3980, 2270, 1840, 2260, 7020, 9600,
      9220, 9310, 9600, 4350, 4730, 8210, 3840, 1880, 9600, 3120, 4420, 2990, 3420, 3270, 3190,
      2070, 3120, 1390, 1140, 1230, 2310, 2730, 2770, 3850, 1460, 1110, 2150, 1020, 2190, 5850}},
    {"\xC6\xF7\xB8\xA3\xC5\xF5\xB0\xA5", 1, 3, 3, // 4 포르투갈
     {670, 1270, 1470, 1320, 1430, 1060, 1120, 1690, 1170, 1590, 1330, 1810, 1080, 1120, 730,
      1040, 2300, 3100, 1040, 870, 3480, 7120, 4450, 5500, 4760, 4830, 4830, 2750, 1440, 4030,
      4670, 3780, 5110, 4380, 4920, 1190, 1910, 2200, 2900, 7920, 6340, 9600, 1740, 5960, 4210,
      2350, 1920, 1360, 1490, 5420, 910, 2060, 2450, 7700, 1390, 4320, 2870, 2170, 3900, 2430,
      4380, 4010, 5110, 4140, 3440, 3840, 5960, 4090, 1980, 3630, 2850, 2310, 1880, 5870, 9600,
      7650, 9170, 8780, 3870, 3910, 7590, 4120, 1460, 8840, 2480, 3700, 3100, 2920, 3140, 2770,
      3290, 4570, 1240, 1820, 2010, 2340, 2220, 2140, 3820, 1960, 1450, 2090, 1640, 2170, 6330}},
    {"\xBD\xBA\xC6\xE4\xC0\xCE", 1, 2, 1, // 5 스페인
     {680, 1220, 1350, 1350, 1490, 1010, 1090, 1630, 1040, 1700, 1230, 1830, 1130, 1050, 790,
      960, 2320, 2960, 1000, 840, 3270, 6810, 4410, 5120, 4440, 4910, 4830, 2800, 1530, 4380,
      4780, 3570, 5460, 4450, 5120, 1140, 1720, 2170, 3020, 8010, 6700, 9600, 1870, 6550, 4020,
      2310, 1740, 1390, 1470, 5350, 950, 1840, 2220, 7550, 1420, 4320, 3180, 2170, 3410, 2460,
      3720, 3590, 5420, 4250, 3280, 4010, 6280, 4220, 1980, 3790, 2890, 2230, 1660, 6030, 9600,
      7870, 9380, 9360, 3970, 3780, 7640, 4030, 1200, 8660, 2620, 3460, 2820, 3120, 3360, 2720,
      3060, 4990, 1030, 1840, 1780, 2240, 2360, 2470, 3870, 1900, 1310, 2290, 1460, 2210, 6330}},
    {"\xC0\xCC\xC5\xBB\xB8\xAE\xBE\xC6", 1, 6, 6, // 6 이탈리아
     {710, 1230, 1440, 1250, 1470, 920, 1090, 1610, 980, 1780, 1300, 1980, 1130, 1040, 810,
      940, 2280, 2920, 990, 730, 3120, 6440, 4700, 5790, 4410, 4360, 4760, 2920, 1440, 4350,
      5010, 3950, 5070, 4050, 4920, 1100, 1930, 2340, 2900, 8550, 6650, 9600, 1660, 6250, 4180,
      2480, 2040, 1360, 1420, 5140, 900, 1800, 2390, 7150, 1360, 4700, 3220, 2270, 3520, 2810,
      3900, 3830, 5000, 3870, 3600, 3800, 6080, 3650, 2170, 3570, 2820, 2130, 1680, 6130, 9600,
      8550, 8620, 9280, 3910, 3870, 7740, 4210, 1340, 9150, 2480, 3840, 2870, 3150, 3340, 3030,
      2950, 4620, 1050, 1590, 1720, 2310, 2250, 2390, 3920, 1680, 1500, 2150, 1440, 2290, 6000}},
    {"\xB1\xD7\xB8\xAE\xBD\xBA", 1, 2, 4, // 7 그리스
     {700, 1240, 1490, 1280, 1510, 940, 1080, 1580, 980, 1660, 1330, 1760, 1180, 1150, 720,
      970, 2140, 2940, 970, 750, 3010, 7070, 4280, 5200, 4410, 4950, 4440, 2750, 1360, 4280,
      5240, 3950, 5350, 4120, 5400, 1230, 2050, 2360, 2880, 7920, 6600, 9600, 1890, 6000, 4100,
      2330, 1740, 1420, 1560, 5070, 970, 1890, 2200, 7300, 1390, 4780, 3320, 2110, 3850, 2550,
      3960, 3360, 5040, 4440, 3360, 3840, 5680, 4260, 2110, 3410, 3260, 2410, 1820, 5920, 9600,
      8020, 8830, 9070, 3570, 3910, 7690, 4060, 1420, 9570, 2530, 3670, 2820, 2920, 3120, 2810,
      2890, 4730, 1120, 1720, 1990, 2390, 2220, 2350, 3620, 1740, 1270, 2090, 1510, 2270, 6380}},
    {"\xC5\xCD\xC5\xB0", 1, 4, 3, // 8 터키
     {750, 1220, 1390, 1330, 1490, 960, 1030, 1780, 1150, 1710, 1270, 1920, 1220, 940, 780,
      910, 2040, 3060, 910, 750, 3530, 7170, 4410, 5370, 4410, 4450, 4550, 2870, 1600, 3930,
      4710, 3880, 5140, 4090, 5360, 1360, 1890, 2220, 3000, 8460, 6550, 9600, 1820, 6300, 4230,
      2550, 2040, 1270, 1440, 5530, 1030, 1890, 2390, 7800, 1400, 4280, 3080, 2240, 3850, 2460,
      4320, 4130, 5110, 3950, 3360, 3770, 6240, 3820, 2010, 3430, 2850, 2230, 1920, 5980, 9600,
      7650, 8970, 8920, 3630, 4120, 8160, 3780, 1180, 9020, 2710, 3740, 2940, 2890, 3250, 2790,
      3060, 4880, 1050, 1820, 1950, 2150, 2240, 2240, 3550, 1700, 1500, 2190, 1640, 2100, 6620}},
    {"\xC0\xCC\xC1\xFD\xC6\xAE", 1, 3, 2, // 9 이집트
     {620, 1260, 1500, 1330, 1440, 940, 1140, 1590, 1150, 1630, 1240, 1970, 1080, 1000, 790,
      900, 2280, 3020, 920, 790, 3010, 7170, 4450, 5120, 4580, 4740, 4580, 2950, 1390, 3900,
      4940, 3850, 5250, 4350, 5440, 1310, 1820, 2170, 3080, 7740, 6600, 9600, 1890, 6380, 4130,
      2460, 2070, 1350, 1480, 5040, 950, 2110, 2410, 7900, 1550, 4360, 2900, 2040, 3520, 2630,
      4080, 3360, 5110, 4060, 3320, 3800, 6120, 4000, 1980, 3600, 3290, 2180, 1760, 5350, 9600,
      8470, 9380, 9360, 3740, 4080, 8060, 4270, 1380, 9510, 2390, 3630, 3170, 3170, 3430, 2920,
      3330, 5040, 960, 1780, 1800, 2250, 2150, 2240, 3670, 1760, 1300, 2240, 1560, 2120, 6520}},
    {"\xBC\xAD\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 2, 2, 1, // 10 서아프리카
     {1000, 1260, 1170, 1170, 1430, 1130, 1380, 1350, 1380, 1450, 1000, 1930, 1580, 990, 1030,
      790, 2160, 2920, 1440, 1000, 4360, 7170, 4530, 5580, 4410, 4700, 4060, 2650, 2230, 3640,
      4180, 3920, 5320, 3820, 4360, 1550, 2430, 2040, 3080, 6120, 5300, 9600, 2130, 6590, 3960,
      2440, 2580, 1750, 1480, 5460, 1150, 2590, 2140, 7750, 1880, 4830, 3710, 3040, 5390, 2950,
      5340, 5360, 5000, 4140, 2800, 3870, 6040, 2550, 3000, 3600, 3910, 2800, 1160, 5400, 9600,
      7800, 7590, 9600, 3910, 2580, 7640, 3620, 1740, 9600, 2460, 3870, 2390, 3050, 3120, 2720,
      3770, 5610, 1510, 2030, 2260, 1830, 2150, 2470, 3670, 2160, 890, 1880, 1810, 1930, 5660}},
    {"\xB5\xBF\xBE\xC6\xC7\xC1\xB8\xAE\xC4\xAB", 2, 3, 2, // 11 동아프리카
     {960, 1320, 1160, 1020, 1570, 1270, 1320, 1410, 1380, 1390, 840, 1950, 1710, 1100, 1030,
      670, 2200, 3020, 1470, 1080, 5090, 6960, 4700, 5670, 4650, 4450, 3880, 2720, 2320, 3290,
      4100, 3950, 5110, 3760, 4120, 1690, 2260, 1920, 2860, 6300, 5820, 9600, 2390, 6040, 4260,
      2460, 2460, 1540, 1540, 5110, 1270, 2530, 2160, 7700, 1680, 4280, 3640, 2750, 4950, 3190,
      5220, 5660, 5490, 3870, 2680, 3770, 5960, 2550, 3000, 3710, 3600, 2930, 1200, 6080, 9600,
      8400, 7930, 9600, 3600, 2880, 8000, 3530, 1920, 8780, 2340, 3500, 2660, 2850, 3340, 2700,
      3770, 5560, 1660, 1970, 2410, 1920, 2310, 2430, 3820, 2220, 1080, 1830, 1760, 1980, 5420}},
    {"\xBE\xC6\xB6\xF8", 3, 1, 3, // 12 아랍
     {1220, 790, 1630, 1490, 1070, 1430, 1650, 2040, 1620, 2020, 1270, 1050, 2080, 1720, 1360,
      1010, 1180, 2360, 1710, 1320, 5510, 4730, 2810, 3820, 3250, 2940, 5250, 1700, 2520, 4890,
      5580, 2170, 3570, 5210, 6200, 2220, 2680, 2500, 2220, 9600, 5510, 9600, 3010, 4870, 2940,
      1510, 3450, 1920, 1020, 3570, 1370, 2790, 1530, 5250, 1980, 2980, 4550, 3710, 5660, 3650,
      6480, 6660, 3850, 2540, 4120, 2000, 4480, 5140, 3580, 2280, 4450, 3190, 2280, 3060, 6460,
      4870, 9600, 5970, 2000, 4940, 5610, 4400, 2120, 6710, 1490, 2240, 3450, 2230, 2550, 1950,
      3840, 6440, 1980, 2180, 2660, 1990, 1520, 1380, 2570, 2460, 1730, 2480, 2260, 2480, 6810}},
    {"\xC0\xCE\xB5\xB5", 3, 4, 1, // 13 인도
     {1240, 780, 1620, 1580, 1180, 1430, 1510, 2040, 1570, 2040, 1210, 1030, 2070, 1640, 1330,
      940, 1460, 2060, 1790, 1400, 5460, 4420, 3060, 4110, 3430, 2730, 5390, 1570, 2710, 4920,
      5920, 2450, 4090, 4880, 6000, 1970, 2790, 2530, 2260, 9600, 5510, 9600, 2670, 4660, 3070,
      1470, 3330, 1960, 980, 3880, 1510, 2880, 1530, 5250, 2090, 2770, 4550, 3360, 6490, 3620,
      7020, 6310, 3780, 2200, 4200, 2310, 4320, 4480, 3520, 2530, 4450, 3250, 2080, 3640, 6550,
      4650, 9600, 6040, 2140, 4640, 5400, 4520, 2060, 6220, 1630, 2440, 3510, 2160, 2550, 2130,
      3940, 6500, 1920, 2010, 2560, 1800, 1480, 1230, 2750, 2580, 1590, 2680, 2240, 2430, 6810}},
    {"\xC0\xCE\xB5\xB5\xC2\xF7\xC0\xCC\xB3\xAA", 4, 2, 0, // 14 인도차이나
     {1500, 820, 1720, 1520, 970, 1560, 1860, 1880, 1830, 2050, 930, 1440, 2260, 2140, 1480,
      790, 1140, 1700, 1950, 1500, 6760, 3740, 3990, 2430, 2310, 3480, 5320, 2100, 3240, 5050,
      5850, 3080, 3110, 4710, 5920, 2390, 3310, 2660, 1660, 9600, 4680, 9600, 3170, 4110, 2480,
      2020, 4080, 2320, 1300, 2870, 1570, 3300, 1760, 4200, 2430, 4030, 5350, 4030, 6820, 4140,
      7620, 7250, 3390, 3450, 5160, 2950, 3840, 5800, 4090, 1620, 5160, 4100, 2680, 4990, 7980,
      6220, 9600, 5250, 3290, 5590, 4880, 4770, 2680, 5420, 2130, 2820, 3610, 1580, 1820, 1600,
      3190, 7740, 1440, 1800, 3060, 1520, 1240, 1860, 2420, 3040, 1900, 2460, 2480, 2650, 6860}},
    {"\xC0\xCE\xB5\xB5\xB3\xD7\xBD\xC3\xBE\xC6", 4, 0, 2, // 15 인도네시아
     {1340, 730, 1730, 1430, 850, 1560, 1860, 1980, 1780, 1880, 910, 1390, 2190, 2030, 1620,
      690, 1400, 1940, 2140, 1460, 6550, 3270, 3570, 2730, 2380, 3520, 5460, 2400, 3040, 5050,
      5890, 3430, 3360, 4980, 5960, 2390, 3230, 2550, 1720, 9600, 4520, 9600, 3580, 3900, 2510,
      2110, 4050, 2340, 1370, 3360, 1720, 3210, 1800, 4300, 2430, 3440, 5280, 4030, 7420, 4230,
      7740, 8080, 3010, 3150, 5360, 2780, 3920, 5580, 3930, 1670, 4990, 3840, 2700, 5090, 8640,
      6600, 9600, 5110, 3160, 5890, 5090, 4460, 2680, 5060, 2230, 3090, 3330, 1350, 1890, 1490,
      3020, 7900, 1470, 1840, 3060, 1500, 1240, 2050, 2250, 3020, 2070, 2580, 2580, 2430, 7290}},
    {"\xC1\xDF\xB1\xB9", 5, 2, 1, // 16 중국
     {1630, 780, 1700, 1550, 630, 1650, 1840, 2040, 1860, 2000, 1230, 1830, 2590, 2440, 1860,
      990, 1900, 1320, 2400, 1810, 7640, 3640, 4910, 4030, 2900, 4620, 5070, 2900, 3430, 4800,
      5960, 3880, 2240, 4780, 6040, 3000, 3040, 2620, 1280, 9600, 3220, 9600, 3740, 2640, 1800,
      2500, 4590, 2160, 1550, 2030, 1700, 3450, 2180, 3350, 2490, 4570, 5530, 4990, 7860, 4550,
      8640, 8490, 2060, 4480, 5760, 3940, 2760, 6730, 4670, 2390, 5030, 3840, 2840, 5870, 9600,
      7720, 9600, 5900, 3670, 6570, 3790, 4680, 2980, 3590, 2460, 3570, 3260, 1900, 1320, 2040,
      2140, 8160, 1190, 1310, 3290, 1200, 1680, 2140, 1420, 3060, 2320, 2440, 2680, 2580, 6810}},
    {"\xC1\xB6\xBC\xB1", 5, 3, 2, // 17 조선
     {1630, 730, 1630, 1530, 590, 1710, 1760, 1950, 1800, 1850, 1260, 1870, 2820, 2270, 1720,
      990, 1920, 1400, 2410, 1800, 7690, 3120, 4870, 3730, 3250, 4950, 5180, 2550, 3450, 5020,
      5890, 4060, 2550, 5010, 5800, 2810, 3190, 2730, 1380, 9600, 3120, 9600, 4080, 2940, 1560,
      2480, 4350, 2160, 1450, 2200, 1600, 3270, 2220, 3600, 2400, 4360, 5000, 4600, 7860, 4350,
      9480, 8550, 2130, 4210, 6080, 3460, 2840, 6420, 4640, 2690, 5160, 3920, 3080, 6130, 9600,
      7800, 9600, 6620, 3630, 6270, 3270, 4800, 2940, 4200, 2460, 3910, 3540, 1880, 1560, 1980,
      1930, 7900, 1080, 1210, 3120, 990, 1540, 2240, 1570, 2960, 2270, 2440, 2630, 2490, 7390}},
    {"\xC0\xCF\xBA\xBB", 5, 4, 5, // 18 일본
     {1690, 850, 1580, 1460, 660, 1660, 1780, 1930, 1800, 1960, 1190, 2000, 2790, 2410, 1820,
      1050, 1740, 1140, 2460, 1890, 7640, 3640, 4490, 3690, 3110, 4360, 5530, 2620, 3430, 4730,
      5510, 3920, 2030, 4910, 5680, 2860, 2980, 2690, 1320, 9600, 3690, 9600, 3820, 2810, 1940,
      2310, 4410, 2320, 1520, 2520, 1610, 3210, 2280, 2950, 2510, 4740, 5320, 4700, 8140, 4140,
      8880, 9200, 2130, 4290, 6160, 3870, 2520, 6770, 4890, 2530, 5060, 3840, 2860, 6080, 9600,
      8250, 9600, 6190, 3630, 6100, 3120, 4740, 2900, 3900, 2690, 3670, 3330, 2110, 1430, 2020,
      2270, 7540, 960, 1250, 3310, 1050, 1500, 2430, 1450, 2900, 2340, 2460, 2560, 2460, 7340}},
    {"\xC4\xAB\xB8\xAE\xBA\xEA\x20\xC7\xD8", 6, 2, 2, // 19 카리브 해
     {1480, 1750, 690, 640, 1560, 1380, 740, 760, 1600, 930, 1490, 960, 2260, 1720, 1560,
      1230, 3040, 2900, 2090, 1470, 7120, 7640, 6130, 6250, 5250, 6590, 2170, 3550, 3240, 2040,
      2430, 5250, 5420, 1980, 2640, 2520, 2810, 1260, 3160, 5490, 3220, 6460, 3510, 6000, 3910,
      3470, 3720, 2010, 2040, 5490, 1400, 2830, 3230, 7450, 2120, 6300, 4760, 4320, 6820, 3790,
      8280, 8080, 5180, 5920, 4280, 4820, 6040, 4480, 3930, 4150, 4480, 3270, 2320, 8110, 9600,
      9600, 3930, 9600, 5330, 4680, 7740, 2230, 2760, 8840, 3560, 5200, 1490, 3450, 3430, 3300,
      4250, 6650, 2340, 2600, 2890, 1240, 2480, 3080, 3900, 2620, 1760, 980, 2140, 1030, 3310}},
    {"\xB8\xDF\xBD\xC3\xC4\xDA", 6, 0, 1, // 20 멕시코
     {1450, 1860, 800, 620, 1480, 1370, 720, 850, 1650, 840, 1650, 1080, 2460, 1720, 1530,
      1180, 2920, 2940, 2010, 1500, 6600, 7690, 6300, 6510, 5040, 6510, 2380, 3550, 3000, 2200,
      2690, 5490, 5280, 2040, 2680, 2430, 2700, 1200, 2840, 5490, 2960, 5510, 3450, 6170, 3830,
      3300, 4140, 1930, 2150, 5140, 1410, 2920, 3230, 7250, 2160, 6000, 4440, 3930, 7420, 3710,
      7620, 7370, 5350, 5390, 4560, 5230, 5680, 4530, 4120, 4200, 4690, 3220, 2080, 8060, 9600,
      9600, 4890, 9600, 4860, 4640, 7690, 2010, 2720, 9150, 3420, 5370, 1330, 3260, 3470, 3360,
      4450, 7120, 2090, 2310, 2620, 990, 2520, 3290, 3670, 2600, 1640, 980, 2340, 980, 3020}},
};

// The row number is the goods number and also the position in each culture's list, so both tables
// must change together. The third column groups the goods from 0 to 18 in unbroken runs, such as
// 39-41 for group 6. In the fourth, most rows hold 209 and the others 0 to 19, where 0 is a real
// entry (row 7) and several rows may share one (51-54 hold 16). The fifth cannot be recomputed
// from the second: row 0 has 500 where row 2, also 1100, has 400. Names repeat: rows 7 and 70 are
// identical, so look goods up by number.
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

#include "tools/geo/GeoSource.h"

#include "world/CCultureElement.h"
#include "world/SeaArea.h"

#include <array>
#include <cmath>

namespace geo {

const STownSite g_townSites[kTownCount] = {
    {"\xB7\xB1\xB4\xF8", "London", 0, 51.50, 0.60}, // 0 런던
    {"\xBA\xEA\xB8\xAE\xBD\xBA\xC6\xB2", "Bristol", 0, 51.45, -2.75}, // 1 브리스틀
    {"\xBE\xCF\xBD\xBA\xC5\xD7\xB8\xA3\xB4\xE3", "Amsterdam", 1, 52.40, 4.85}, // 2 암스테르담
    {"\xBA\xEA\xB7\xF2\xC1\xD6", "Bruges", 1, 51.30, 3.15}, // 3 브뤼주
    {"\xB3\xB6\xC6\xAE", "Nantes", 1, 47.25, -2.10}, // 4 낭트
    {"\xC7\xD4\xBA\xCE\xB8\xA3\xC5\xA9", "Hamburg", 2, 53.75, 9.30}, // 5 함부르크
    {"\xB7\xF2\xBA\xA3\xC5\xA9", "Lubeck", 2, 53.95, 10.85}, // 6 뤼베크
    {"\xBD\xBA\xC5\xE5\xC8\xA6\xB8\xA7", "Stockholm", 3, 59.30, 18.30}, // 7 스톡홀름
    {"\xBF\xC0\xBD\xBD\xB7\xCE", "Oslo", 3, 59.85, 10.70}, // 8 오슬로
    {"\xC4\xDA\xC6\xE6\xC7\xCF\xB0\xD5", "Copenhagen", 3, 55.68, 12.60}, // 9 코펜하겐
    {"\xB8\xAE\xB0\xA1", "Riga", 2, 57.00, 24.05}, // 10 리가
    {"\xB8\xAE\xBD\xBA\xBA\xBB", "Lisbon", 4, 38.70, -9.20}, // 11 리스본
    {"\xBC\xBC\xBF\xEC\xC5\xB8", "Ceuta", 4, 35.89, -5.32}, // 12 세우타
    {"\xBC\xBC\xBA\xF4\xB8\xAE\xBE\xC6", "Seville", 5, 36.80, -6.35}, // 13 세빌리아
    {"\xB9\xDF\xB7\xBB\xBD\xC3\xBE\xC6", "Valencia", 5, 39.45, -0.32}, // 14 발렌시아
    {"\xC1\xA6\xB3\xEB\xB9\xD9", "Genoa", 6, 44.40, 8.92}, // 15 제노바
    {"\xB8\xB6\xB8\xA3\xBC\xBC\xC0\xCC\xC0\xAF", "Marseille", 6, 43.30, 5.35}, // 16 마르세이유
    {"\xBD\xC3\xB6\xF3\xC4\xED\xBB\xE7", "Syracuse", 6, 37.07, 15.29}, // 17 시라쿠사
    {"\xBA\xA3\xB3\xD7\xC4\xA1\xBE\xC6", "Venice", 6, 45.43, 12.35}, // 18 베네치아
    {"\xBE\xC6\xC5\xD7\xB3\xD7", "Athens", 7, 37.94, 23.64}, // 19 아테네
    {"\xC5\xA9\xB7\xB9\xC5\xB8", "Crete", 7, 35.34, 25.13}, // 20 크레타
    {"\xC5\xB0\xC7\xC1\xB7\xCE\xBD\xBA", "Cyprus", 7, 35.12, 33.94}, // 21 키프로스
    {"\xC0\xCC\xBD\xBA\xC5\xBA\xBA\xD2", "Istanbul", 8, 41.01, 28.98}, // 22 이스탄불
    {"\xB6\xF3\xB1\xB8\xBB\xE7", "Ragusa", 6, 42.64, 18.10}, // 23 라구사
    {"\xBA\xA3\xC0\xCC\xB7\xE7\xC6\xAE", "Beirut", 8, 33.90, 35.50}, // 24 베이루트
    {"\xBE\xCB\xB7\xBA\xBB\xEA\xB5\xE5\xB8\xAE\xBE\xC6", "Alexandria", 9, 31.20, 29.90}, // 25 알렉산드리아
    {"\xC6\xAE\xB8\xAE\xC6\xFA\xB8\xAE", "Tripoli", 9, 32.89, 13.19}, // 26 트리폴리
    {"\xBE\xCB\xC1\xA6", "Algiers", 8, 36.77, 3.06}, // 27 알제
    {"\xC6\xA2\xB4\xCF\xBD\xBA", "Tunis", 8, 36.85, 10.30}, // 28 튀니스
    {"\xBB\xEA\xC1\xD2\xB8\xA3\xC1\xA6", "Sao Jorge da Mina", 10, 5.08, -1.35}, // 29 산죠르제
    {"\xB8\xB6\xB5\xA5\xC0\xCC\xB6\xF3", "Madeira", 4, 32.65, -16.90}, // 30 마데이라
    {"\xB6\xF3\xBD\xBA\xC6\xC8\xB8\xB6\xBD\xBA", "Las Palmas", 5, 28.12, -15.42}, // 31 라스팔마스
    {"\xBA\xA3\xB8\xA3\xB5\xA5", "Cape Verde", 10, 14.92, -23.51}, // 32 베르데
    {"\xB8\xA3\xBF\xCF\xB4\xD9", "Luanda", 10, -8.80, 13.23}, // 33 르완다
    {"\xBC\xD2\xC6\xC8\xB6\xF3", "Sofala", 11, -20.15, 34.70}, // 34 소팔라
    {"\xC4\xC9\xC0\xCC\xC7\xC1\xC5\xB8\xBF\xEE", "Cape Town", 10, -33.90, 18.42}, // 35 케이프타운
    {"\xB8\xF0\xC0\xE1\xBA\xF1\xC5\xA9", "Mozambique", 11, -15.03, 40.73}, // 36 모잠비크
    {"\xB8\xF0\xB0\xA1\xB5\xF0\xBD\xB4", "Mogadishu", 11, 2.04, 45.34}, // 37 모가디슈
    {"\xB9\xD9\xBD\xBA\xB6\xF3", "Basra", 12, 29.95, 48.50}, // 38 바스라
    {"\xBE\xC6\xB5\xA7", "Aden", 12, 12.79, 45.03}, // 39 아덴
    {"\xB9\xAB\xBD\xBA\xC4\xAB\xC6\xAE", "Muscat", 12, 23.61, 58.59}, // 40 무스카트
    {"\xC8\xA3\xB8\xA3\xB9\xAB\xC1\xEE", "Hormuz", 12, 27.10, 56.46}, // 41 호르무즈
    {"\xC4\xB6\xB8\xAE\xC4\xC6", "Calicut", 13, 11.25, 75.77}, // 42 캘리컷
    {"\xB0\xED\xBE\xC6", "Goa", 13, 15.50, 73.80}, // 43 고아
    {"\xBC\xBC\xC0\xCC\xB7\xD0", "Ceylon", 13, 6.93, 79.85}, // 44 세이론
    {"\xC4\xB6\xC4\xBF\xC5\xB8", "Calcutta", 13, 21.70, 88.10}, // 45 캘커타
    {"\xBE\xC6\xB9\xD9", "Ava", 14, 16.50, 96.30}, // 46 아바
    {"\xB8\xBB\xB6\xF3\xC4\xAB", "Malacca", 14, 2.15, 102.40}, // 47 말라카
    {"\xBA\xEA\xB7\xE7\xB3\xD7\xC0\xCC", "Brunei", 15, 4.94, 114.94}, // 48 브루네이
    {"\xB8\xB6\xB4\xD2\xB6\xF3", "Manila", 15, 14.55, 120.90}, // 49 마닐라
    {"\xB9\xD9\xC5\xB8\xBA\xF1\xBE\xC6", "Batavia", 15, -6.10, 106.80}, // 50 바타비아
    {"\xC6\xC8\xB7\xBD\xB9\xE6", "Palembang", 15, -2.40, 104.90}, // 51 팔렘방
    {"\xC5\xD7\xB8\xA3\xB3\xAA\xC5\xD7", "Ternate", 15, 0.79, 127.38}, // 52 테르나테
    {"\xBE\xCF\xBA\xB8\xC0\xCC\xB3\xAA", "Ambon", 15, -3.70, 128.17}, // 53 암보이나
    {"\xC7\xD7\xC1\xD6", "Hangzhou", 16, 30.30, 121.00}, // 54 항주
    {"\xC3\xB5\xC1\xD6", "Quanzhou", 16, 24.85, 118.65}, // 55 천주
    {"\xB8\xB6\xC4\xAB\xBF\xC0", "Macau", 16, 22.19, 113.55}, // 56 마카오
    {"\xC7\xD1\xBE\xE7", "Hanyang", 17, 37.45, 126.55}, // 57 한양
    {"\xB3\xAA\xB0\xA1\xBB\xE7\xC5\xB0", "Nagasaki", 18, 32.75, 129.85}, // 58 나가사키
    {"\xBF\xC0\xBB\xE7\xC4\xAB", "Osaka", 18, 34.65, 135.40}, // 59 오사카
    {"\xB3\xAA\xC7\xCF", "Naha", 18, 26.21, 127.68}, // 60 나하
    {"\xC7\xCF\xB9\xD9\xB3\xAA", "Havana", 19, 23.14, -82.36}, // 61 하바나
    {"\xBB\xEA\xC5\xE4\xB5\xB5\xB9\xD6\xB0\xED", "Santo Domingo", 19, 18.47, -69.90}, // 62 산토도밍고
    {"\xBB\xEA\xC8\xC4\xBE\xC8", "San Juan", 19, 18.47, -66.10}, // 63 산후안
    {"\xC0\xDA\xB8\xDE\xC0\xCC\xC4\xAB", "Jamaica", 19, 17.94, -76.84}, // 64 자메이카
    {"\xBA\xA3\xB6\xF3\xC5\xA9\xB7\xE7\xBD\xBA", "Veracruz", 20, 19.20, -96.13}, // 65 베라크루스
    {"\xB8\xDE\xB8\xAE\xB4\xD9", "Merida", 20, 21.17, -90.03}, // 66 메리다
    {"\xC6\xF7\xB8\xA3\xC5\xF5\xBA\xA7\xB7\xF9", "Portobelo", 19, 9.55, -79.65}, // 67 포르투벨류
    {"\xB8\xBB\xB6\xF3\xC4\xAB\xC0\xCC\xBA\xB8", "Maracaibo", 19, 10.65, -71.64}, // 68 말라카이보
    {"\xC6\xE4\xB8\xA3\xB3\xB2\xBA\xCE\xC4\xED", "Pernambuco", 19, -8.05, -34.88}, // 69 페르남부쿠
    {"\xC6\xAE\xB7\xE7\xC8\xF7\xBF\xE4", "Trujillo", 20, 15.92, -85.95}, // 70 트루히요
    {"\xC4\xAB\xBF\xBA", "Cayenne", 19, 4.93, -52.33}, // 71 카옌
    {"\xBD\xC3\xBF\xA1\xB6\xF3\xB8\xAE\xBF\xC2", "Sierra Leone", 10, 8.48, -13.23}, // 72 시에라리온
    {"\xBB\xF3\xC5\xF5\xB8\xDE", "Sao Tome", 10, 0.34, 6.73}, // 73 상투메
    {"\xB8\xB6\xB4\xD9\xB0\xA1\xBD\xBA\xC4\xAB\xB8\xA3", "Madagascar", 11, -15.72, 46.32}, // 74 마다가스카르
    {"\xB8\xF6\xB9\xD9\xBB\xE7", "Mombasa", 11, -4.05, 39.67}, // 75 몸바사
    {"\xBC\xD2\xC4\xDA\xC6\xAE\xB6\xF3", "Socotra", 12, 12.65, 54.02}, // 76 소코트라
    {"\xB5\xF0\xBF\xEC", "Diu", 13, 20.71, 70.98}, // 77 디우
    {"\xB8\xB6\xB5\xE5\xB6\xF3\xBD\xBA", "Madras", 13, 13.08, 80.29}, // 78 마드라스
    {"\xB8\xB6\xBC\xFA\xB8\xAE\xC6\xC4\xC6\xAE\xB3\xB2", "Masulipatnam", 13, 16.17, 81.14}, // 79 마술리파트남
    {"\xBE\xC6\xC4\xA3", "Aceh", 13, 5.55, 95.40}, // 80 아친
    {"\xB1\xE2\xBE\xC6\xB5\xF2", "Gia Dinh", 14, 10.35, 107.08}, // 81 기아딘
    {"\xB9\xDD\xC0\xDA\xB8\xA3\xB8\xB6\xBD\xC5", "Banjarmasin", 15, -3.40, 114.55}, // 82 반자르마신
    {"\xB8\xB6\xC4\xAB\xBB\xE7\xB8\xA3", "Makassar", 15, -5.14, 119.41}, // 83 마카사르
    {"\xBC\xF6\xB6\xF3\xB9\xD9\xBE\xDF", "Surabaya", 15, -7.20, 112.75}, // 84 수라바야
    {"\xB1\xE2\xC1\xD6", "Jizhou", 16, 37.80, 120.75}, // 85 기주
    {"\xC6\xE6\xBC\xAD\xC4\xDD\xB6\xF3", "Pensacola", 19, 30.40, -87.22}, // 86 펜서콜라
    {"\xBE\xC6\xB9\xD9\xC1\xEE", "Ahvaz", 12, 30.45, 49.15}, // 87 아바즈
    {"\xB7\xB9\xB8\xAE\xBD\xBA\xB4\xE5\xC6\xAE", "Lelystad", 1, 53.33, 6.92}, // 88 레리스닷트
    {"\xB4\xDC\xBC\xF6\xC0\xCC", "Tamsui", 16, 25.17, 121.42}, // 89 단수이
    {"\xBB\xEA\xB8\xB6\xB7\xCE", "San Malo", 1, 48.65, -2.02}, // 90 산마로
    {"\xB3\xAA\xC6\xFA\xB8\xAE", "Naples", 6, 40.84, 14.25}, // 91 나폴리
    {"\xBA\xAC\xB0\xA1\xC1\xF6", "Benghazi", 9, 32.12, 20.07}, // 92 벵가지
    {"\xB8\xDE\xB3\xAA\xB5\xB5", "Manado", 15, 1.49, 124.84}, // 93 메나도
    {"\xBA\xCE\xBB\xEA", "Busan", 17, 35.10, 129.04}, // 94 부산
    {"\xBF\xA1\xB5\xB5", "Edo", 18, 35.65, 139.77}, // 95 에도
    {"\xC4\xAB\xB6\xF3\xC4\xAB\xBD\xBA", "Caracas", 19, 10.60, -66.93}, // 96 카라카스
};

int GetCultureRegion(int culture)
{
    return ::GetCultureRegion(culture); // the program's culture table
}

const SAreaRect& GetSeaAreaRect(int area)
{
    // The program's own table of the areas.
    static const auto rects = [] {
        std::array<SAreaRect, kSeaAreaCount> r{};
        for (int i = 0; i < kSeaAreaCount; ++i)
            r[size_t(i)] = {g_seaAreaRects[i].left, g_seaAreaRects[i].top, g_seaAreaRects[i].right,
                            g_seaAreaRects[i].bottom};
        return r;
    }();
    return rects[size_t(area >= 0 && area < kSeaAreaCount ? area : 0)];
}

bool IsInSeaArea(const SWorldPos& p, int area, int margin)
{
    if (area < 0 || area >= 7)
        return false;
    const SAreaRect& r = GetSeaAreaRect(area);
    return p.x >= r.left + margin && p.x < r.right - margin && p.y >= r.top + margin && p.y < r.bottom - margin;
}

// Straits that the coastline data at this scale closes or leaves too narrow.
const SStrait g_straits[] = {
    {40.45, 26.95, 40.05, 26.15},  // Dardanelles
    {41.25, 29.12, 40.95, 29.00},  // Bosporus
    {56.20, 12.60, 55.40, 12.75},  // Oresund
    {38.30, 15.63, 37.95, 15.60},  // Strait of Messina
    {36.00, -5.75, 35.95, -5.35},  // Strait of Gibraltar
};
const int g_straitCount = int(sizeof g_straits / sizeof g_straits[0]);

const SFixedJunction g_fixedJunctions[] = {
    {0, 19352, 4296, true},    // off Pembrokeshire
    {1, 19448, 4488, true},    // the western Channel
    {2, 19448, 4696, true},    // off southern Brittany
    {3, 20168, 4328, false},   // the Strait of Dover
    {129, 19672, 4456, false}, // mid-Channel
    {130, 19320, 4472, false}, // between Land's End and the Scillies
    {163, 13080, 8728, true},  // south of Grenada
};
const int g_fixedJunctionCount = int(sizeof g_fixedJunctions / sizeof g_fixedJunctions[0]);

const SFixedRoute g_fixedRoutes[] = {
    {0, 0, 1, {3, 129, 130, 0}},
    {2, 0, 3, {3, kNoJunction, kNoJunction, kNoJunction}},
    {7, 3, 4, {3, 129, 1, 2}},
    {63, 44, 45, {51, 52, kNoJunction, kNoJunction}},
    {100, 32, 69, {kNoJunction, kNoJunction, kNoJunction, kNoJunction}},
    {199, 93, 49, {63, 64, 65, kNoJunction}},
};
const int g_fixedRouteCount = int(sizeof g_fixedRoutes / sizeof g_fixedRoutes[0]);

SWorldPos FromLatLong(double latitude, double longitude)
{
    return {int32_t(std::lround(20000.0 + longitude * 40000.0 / 360.0)),
            int32_t(std::lround(10000.0 - latitude * 20000.0 / 180.0))};
}

} // namespace geo

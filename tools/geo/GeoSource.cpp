#include "tools/geo/GeoSource.h"

#include "world/CCultureElement.h"
#include "world/SeaArea.h"

#include <array>
#include <cmath>

namespace geo {

const STownSite g_townSites[kTownCount] = {
    {"London", 0, 51.50, 0.60}, // 0 런던
    {"Bristol", 0, 51.45, -2.75}, // 1 브리스틀
    {"Amsterdam", 1, 52.40, 4.85}, // 2 암스테르담
    {"Bruges", 1, 51.30, 3.15}, // 3 브뤼주
    {"Nantes", 1, 47.25, -2.10}, // 4 낭트
    {"Hamburg", 2, 53.75, 9.30}, // 5 함부르크
    {"Lubeck", 2, 53.95, 10.85}, // 6 뤼베크
    {"Stockholm", 3, 59.30, 18.30}, // 7 스톡홀름
    {"Oslo", 3, 59.85, 10.70}, // 8 오슬로
    {"Copenhagen", 3, 55.68, 12.60}, // 9 코펜하겐
    {"Riga", 2, 57.00, 24.05}, // 10 리가
    {"Lisbon", 4, 38.70, -9.20}, // 11 리스본
    {"Ceuta", 4, 35.89, -5.32}, // 12 세우타
    {"Seville", 5, 36.80, -6.35}, // 13 세빌리아
    {"Valencia", 5, 39.45, -0.32}, // 14 발렌시아
    {"Genoa", 6, 44.40, 8.92}, // 15 제노바
    {"Marseille", 6, 43.30, 5.35}, // 16 마르세이유
    {"Syracuse", 6, 37.07, 15.29}, // 17 시라쿠사
    {"Venice", 6, 45.43, 12.35}, // 18 베네치아
    {"Athens", 7, 37.94, 23.64}, // 19 아테네
    {"Crete", 7, 35.34, 25.13}, // 20 크레타
    {"Cyprus", 7, 35.12, 33.94}, // 21 키프로스
    {"Istanbul", 8, 41.01, 28.98}, // 22 이스탄불
    {"Ragusa", 6, 42.64, 18.10}, // 23 라구사
    {"Beirut", 8, 33.90, 35.50}, // 24 베이루트
    {"Alexandria", 9, 31.20, 29.90}, // 25 알렉산드리아
    {"Tripoli", 9, 32.89, 13.19}, // 26 트리폴리
    {"Algiers", 8, 36.77, 3.06}, // 27 알제
    {"Tunis", 8, 36.85, 10.30}, // 28 튀니스
    {"Sao Jorge da Mina", 10, 5.08, -1.35}, // 29 산죠르제
    {"Madeira", 4, 32.65, -16.90}, // 30 마데이라
    {"Las Palmas", 5, 28.12, -15.42}, // 31 라스팔마스
    {"Cape Verde", 10, 14.92, -23.51}, // 32 베르데
    {"Luanda", 10, -8.80, 13.23}, // 33 르완다
    {"Sofala", 11, -20.15, 34.70}, // 34 소팔라
    {"Cape Town", 10, -33.90, 18.42}, // 35 케이프타운
    {"Mozambique", 11, -15.03, 40.73}, // 36 모잠비크
    {"Mogadishu", 11, 2.04, 45.34}, // 37 모가디슈
    {"Basra", 12, 29.95, 48.50}, // 38 바스라
    {"Aden", 12, 12.79, 45.03}, // 39 아덴
    {"Muscat", 12, 23.61, 58.59}, // 40 무스카트
    {"Hormuz", 12, 27.10, 56.46}, // 41 호르무즈
    {"Calicut", 13, 11.25, 75.77}, // 42 캘리컷
    {"Goa", 13, 15.50, 73.80}, // 43 고아
    {"Ceylon", 13, 6.93, 79.85}, // 44 세이론
    {"Calcutta", 13, 21.70, 88.10}, // 45 캘커타
    {"Ava", 14, 16.50, 96.30}, // 46 아바
    {"Malacca", 14, 2.15, 102.40}, // 47 말라카
    {"Brunei", 15, 4.94, 114.94}, // 48 브루네이
    {"Manila", 15, 14.55, 120.90}, // 49 마닐라
    {"Batavia", 15, -6.10, 106.80}, // 50 바타비아
    {"Palembang", 15, -2.40, 104.90}, // 51 팔렘방
    {"Ternate", 15, 0.79, 127.38}, // 52 테르나테
    {"Ambon", 15, -3.70, 128.17}, // 53 암보이나
    {"Hangzhou", 16, 30.30, 121.00}, // 54 항주
    {"Quanzhou", 16, 24.85, 118.65}, // 55 천주
    {"Macau", 16, 22.19, 113.55}, // 56 마카오
    {"Hanyang", 17, 37.45, 126.55}, // 57 한양
    {"Nagasaki", 18, 32.75, 129.85}, // 58 나가사키
    {"Osaka", 18, 34.65, 135.40}, // 59 오사카
    {"Naha", 18, 26.21, 127.68}, // 60 나하
    {"Havana", 19, 23.14, -82.36}, // 61 하바나
    {"Santo Domingo", 19, 18.47, -69.90}, // 62 산토도밍고
    {"San Juan", 19, 18.47, -66.10}, // 63 산후안
    {"Jamaica", 19, 17.94, -76.84}, // 64 자메이카
    {"Veracruz", 20, 19.20, -96.13}, // 65 베라크루스
    {"Merida", 20, 21.17, -90.03}, // 66 메리다
    {"Portobelo", 19, 9.55, -79.65}, // 67 포르투벨류
    {"Maracaibo", 19, 10.65, -71.64}, // 68 말라카이보
    {"Pernambuco", 19, -8.05, -34.88}, // 69 페르남부쿠
    {"Trujillo", 20, 15.92, -85.95}, // 70 트루히요
    {"Cayenne", 19, 4.93, -52.33}, // 71 카옌
    {"Sierra Leone", 10, 8.48, -13.23}, // 72 시에라리온
    {"Sao Tome", 10, 0.34, 6.73}, // 73 상투메
    {"Madagascar", 11, -15.72, 46.32}, // 74 마다가스카르
    {"Mombasa", 11, -4.05, 39.67}, // 75 몸바사
    {"Socotra", 12, 12.65, 54.02}, // 76 소코트라
    {"Diu", 13, 20.71, 70.98}, // 77 디우
    {"Madras", 13, 13.08, 80.29}, // 78 마드라스
    {"Masulipatnam", 13, 16.17, 81.14}, // 79 마술리파트남
    {"Aceh", 13, 5.55, 95.40}, // 80 아친
    {"Gia Dinh", 14, 10.35, 107.08}, // 81 기아딘
    {"Banjarmasin", 15, -3.40, 114.55}, // 82 반자르마신
    {"Makassar", 15, -5.14, 119.41}, // 83 마카사르
    {"Surabaya", 15, -7.20, 112.75}, // 84 수라바야
    {"Jizhou", 16, 37.80, 120.75}, // 85 기주
    {"Pensacola", 19, 30.40, -87.22}, // 86 펜서콜라
    {"Ahvaz", 12, 30.45, 49.15}, // 87 아바즈
    {"Lelystad", 1, 53.33, 6.92}, // 88 레리스닷트
    {"Tamsui", 16, 25.17, 121.42}, // 89 단수이
    {"San Malo", 1, 48.65, -2.02}, // 90 산마로
    {"Naples", 6, 40.84, 14.25}, // 91 나폴리
    {"Benghazi", 9, 32.12, 20.07}, // 92 벵가지
    {"Manado", 15, 1.49, 124.84}, // 93 메나도
    {"Busan", 17, 35.10, 129.04}, // 94 부산
    {"Edo", 18, 35.65, 139.77}, // 95 에도
    {"Caracas", 19, 10.60, -66.93}, // 96 카라카스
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
            r[size_t(i)] = {g_seaAreas[i].left, g_seaAreas[i].top, g_seaAreas[i].right,
                            g_seaAreas[i].bottom};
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

#include "world/CRequestElement.h"

#include "engine/Random.h"
#include "world/CFleetElement.h"
#include "world/CItemElement.h"
#include "world/CTown.h"
#include "world/CTownElement.h"
#include "world/math/SDate.h"
#include "world/save/CSaveDataFile.h"

#include <algorithm>

namespace {

const char* const g_requestKindNames[kRequestKindCount] = {
    "\xB9\xAE\xBC\xAD \xB9\xE8\xB4\xDE", // 0 문서 배달
    "\xB1\xB3\xBF\xAA\xC7\xB0 \xB1\xB8\xC0\xD4", // 1 교역품 구입
    "\xB1\xB3\xBF\xAA\xC7\xB0 \xC0\xAF\xBC\xDB", // 2 교역품 유송
    "\xC0\xCE\xB9\xB0 \xC3\xDF\xC0\xFB", // 3 인물 추적
    "\xC8\xA3\xBC\xDB", // 4 호송
    "\xC2\xF7\xB1\xDD \xC2\xA1\xBC\xF6", // 5 차금 징수
    "\xB9\xFC\xC0\xCE \xC3\xDF\xC0\xFB", // 6 범인 추적
    "\xBE\xC6\xC0\xCC\xC5\xDB \xC0\xAF\xBC\xDB", // 7 아이템 유송
    "\xBE\xC6\xC0\xCC\xC5\xDB \xB1\xB8\xC0\xD4", // 8 아이템 구입
    "\xBA\xB8\xB9\xB0 \xC3\xA3\xB1\xE2", // 9 보물 찾기
    "\xC7\xD8\xC0\xFB \xC5\xE4\xB9\xFA", // 10 해적 토벌
    "\xB8\xB6\xC0\xBB \xC5\xBD\xBB\xF6", // 11 마을 탐색
    "\xBC\xD2\xB0\xB3\xC0\xE5 \xC3\xEB\xB5\xE6", // 12 소개장 취득
    "\xC3\xDF\xC3\xB5\xC0\xE5 \xC3\xEB\xB5\xE6", // 13 추천장 취득
};

// Rows 0-49 are of kind 0, rows 50-99 of kind 1; each half runs through the
// regions 0-6 with seven rows each, region 1 with eight.
const SRequestTarget g_requestTargets[kRequestTargetCount] = {
    {"\xC7\xD1\xBD\xBA \xBA\xA3\xB8\xA3\xB0\xC5", 0, 0, 203}, // 0 한스 베르거
    {"\xBF\xA1\xB8\xAF \xBF\xC3\xBC\xBE", 0, 0, 127}, // 1 에릭 올센
    {"\xBE\xC8\xB3\xAA \xC7\xEF\xB8\xA7", 0, 0, 107}, // 2 안나 헬름
    {"\xBF\xE4\xC7\xD1 \xC5\xA9\xB7\xCE\xB1\xD7", 0, 0, 203}, // 3 요한 크로그
    {"\xB8\xB6\xB8\xA3\xC5\xD9 \xBA\xA3\xC0\xCC\xC5\xA9", 0, 0, 203}, // 4 마르텐 베이크
    {"\xC0\xD7\xB1\xD7\xB8\xAE\xB5\xE5 \xB8\xF4", 0, 0, 106}, // 5 잉그리드 몰
    {"\xC4\xAE \xBD\xBA\xBA\xA5\xBC\xD5", 0, 0, 104}, // 6 칼 스벤손
    {"\xB8\xB6\xB8\xA3\xC4\xDA \xBA\xA7\xB8\xAE\xB4\xCF", 1, 0, 203}, // 7 마르코 벨리니
    {"\xB7\xE7\xBD\xC3\xBE\xC6 \xC6\xE4\xB7\xB9\xBD\xBA", 1, 0, 127}, // 8 루시아 페레스
    {"\xBE\xC8\xC5\xE4\xB4\xCF\xBF\xC0 \xB7\xCE\xBD\xC3", 1, 0, 203}, // 9 안토니오 로시
    {"\xC4\xAB\xB8\xA6\xB7\xCE\xBD\xBA \xB7\xE7\xC0\xCC\xBD\xBA", 1, 0, 107}, // 10 카를로스 루이스
    {"\xBC\xD2\xC7\xC7\xBE\xC6 \xC4\xDC\xC6\xBC", 1, 0, 203}, // 11 소피아 콘티
    {"\xC6\xE4\xB5\xE5\xB7\xCE \xBE\xCB\xB9\xD9\xB7\xB9\xBD\xBA", 1, 0, 107}, // 12 페드로 알바레스
    {"\xC1\xF6\xBF\xEF\xB8\xAE\xBE\xC6 \xB8\xB6\xB8\xAE\xB4\xCF", 1, 0, 105}, // 13 지울리아 마리니
    {"\xB5\xF0\xBF\xA1\xB0\xED \xB8\xF0\xB6\xF6\xB7\xB9\xBD\xBA", 1, 0, 108}, // 14 디에고 모랄레스
    {"\xC7\xCF\xBB\xEA \xBE\xCB\xB8\xAE", 2, 0, 109}, // 15 하산 알리
    {"\xBE\xC6\xB9\xCC\xB3\xAA \xBB\xE7\xC0\xCC\xB5\xE5", 2, 0, 109}, // 16 아미나 사이드
    {"\xC4\xED\xBE\xC6\xB8\xDE \xB8\xE0\xBB\xE7", 2, 0, 109}, // 17 쿠아메 멘사
    {"\xBF\xC0\xB8\xB6\xB8\xA3 \xC6\xC4\xB7\xE7\xC5\xA9", 2, 0, 109}, // 18 오마르 파루크
    {"\xBC\xBC\xC4\xDA \xC5\xF5\xB7\xB9", 2, 0, 153}, // 19 세코 투레
    {"\xC6\xC4\xC6\xBC\xB8\xB6 \xB6\xF3\xBD\xC3\xB5\xE5", 2, 0, 153}, // 20 파티마 라시드
    {"\xC0\xBD\xB9\xD9 \xC0\xBA\xB5\xB5\xC0\xCC", 2, 0, 202}, // 21 음바 은도이
    {"\xBE\xC6\xB8\xB6\xB5\xE5 \xC4\xAB\xB8\xB2", 3, 0, 111}, // 22 아마드 카림
    {"\xB6\xF3\xC0\xCF\xB6\xF3 \xB3\xAA\xBD\xC3\xB8\xA3", 3, 0, 110}, // 23 라일라 나시르
    {"\xB8\xDE\xC8\xE5\xB8\xDE\xC6\xAE \xBF\xA1\xB8\xA3\xC4\xAD", 3, 0, 110}, // 24 메흐메트 에르칸
    {"\xC0\xAF\xBC\xF6\xC7\xC1 \xB9\xD9\xC5\xA9\xB8\xA3", 3, 0, 111}, // 25 유수프 바크르
    {"\xC0\xDA\xC0\xCC\xB3\xB3 \xC7\xCF\xB5\xF0", 3, 0, 110}, // 26 자이납 하디
    {"\xBB\xEC\xB8\xB2 \xB9\xAB\xB6\xF3\xB5\xE5", 3, 0, 110}, // 27 살림 무라드
    {"\xBE\xC6\xB8\xAE\xC7\xC1 \xC4\xAD", 3, 0, 103}, // 28 아리프 칸
    {"\xB6\xF3\xB8\xB6 \xC5\xA9\xB8\xAE\xBD\xB4\xB3\xAA", 4, 0, 112}, // 29 라마 크리슈나
    {"\xBC\xF6\xB4\xD2 \xB5\xA5\xB9\xD9", 4, 0, 112}, // 30 수닐 데바
    {"\xBE\xC6\xB8\xA3\xC1\xD8 \xB6\xF3\xBF\xC0", 4, 0, 112}, // 31 아르준 라오
    {"\xC7\xC1\xB8\xAE\xBE\xDF \xB8\xDE\xB3\xED", 4, 0, 202}, // 32 프리야 메논
    {"\xC0\xA7\xC0\xDC \xC5\xBD\xB7\xD5", 4, 0, 112}, // 33 위잔 탐롱
    {"\xB8\xB6\xB4\xCF \xBC\xCE\xC6\xBC", 4, 0, 112}, // 34 마니 셰티
    {"\xB4\xD9\xB8\xA3\xB8\xB6 \xC0\xA7\xC1\xB6\xBF\xE4", 4, 0, 112}, // 35 다르마 위조요
    {"\xBF\xD5 \xB8\xAE\xC3\xBB", 5, 0, 117}, // 36 왕 리청
    {"\xC0\xE5 \xB8\xDE\xC0\xCC\xB6\xF5", 5, 0, 123}, // 37 장 메이란
    {"\xC0\xCC \xBC\xF6\xC7\xF6", 5, 0, 129}, // 38 이 수현
    {"\xB4\xD9\xB3\xAA\xC4\xAB \xB0\xD5\xC1\xF6", 5, 0, 117}, // 39 다나카 겐지
    {"\xC3\xB5 \xC0\xDA\xBF\xC0\xB9\xD6", 5, 0, 162}, // 40 천 자오밍
    {"\xB9\xDA \xC1\xF6\xBF\xF8", 5, 0, 114}, // 41 박 지원
    {"\xBE\xDF\xB8\xB6\xB4\xD9 \xC7\xCF\xB7\xE7\xC4\xDA", 5, 0, 130}, // 42 야마다 하루코
    {"\xC8\xC4\xBE\xC8 \xC5\xE4\xB7\xB9\xBD\xBA", 6, 0, 126}, // 43 후안 토레스
    {"\xB8\xB6\xB8\xAE\xBE\xC6 \xBD\xC7\xB9\xD9", 6, 0, 126}, // 44 마리아 실바
    {"\xC5\xE8 \xC7\xCF\xBF\xF6\xB5\xE5", 6, 0, 126}, // 45 톰 하워드
    {"\xC0\xCC\xBB\xE7\xBA\xA7 \xB7\xCE\xC6\xE4\xBD\xBA", 6, 0, 131}, // 46 이사벨 로페스
    {"\xC8\xA3\xBC\xBC \xBB\xEA\xC5\xE4\xBD\xBA", 6, 0, 203}, // 47 호세 산토스
    {"\xC0\xAA\xB8\xAE\xBE\xF6 \xBA\xEA\xB7\xE8", 6, 0, 115}, // 48 윌리엄 브룩
    {"\xBE\xC6\xB3\xAA \xB8\xE0\xB5\xB5\xBB\xE7", 6, 0, 164}, // 49 아나 멘도사
    {"\xB1\xB8\xBD\xBA\xC5\xB8\xC7\xC1 \xB7\xDA\xBA\xEA", 0, 1, 201}, // 50 구스타프 뢰브
    {"\xB4\xD2\xBD\xBA \xC8\xA3\xB8\xA7", 0, 1, 136}, // 51 닐스 호름
    {"\xBE\xDF\xC4\xDA\xC7\xC1 \xBD\xBA\xC5\xD9", 0, 1, 200}, // 52 야코프 스텐
    {"\xC7\xC1\xB8\xAE\xC3\xF7 \xB9\xD9\xBF\xF2", 0, 1, 201}, // 53 프리츠 바움
    {"\xBF\xC3\xB6\xF3\xC7\xC1 \xB7\xF2\xB5\xE5", 0, 1, 87}, // 54 올라프 뤼드
    {"\xBA\xF4\xB7\xBD \xC8\xA3\xB8\xA5", 0, 1, 88}, // 55 빌렘 호른
    {"\xC7\xEE\xB8\xAF \xB4\xDE", 0, 1, 94}, // 56 헨릭 달
    {"\xB7\xE7\xC0\xCC\xC1\xF6 \xC6\xC4\xC5\xE4", 1, 1, 119}, // 57 루이지 파토
    {"\xBF\xA3\xC1\xB6 \xC4\xAE\xB7\xCE", 1, 1, 136}, // 58 엔조 칼로
    {"\xB8\xB6\xC5\xD7\xBF\xC0 \xBA\xEA\xB7\xE7\xB3\xEB", 1, 1, 93}, // 59 마테오 브루노
    {"\xB0\xA1\xBD\xBA\xC6\xC4\xB8\xA3 \xB4\xCF\xBF\xA1\xC5\xE4", 1, 1, 200}, // 60 가스파르 니에토
    {"\xBB\xEC\xB9\xD9\xC5\xE4\xB7\xB9 \xB8\xAE\xC3\xCA", 1, 1, 87}, // 61 살바토레 리초
    {"\xB4\xCF\xC4\xDD\xB7\xCE \xBC\xBC\xB8\xAE", 1, 1, 88}, // 62 니콜로 세리
    {"\xBA\xA3\xB4\xCF\xC5\xE4 \xB0\xA1\xBF\xE4", 1, 1, 89}, // 63 베니토 가요
    {"\xB6\xF3\xB8\xF3 \xC5\xA9\xB7\xE7\xBD\xBA", 1, 1, 119}, // 64 라몬 크루스
    {"\xC4\xAE\xB8\xAE\xB5\xE5 \xBA\xCE\xB9\xD9", 2, 1, 200}, // 65 칼리드 부바
    {"\xC0\xCC\xBA\xEA\xB6\xF3\xC8\xFB \xB5\xF0\xBF\xC0\xC7\xC1", 2, 1, 137}, // 66 이브라힘 디오프
    {"\xBB\xE7\xB9\xAB \xBF\xC0\xC4\xCC\xB7\xCE", 2, 1, 137}, // 67 사무 오켈로
    {"\xB9\xAB\xBB\xE7 \xC4\xAB\xB8\xB6\xB6\xF3", 2, 1, 137}, // 68 무사 카마라
    {"\xC0\xDA\xB8\xBB \xC7\xCF\xC5\xB4", 2, 1, 137}, // 69 자말 하킴
    {"\xC4\xDA\xC7\xC7 \xBE\xC6\xBB\xEA\xC5\xD7", 2, 1, 138}, // 70 코피 아산테
    {"\xB9\xD9\xC4\xAB\xB8\xAE \xBD\xC3\xBC\xBC", 2, 1, 137}, // 71 바카리 시세
    {"\xB3\xAA\xB5\xF0\xB8\xA3 \xBB\xFE", 3, 1, 95}, // 72 나디르 샤
    {"\xC5\xB8\xB8\xAE\xC5\xA9 \xC0\xDA\xB8\xB8", 3, 1, 200}, // 73 타리크 자만
    {"\xB9\xAB\xBD\xBA\xC5\xB8\xC6\xC4 \xBF\xC3\xB7\xE7", 3, 1, 120}, // 74 무스타파 올루
    {"\xC4\xAB\xBD\xC9 \xB9\xD9\xB8\xAE", 3, 1, 201}, // 75 카심 바리
    {"\xB6\xF3\xC8\xFB \xBB\xE7\xB4\xD9\xC6\xAE", 3, 1, 121}, // 76 라힘 사다트
    {"\xC7\xCF\xB9\xCC\xB5\xE5 \xC1\xA6\xC5\xB0", 3, 1, 121}, // 77 하미드 제키
    {"\xB9\xD9\xB9\xD9 \xBE\xC6\xC5\xA9\xB9\xD9\xB8\xA3", 3, 1, 97}, // 78 바바 아크바르
    {"\xB6\xF3\xBA\xF1 \xC4\xED\xB8\xB6\xB8\xA3", 4, 1, 122}, // 79 라비 쿠마르
    {"\xBA\xF1\xC5\xA9\xB6\xF7 \xBD\xCC", 4, 1, 122}, // 80 비크람 싱
    {"\xB0\xED\xC6\xC8 \xB4\xD9\xBD\xBA", 4, 1, 122}, // 81 고팔 다스
    {"\xBC\xF6\xB8\xAE\xBE\xDF \xC6\xCC", 4, 1, 200}, // 82 수리야 팟
    {"\xB9\xDD \xC6\xBC\xBF\xA3", 4, 1, 201}, // 83 반 티엔
    {"\xB6\xF3\xC0\xDA \xB8\xBB\xB8\xAF", 4, 1, 139}, // 84 라자 말릭
    {"\xC4\xC9\xBB\xF0 \xB3\xAA\xBE\xE0", 4, 1, 139}, // 85 케삽 나약
    {"\xB7\xF9 \xC7\xEC\xC0\xCC\xBB\xEA", 5, 1, 123}, // 86 류 헤이산
    {"\xC1\xB6 \xB4\xEB\xB7\xE6", 5, 1, 123}, // 87 조 대룡
    {"\xC8\xB2 \xC1\xF8\xBA\xB8", 5, 1, 123}, // 88 황 진보
    {"\xBF\xC0\xC4\xAB \xBB\xE7\xBA\xCE\xB7\xCE", 5, 1, 124}, // 89 오카 사부로
    {"\xB8\xB6 \xBF\xFE\xC0\xCC\xC3\xE6", 5, 1, 200}, // 90 마 웨이충
    {"\xB1\xE8 \xB4\xF6\xB9\xE8", 5, 1, 125}, // 91 김 덕배
    {"\xB8\xF0\xB8\xAE \xB0\xED\xB7\xCE", 5, 1, 125}, // 92 모리 고로
    {"\xC0\xE8 \xB8\xF0\xB0\xC7", 6, 1, 126}, // 93 잭 모건
    {"\xB7\xCE\xB5\xE5\xB8\xAE\xB0\xED \xB9\xD9\xBD\xBA", 6, 1, 126}, // 94 로드리고 바스
    {"\xC7\xEE\xB8\xAE \xBA\xED\xB7\xA2", 6, 1, 126}, // 95 헨리 블랙
    {"\xC6\xE7\xB8\xAE\xC6\xE4 \xBF\xC0\xB8\xA3\xC5\xD7\xB0\xA1", 6, 1, 126}, // 96 펠리페 오르테가
    {"\xBB\xF5\xB9\xC2\xBE\xF3 \xC5\xA9\xB7\xCE", 6, 1, 200}, // 97 새뮤얼 크로
    {"\xB9\xCC\xB0\xD6 \xB9\xD9\xB7\xBC\xB6\xF3", 6, 1, 201}, // 98 미겔 바렐라
    {"\xBF\xA1\xB5\xE5\xBF\xF6\xB5\xE5 \xC5\xB7", 6, 1, 200}, // 99 에드워드 킹
};

// Whether v is an index of a table of `count` or its "none" value.
bool InTable(int v, int count, int none) { return (v >= 0 && v < count) || v == none; }

} // namespace

const SRequestTarget* GetRequestTarget(int row)
{
    return row >= 0 && row < kRequestTargetCount ? &g_requestTargets[row] : nullptr;
}

// ---- CRequest

const char* CRequest::GetName() const
{
    return m_kind < kRequestKindCount ? g_requestKindNames[m_kind] : nullptr;
}

void CRequest::Clear()
{
    m_client = kNoTown;
    m_kind = kFree;
    m_goods = kNoGoods;
    m_amount = 0;
    m_item = kEmptyEquipmentSlot;
    m_target = kNoTown;
    m_village = kNoVillage;
    m_targetRow = kNoRequestTarget;
}

void CRequest::Begin(int kind)
{
    Clear();
    m_client = uint8_t(GetPlayerTownIndex());
    m_kind = uint8_t(kind);
}

int CRequest::RegionOf(int town)
{
    const CTown* t = town == kNoTown ? nullptr : GetTownElement()->GetTown(town);
    return t ? t->GetRegion() : -1;
}

const SRequestTarget* CRequest::GetTargetEntry() const
{
    return m_kind == kRequestPirateHunt ? nullptr : GetRequestTarget(m_targetRow);
}

void CRequest::PickTargetRow(int region, int kind)
{
    int rows[kRequestTargetCount];
    int n = 0;
    for (int r = 0; r < kRequestTargetCount; ++r)
        if (g_requestTargets[r].region == region && g_requestTargets[r].kind == kind)
            rows[n++] = r;
    m_targetRow = n > 0 ? uint8_t(rows[GetRandom(n)]) : uint8_t(kNoRequestTarget);
}

namespace {
uint16_t ClampAmount(int amount) { return uint16_t(std::clamp(amount, 1, CRequest::kMaxAmount)); }
} // namespace

void CRequest::SetDocumentDelivery(int town)
{
    Begin(kRequestDocumentDelivery);
    m_target = uint8_t(town);
}

void CRequest::SetGoodsPurchase(int goods, int amount)
{
    Begin(kRequestGoodsPurchase);
    m_goods = uint8_t(goods);
    m_amount = ClampAmount(amount);
}

void CRequest::SetGoodsTransport(int town, int goods, int amount)
{
    Begin(kRequestGoodsTransport);
    m_target = uint8_t(town);
    m_goods = uint8_t(goods);
    m_amount = ClampAmount(amount);
}

// A request about a person of the target table: the row comes from the
// target town's region or from the client's.
void CRequest::BeginPersonRequest(int kind, int town, bool targetRegion, int rowKind)
{
    Begin(kind);
    m_target = uint8_t(town);
    PickTargetRow(RegionOf(targetRegion ? town : m_client), rowKind);
}

void CRequest::SetPersonSearch(int town) { BeginPersonRequest(kRequestPersonSearch, town, true, 0); }
void CRequest::SetEscort(int town) { BeginPersonRequest(kRequestEscort, town, false, 0); }
void CRequest::SetDebtCollection(int town) { BeginPersonRequest(kRequestDebtCollection, town, false, 1); }
void CRequest::SetCriminalChase(int town) { BeginPersonRequest(kRequestCriminalChase, town, true, 1); }

void CRequest::SetItemTransport(int town, int item)
{
    Begin(kRequestItemTransport);
    m_target = uint8_t(town);
    m_item = uint8_t(item);
}

void CRequest::SetItemPurchase(int item)
{
    Begin(kRequestItemPurchase);
    m_item = uint8_t(item);
    const CItem* it = GetItemElement()->GetItem(item);
    m_target = it ? uint8_t(it->GetOwner().index) : uint8_t(kNoTown);
}

void CRequest::SetTreasureHunt(int item)
{
    Begin(kRequestTreasureHunt);
    m_item = uint8_t(item);
}

void CRequest::SetPirateHunt(int person)
{
    Begin(kRequestPirateHunt);
    m_targetRow = uint8_t(person);
}

void CRequest::SetVillageSearch(int village)
{
    Begin(kRequestVillageSearch);
    m_village = uint8_t(village);
}

void CRequest::SetIntroductionLetter() { Begin(kRequestIntroductionLetter); }
void CRequest::SetRecommendationLetter() { Begin(kRequestRecommendationLetter); }

int CRequest::Save(CSaveDataFile& file)
{
    return file.Field(&m_client, 0) & file.Field(&m_kind, 0) & file.Field(&m_goods, 0) & file.Field(&m_amount, 0) &
           file.Field(&m_item, 0) & file.Field(&m_target, 0) & file.Field(&m_village, 0) &
           file.Field(&m_targetRow, 0);
}

int CRequest::Load(CSaveDataFile& file)
{
    CRequest r;
    if (!r.Save(file)) // the stream reads: the fields go into the copy
        return 0;
    bool kindSound = r.m_kind < kRequestKindCount || r.m_kind == kFree;
    // An item purchase keeps an owner index of any table, a pirate hunt a
    // person in its target row.
    bool targetSound = r.m_kind == kRequestItemPurchase || InTable(r.m_target, kTownCount, kNoTown);
    bool rowSound = r.m_kind == kRequestPirateHunt ? InTable(r.m_targetRow, kPersonCount + 1, kNoRequestTarget)
                                                   : InTable(r.m_targetRow, kRequestTargetCount, kNoRequestTarget);
    bool sound = kindSound && targetSound && rowSound && InTable(r.m_client, kTownCount, kNoTown) &&
                 InTable(r.m_goods, kTradingItemCount, kNoGoods) && r.m_amount <= kMaxAmount &&
                 InTable(r.m_item, kItemCount, kEmptyEquipmentSlot) && InTable(r.m_village, kVillageCount, kNoVillage);
    if (sound) {
        m_client = r.m_client;
        m_kind = r.m_kind;
        m_goods = r.m_goods;
        m_amount = r.m_amount;
        m_item = r.m_item;
        m_target = r.m_target;
        m_village = r.m_village;
        m_targetRow = r.m_targetRow;
    } else {
        Clear();
    }
    return file.Check(sound);
}

// ---- CRequestElement

CRequest* CRequestElement::FindFreeRequest()
{
    for (int i = 0; i < kPlayerRequest; ++i)
        if (!GetRequest(i)->IsInUse())
            return GetRequest(i);
    return nullptr;
}

void CRequestElement::OnCalendarStep(const SCalendar& calendar)
{
    if (calendar.phase != kMonthStart)
        return;
    // Only the kind goes: the other fields stay until the record is reused.
    for (int i = 0; i < kPlayerRequest; ++i)
        GetRequest(i)->m_kind = CRequest::kFree;
}

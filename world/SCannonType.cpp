/*
 * Answers power, range, price and picture of a cannon type from one constant table; types outside
 * 0-5 yield null or 0.
 */
#include "world/SCannonType.h"

#include "engine/CSurface.h"

#include <algorithm>
#include <memory>

namespace {

const SCannonType kCannonTypes[kCannonTypeCount] = {
    {"\xBC\xBC\xC0\xCC\xC4\xBF", 1, 10},                         // 세이커
    {"\xC4\xB6\xB9\xF6\xB8\xB0", 2, 50},                         // 캘버린
    {"\xC6\xE4\xB5\xE5\xB7\xCE", 3, 70},                         // 페드로
    {"\xC4\xB3\xB3\xED", 4, 100},                                // 캐논
    {"\xC1\xDF\xC4\xB3\xB3\xED", 5, 200},                        // 중캐논
    {"\xC4\xB3\xB3\xEB\xB3\xD7\xC0\xCC\xB5\xE5", 5, 250},        // 캐노네이드
};

// By the number of gun decks 0-4.
constexpr int kGunDeckMultiplier[kMaxGunDecksPriced + 1] = {1, 3, 9, 27, 81};

} // namespace

const SCannonType* GetCannonTypeName(int type)
{
    return type >= 0 && type < kCannonTypeCount ? &kCannonTypes[type] : nullptr;
}

int GetCannonRange(int type)
{
    if (type == 1 || type == 5)
        return 98;
    return type >= 0 && type < kCannonTypeCount ? 70 : 0;
}

int GetGunPower(int type)
{
    const SCannonType* row = GetCannonTypeName(type);
    return row ? row->power : 0;
}

int GetFirepowerOf(int type, int decks)
{
    // Type 2 has power 3, so two decks give 3 * 7 = 21, and zero decks still give 3. Unlike in
    // GetGunPrice, decks are not clamped here.
    return GetGunPower(type) * (3 * decks + 1);
}

int GetGunPrice(int type, int decks, int resale)
{
    const SCannonType* row = GetCannonTypeName(type);
    if (!row)
        return 0;
    // The clamp keeps the index inside the multiplier table. Type 3 with two decks costs 100 * 9 *
    // 20 = 18000, or 9000 at resale.
    int price = row->priceUnit * kGunDeckMultiplier[std::clamp(decks, 0, kMaxGunDecksPriced)] * 20;
    return resale ? price / 2 : price;
}

CSurface* CreateCannonSurface(int type)
{
    if (!GetCannonTypeName(type))
        return nullptr;
    // The unique_ptr frees the surface when loading fails; release passes ownership to the caller.
    auto s = std::make_unique<CSurface>();
    return s->LoadBitmapEntry("Gun.tv4", type, 0) ? s.release() : nullptr;
}

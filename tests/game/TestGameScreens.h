#pragma once
// The screens of the game's tests: they record the item pop-ups and item
// cards they are asked for (a card is a plain blue one) and answer every
// list and picker as cancelled.
#include "engine/CSurfaceBase.h"
#include "game/CGameScreens.h"

#include <gtest/gtest.h>

#include <vector>

struct CTestGameScreens : CGameScreens {
    void BrowsePersons(int*, int, int, int, uint32_t) const override {}
    void BrowseShips(SSelectShipParams&) const override {}
    int SelectFleet(const int*, int, uint32_t) const override { return -1; }
    void ShowFleetInformation(int, int, const POINT*, uint32_t) const override {}
    int SelectItem(const int*, int, int*, int, uint32_t) const override { return 209; }
    int BrowseItems(const int*, int, int first, const POINT*, uint32_t) const override { return first; }
    void ShowItem(int item, const POINT* anchor, uint32_t layer) const override
    {
        shown.push_back(item);
        EXPECT_EQ(anchor, nullptr);
        EXPECT_EQ(layer, 401u);
    }
    void ShowRequestInformation(int, int, const POINT*, uint32_t) const override {}
    void DrawItemCard(CSurfaceBase* surface, int item) const override
    {
        cards.push_back(item);
        surface->FillRect(nullptr, surface->MakePixel(MakeColourRef(0, 0, 200)));
    }
    mutable std::vector<int> shown, cards;
};

#pragma once
// The built-in wind and current grids: 50 columns by 25 rows of 16-bit words
// each, row-major from the north-west corner. Grid 0 is the wind of months
// 0-5, grid 1 the wind of months 6-11, grid 2 the sea current. In a word the
// low 4 bits are the direction in sixteenths of a turn (the way the air or
// the water moves) and bits 4-7 the strength; bits 8-15 are not read.
// ClimateGrids.cpp is written by `tv4data climategrids` from the sample
// world's land mask; a test checks that the two agree.
#include <cstdint>

constexpr int kClimateColumns = 50;
constexpr int kClimateRows = 25;
constexpr int kClimateGridCount = 3;
constexpr int kWindGridFirstHalf = 0;
constexpr int kWindGridSecondHalf = 1;
constexpr int kCurrentGrid = 2;

extern const uint16_t g_climateGrids[kClimateGridCount][kClimateRows][kClimateColumns];

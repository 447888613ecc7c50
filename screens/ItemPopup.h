#pragma once
// The pop-up of one item without action buttons: its card (name, kind,
// icon, description) and a close button, run modally.
#include "platform/Types.h"

#include <cstdint>

class CSurfaceBase;

// The card of item 0-207 on a surface of 272 × 256: the frame of the
// shared pictures (a dark panel without it), the name and the kind, the
// 56-pixel icon and the description of the message catalogue. 0 for an item
// outside the table.
int DrawItemCard(CSurfaceBase* surface, int item);

// Centred on the screen when `anchor` is null. Shows nothing for an item
// outside the table or when the pop-up's surface cannot be made.
void ShowItem(int item, const POINT* anchor, uint32_t layer);

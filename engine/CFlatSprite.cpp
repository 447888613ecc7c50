/*
 * Reports the sprite's whole rectangle to the display as changed.
 */
#include "engine/CFlatSprite.h"

#include "engine/CDisplayManager.h"

void CFlatSimpleSprite::Invalidate() { g_displayManager.AddRect(m_rect); }

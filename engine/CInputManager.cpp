/*
 * Defines the one input manager object that the program shares.
 */
#include "engine/CInputManager.h"

CInputManager g_inputManager;

/*
 * Forwards registration to g_displayManager, and on destruction unlinks the task if it is still in
 * the chain.
 */
#include "engine/CVivizad.h"

#include "engine/CDisplayManager.h"

CVivizad::~CVivizad()
{
    if (g_displayManager.IsTaskLinked(this))
        g_displayManager.UnregisterTask(this);
}

void CVivizad::Register() { g_displayManager.RegisterTask(this); }

void CVivizad::Unregister() { g_displayManager.UnregisterTask(this); }

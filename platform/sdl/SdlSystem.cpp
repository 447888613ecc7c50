/*
 * Starts SDL's timer and events once and passes time calls on; SDL_Quit ends every subsystem, so
 * the backend stops this last.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>

namespace plat::sdl {

bool SdlSystem::Start()
{
    if (!m_started && SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0)
        return false;
    m_started = true;
    return true;
}

void SdlSystem::Stop()
{
    if (m_started)
        SDL_Quit();
    m_started = false;
}

uint32_t SdlSystem::GetTicks() { return SDL_GetTicks(); }

void SdlSystem::Sleep(uint32_t ms) { SDL_Delay(ms); }

} // namespace plat::sdl

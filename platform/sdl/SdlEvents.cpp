#include "platform/sdl/SdlEvents.h"

#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

namespace plat::sdl {

void SdlEvents::Pump()
{
    SDL_PumpEvents();
    // Only what is queued now: a pointer that keeps moving cannot hold the
    // caller here.
    int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e;
    for (int i = 0; i < queued && SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1; ++i)
        Route(e);
}

void SdlEvents::Route(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
        if (m_input)
            m_input->Take(e);
        return;
    case SDL_WINDOWEVENT:
        // The pointer leaving the window matters to the input.
        if (m_input && (e.window.event == SDL_WINDOWEVENT_LEAVE || e.window.event == SDL_WINDOWEVENT_ENTER))
            m_input->Take(e);
        break;
    default:
        break;
    }
    if (m_video)
        m_video->Take(e);
}

} // namespace plat::sdl

#pragma once
// SDL has one event queue for the window and for the input. Both sides pump
// it through here, and every event taken goes to the side it belongs to, so
// that neither loses what the other pumped: the window's events wait in the
// video driver's queue, the input's in the input driver's.
union SDL_Event;

namespace plat::sdl {

class SdlVideo;
class SdlInput;

class SdlEvents {
public:
    void Connect(SdlVideo* video, SdlInput* input)
    {
        m_video = video;
        m_input = input;
    }
    // Pumps SDL once and hands out every event then queued.
    void Pump();

private:
    void Route(const SDL_Event& e);

    SdlVideo* m_video = nullptr;
    SdlInput* m_input = nullptr;
};

} // namespace plat::sdl

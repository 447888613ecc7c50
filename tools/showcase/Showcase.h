#pragma once
// What the small programs that show the engine at work (tv4-gallery,
// tv4-views) share: their common options, and the start and the stop of the
// backend, the window, the display and input.
#include "engine/CVivizad.h"

#include <cstdint>
#include <initializer_list>
#include <string>

struct ShowcaseOptions {
    std::string data;    // --data DIR: the program folder
    std::string capture; // --capture DIR: every frame shown as a PNG file there
    bool headless = false;
    bool fullScreen = false;
    bool fullRedraw = false; // the whole screen redrawn every frame
    int frames = 0;          // --frames N: 0 for no limit
};

// Takes the common option at argv[*i], moving *i past its value: 1 when
// taken, 0 when it is no common option, -1 for a bad value.
int ParseShowcaseOption(int argc, char** argv, int* i, ShowcaseOptions* options);

// The program folder and the capture folder, the backend, the window, the
// display (wheel on) and input; the capture started. False, with a message
// naming `program`, when any of them fails.
bool StartShowcase(const char* program, const ShowcaseOptions& options);
void StopShowcase();
// The command line of a program that takes only the common options, then
// StartShowcase; headless runs stop after `headlessFrames` frames unless
// --frames says otherwise. 1 started, 0 not (a message said why), -1 a bad
// option (the caller prints its usage).
int StartShowcaseWithArgs(const char* program, int argc, char** argv, int headlessFrames, ShowcaseOptions* options);

// Whether the first entry of each picture archive of the sample set that a
// program shows can be read; otherwise a message naming `program` and the
// files tells how to make them.
bool HasSamplePictures(const char* program, std::initializer_list<const char*> archives);

// Waits out the rest of a frame of about 33 ms, as the game runs, from the
// time `next` (kept by the caller, started at plat::GetTicks()); a frame
// that took longer starts the count anew.
void WaitForNextFrame(uint32_t* next);

// Ends the run after a number of frames by quitting the game (headless runs
// end so); `reached` tells that it did.
class FrameLimit : public CVivizad {
public:
    explicit FrameLimit(int frames) : m_left(frames) {}
    void Run() override;
    bool reached = false;

private:
    int m_left;
};

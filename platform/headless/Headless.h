#pragma once
// Test-side access to the headless backend.
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/HeadlessVideo.h"

namespace plat::headless {

// The running headless system driver, or null when another backend runs.
HeadlessSystem* GetSystem();
// Its audio driver, or null when another backend runs.
HeadlessAudio* GetAudio();
// Its video driver, or null when another backend runs.
HeadlessVideo* GetVideo();
// Its input driver, or null when another backend runs.
HeadlessInput* GetInput();

} // namespace plat::headless

#pragma once
// The backend of a real window, input and sound through SDL2, for the
// programs that link this library.
namespace plat::sdl {

// Makes StartDriver(BackendKind::Sdl) start this backend.
void InstallSdlBackend();

} // namespace plat::sdl

// SDL is started by subsystem and counts its users; the last one to leave
// also ends SDL itself, which closes what SDL opened for its own use (its
// D-Bus connections, where a bus answers).
#pragma once

#include <SDL.h>

namespace pelvoro {

inline void releaseSdlSubsystem(Uint32 subsystem) {
  SDL_QuitSubSystem(subsystem);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace pelvoro

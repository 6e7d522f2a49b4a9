/*
 * Gives SDL's resources owners and turns its null results into exceptions.
 */
#pragma once

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

#include "platform/Owned.h"

namespace ovlet {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws `failure`, with SDL's reason for it.
[[noreturn]] inline void ThrowSdlError(std::string_view failure) {
  // SDL keeps only its latest error, so no other SDL call may come between.
  throw std::runtime_error(fmt::format("{}: {}", failure, SDL_GetError()));
}

template <class T>
T* OrThrow(T* made, std::string_view failure) {
  if (!made) ThrowSdlError(failure);
  return made;
}

}  // namespace ovlet

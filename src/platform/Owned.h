#pragma once

#include <memory>

namespace ovlet {

template <auto Free>
struct FreedBy {
  void operator()(auto* resource) const { Free(resource); }
};

/// Owns something of a C library: `Owned<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreedBy<Free>>;

}  // namespace ovlet

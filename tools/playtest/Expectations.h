#pragma once

#include <optional>
#include <string>

#include "headless/HeadlessGame.h"
#include "playtest/Words.h"

namespace ovlet {

/// Judges what follows `expect` or `await` in a script. Nothing when it holds; otherwise what was
/// expected and what was there.
std::optional<std::string> Judge(Words words, HeadlessGame& game);

}  // namespace ovlet

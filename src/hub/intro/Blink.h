#pragma once

#include "engine/Object.h"

namespace ovlet {

/// How the start screen asks for a touch: flips `prompt` between shown and hidden until stopped.
inline Routine Blink(Ref<Object> prompt) {
  for (;;) {
    prompt->SetActive(!prompt->IsActive());
    co_await Seconds(0.3f);
  }
}

}  // namespace ovlet

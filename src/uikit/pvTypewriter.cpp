/*
 * Lays out the text whole, then reveals one more character per wait, checking before each that no
 * newer run has begun.
 */
#include "uikit/pvTypewriter.h"

namespace ovlet {

Routine pvTypewriter::PlayRoutine(std::string message) {
  const unsigned run = ++newestRun_;
  msgTxt->SetText(message);
  for (std::size_t shown = 1, length = msgTxt->Length(); shown <= length; ++shown) {
    if (run != newestRun_) co_return;
    msgTxt->Reveal(shown);
    co_await Seconds(TYPE_WRITE_SPEED);
  }
  OnComplete();
}

}  // namespace ovlet

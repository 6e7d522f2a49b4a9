#pragma once

namespace ovlet::autoplay {

/// Ends a run that has stopped getting anywhere.
class Watchdog {
 public:
  Watchdog();

  /// Throws when no egg has broken for a long time, or no egg has held a new monster for very many.
  void Check();

 private:
  int eggs_;
  double lastEggAt_;
  int monsters_;
  int eggsAtLastMonster_;
};

}  // namespace ovlet::autoplay

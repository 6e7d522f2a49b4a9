#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ovlet::bench {

struct Figure {
  double value;
  /// What else is worth knowing, such as which case was the worst.
  std::string remark;
};

/// One thing that is measured, and the most that it may come to.
struct Scene {
  std::string name;
  double target;
  std::string unit;
  std::function<Figure()> measure;
};

/// Count only the time that this thread had a processor, which makes a busy machine's figures usable.
inline bool useCpuClock = false;

std::vector<Scene> Scenes();

}  // namespace ovlet::bench

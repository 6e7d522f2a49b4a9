#pragma once

#include <map>
#include <string>

#include "data/Monster.h"
#include "engine/Object.h"

namespace ovlet {

/// One picture object for each monster, made on first use and kept across screens. It comes hidden; the
/// caller shows and places it, and afterwards hides it and undoes any tint, for the next caller gets it as it is.
class MonsterImageManager {
 public:
  static constexpr const char* NORM_MON_IMG_PATH_FORMAT = "Monsters/NormMon/Stage{0}/Mon{1}";
  static constexpr const char* EVO_MON_IMG_PATH_FORMAT = "Monsters/EvoMon/Stage{0}/Mon{1}";

  static Object& GetMonsterImage(const MonsterPtr& mon);
  static void AddPool(const MonsterPtr& mon);

  /// Where the scenes register the monster's template.
  static std::string PathOf(const MonsterPtr& mon);

 private:
  static inline std::map<int, Ref<Object>> mon_img_pool_;
};

}  // namespace ovlet

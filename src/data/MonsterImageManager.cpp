/*
 * Pools one picture per monster id, so an evolved form has its own.
 */
#include "data/MonsterImageManager.h"

#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {

Object& MonsterImageManager::GetMonsterImage(const MonsterPtr& mon) {
  AddPool(mon);
  return *mon_img_pool_[mon->monsterId()];
}

void MonsterImageManager::AddPool(const MonsterPtr& mon) {
  // This refers to the map's own entry, empty when new, so assigning to it below is what fills the
  // pool.
  Ref<Object>& picture = mon_img_pool_[mon->monsterId()];
  if (picture) return;
  picture = Resources::Instantiate(PathOf(mon));
  picture->KeepAcrossScreens();
  picture->Hide();
}

std::string MonsterImageManager::PathOf(const MonsterPtr& mon) {
  return Format(mon->IsEvoMonster() ? EVO_MON_IMG_PATH_FORMAT : NORM_MON_IMG_PATH_FORMAT, mon->StageId(),
                mon->monsterId());
}

}  // namespace ovlet

/*
 * Shows one stage's background at a time and pools those it has loaded, so that a return to a
 * stage reuses the same object across screens.
 */
#include "egg_screen/StageBackgroundManager.h"

#include "engine/Resources.h"
#include "text/Format.h"

namespace ovlet {

void StageBackgroundManager::Show(int stage_id) {
  HideBackground();
  currBackground_ = GetBackground(stage_id);
  if (!currBackground_) return;
  // A screen that was left in the middle of a blast has left it knocked aside.
  currBackground_->SetLocalPosition({});
  currBackground_->Show();
}

void StageBackgroundManager::HideBackground() {
  if (currBackground_) currBackground_->Hide();
}

// `try_emplace` adds an empty entry for a new stage. If its resource is missing, the null stays
// there, so later calls neither search nor log again.
Ref<Object> StageBackgroundManager::GetBackground(int stage_id) {
  const auto [entry, isNew] = background_pool_.try_emplace(stage_id);
  if (isNew) entry->second = Instantiate_Res(stage_id);
  return entry->second;
}

Ref<Object> StageBackgroundManager::Instantiate_Res(int stage_id) {
  const std::string path = Format(BACKGROUND_RES_FORMAT, stage_id);
  if (!Resources::Exists(path)) {
    Log::Error("해당 파일이 없습니다. Resources/" + path);
    return nullptr;
  }
  Object& background = Resources::Instantiate(path);
  background.KeepAcrossScreens();
  background.Hide();
  return background;
}

}  // namespace ovlet

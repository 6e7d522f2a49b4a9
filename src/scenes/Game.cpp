/*
 * Connects the program's start to its screens. RegisterGame has to run first, because it puts in
 * place the screens and templates that LaunchGame then opens by name. LaunchGame sends two screens
 * to their own loaders, which take a stage, and the rest to Screens::Load, which gets the name
 * alone.
 */
#include "scenes/Game.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/StageConfig.h"
#include "egg_screen/OvletScene.h"
#include "engine/Device.h"
#include "engine/Resources.h"
#include "hub/collection/CollectionScene.h"
#include "scenes/Screens.h"
#include "scenes/common/SharedTemplates.h"
#include "scenes/tutorials/Lessons.h"

namespace ovlet {

void RegisterGame() {
  RegisterSharedTemplates();
  RegisterLessonTemplates();
  RegisterEggScreen();
  RegisterMapScreen();
  RegisterItemBoxScreen();
  RegisterShopScreen();
  RegisterSmithyScreen();
  RegisterLabScreen();
  RegisterCollectionScreen();
  RegisterIntroScreen();
}

void LaunchGame(std::string_view screen, int stageId) {
  // The range is checked for any screen, even one that ignores the stage. Stage 0 passes; the
  // collection raises it to 1.
  if (stageId < 0 || stageId > StageConfig::StageCount())
    throw std::out_of_range(fmt::format("there is no stage {}", stageId));
  if (screen == "OvletScene") return OvletScene::LoadScene(stageId);
  if (screen == "CollectionScene") return CollectionScene::LoadScene(std::max(stageId, 1), std::nullopt);
  Screens::Load(std::string(screen));
}

void AnnounceDamagedSave(const std::filesystem::path& setAside) {
  Log::Error(
      fmt::format("The save was damaged. It has been kept as {}, and the game starts afresh.", setAside.string()));

  // The player sees the bare file name; the log has the whole path.
  const std::string kept = setAside.filename();
  if (Device::Current().Language() == SystemLanguage::Korean) {
    pvDialog::ShowOk(
        "저장 파일 손상",
        fmt::format("저장 파일이 손상되어 새로 시작합니다.\n이전 파일은 {} 이름으로 남겨 두었습니다.", kept));
  } else {
    pvDialog::ShowOk(
        "Damaged Save",
        fmt::format("Your save was damaged, so the game starts afresh. The old file is kept as {}.", kept));
  }
}

}  // namespace ovlet

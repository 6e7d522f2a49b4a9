#pragma once

#include "engine/Sprite.h"
#include "engine/TextMesh.h"
#include "engine/Tween.h"

namespace ovlet {

/// A note whose icon and text, both optional, show only while it rises. Its own object stays shown.
class pvFlyingToast : public Component {
 public:
  Ref<Sprite> toastIcon;
  Ref<TextMesh> toastMessage;
  float flyHeight = 0;
  float flySecond = 0;
  Ease easeType = Ease::Linear;
  bool flyOnEnable = false;

  /// Rises from a world position. Ignored while a rise is under way.
  void PlayFly(Vec3 startPos);
  void PlayFly() { PlayFly(Owner().Position()); }
  void ShowToastContents(bool show);

 protected:
  void OnCreate() override { ShowToastContents(false); }
  void OnEnable() override;
  void OnDisable() override { EndFly(); }

 private:
  Routine PlayFlyRoutine(Vec3 startPos);
  void EndFly();
  void ShowContent(Renderer* content, bool show);

  bool isCoroutineRunning_ = false;
};

}  // namespace ovlet

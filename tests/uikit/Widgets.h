#pragma once

#include <string>

#include "engine/Sprite.h"
#include "support/EngineTest.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// A renderer of a known size that needs no picture.
inline Sprite& AddBlock(Object& object, Vec2 size = {1, 1}) {
  Sprite& sprite = object.Add<Sprite>();
  sprite.size = size;
  return sprite;
}

inline TextMesh& AddText(Object& parent) { return parent.AddChild("Text").Add<TextMesh>(); }

inline pvButton& AddBareButton(Object& parent, Vec3 at = {}, Vec2 size = {1, 1}) {
  Object& object = parent.AddChild("Button", at);
  object.Add<BoxCollider>(size);
  object.Add<UIItem>();
  return object.Add<pvButton>();
}

}  // namespace ovlet

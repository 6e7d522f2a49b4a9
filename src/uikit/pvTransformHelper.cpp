#include "uikit/pvTransformHelper.h"

#include "engine/Renderer.h"

namespace ovlet {

void pvTransformHelper::SetX(Object& obj, float x) { SetXY(obj, x, obj.Position().y); }

void pvTransformHelper::SetXY(Object& obj, float x, float y) { obj.SetPosition({x, y, obj.Position().z}); }

void pvTransformHelper::SetZ(Object& obj, float z) {
  // z is never scaled, so x and y need not make the trip through world space.
  obj.SetLocalPosition(obj.LocalPosition() + Vec3{0, 0, z - obj.Position().z});
}

void pvTransformHelper::SetScaleByContainer(Object& obj, const Object& container, float scaleRate) {
  // Measured at unit scale, or fitting a second time would undo the first.
  obj.SetScale(1);
  const Vec2 picture = obj.Get<Renderer>().WorldBounds().Size();
  const Vec2 frame = container.Get<Renderer>().WorldBounds().Size();
  const float longerSide = std::max(picture.x, picture.y);
  if (longerSide > 0) obj.SetScale(std::min(frame.x, frame.y) / longerSide * scaleRate);
}

}  // namespace ovlet

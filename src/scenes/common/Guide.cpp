/*
 * Builds two widgets that guide the player, a speech box and a pointing finger, on objects that
 * already exist. MakeMentBox works from the outside in: root, full-screen button, bubble, then the
 * speaker, the text and the arrow inside the bubble. It stores these parts in the
 * pvTutorialMentBox it returns.
 */
#include "scenes/common/Guide.h"

#include "scenes/common/Widgets.h"
#include "uikit/TutorialDoctor.h"
#include "uikit/pvTypewriter.h"

namespace ovlet {
namespace {

TutorialDoctor& AddDoctor(Object& parent, Vec3 at, Speaker speaker) {
  auto& doctor = parent.AddChild("doctor", at).Add<TutorialDoctor>();
  // The other speakers are one fixed portrait, so no faces or arms are added for them.
  if (speaker != Speaker::Doctor) {
    const char* portrait = speaker == Speaker::Shopkeeper ? "npc_shop" : "npc_labor";
    AddPicture(doctor.Owner(), "portrait", {.sprite = portrait, .fit = 2.5f});
    return doctor;
  }
  const auto addLayer = [&](const std::string& part, bool shown) -> Object& {
    Object& layer = AddPicture(doctor.Owner(), part, {.sprite = "doctor_" + part, .fit = 2.5f}).Owner();
    layer.SetActive(shown);
    return layer;
  };
  addLayer("body", true);
  for (const char* face : {"face_norm", "face_smile", "face_close_eye", "face_nervous", "face_surprised"}) {
    // The list is still empty when the argument is worked out for the first face only, so that
    // face starts shown and the others hidden. The arms below do the same.
    doctor.faces.emplace_back(addLayer(face, doctor.faces.empty()));
  }
  for (const char* arm : {"arm_norm", "arm_grab_glass"}) doctor.arms.emplace_back(addLayer(arm, doctor.arms.empty()));
  return doctor;
}

}  // namespace

pvTutorialMentBox& MakeMentBox(Object& object, Speaker speaker) {
  object.SetLayer(Layer::UI);
  auto& mentBox = object.Add<pvTutorialMentBox>();
  Object& root = object.AddChild("rootWindow");
  mentBox.rootWindow = root;
  mentBox.screenBtn = AddScreenButton(root, "screenBtn");

  Object& box = AddBubble(root, "box", {.size = {6.9f, 2.1f}, .tail = Tail::None});
  mentBox.box = box;
  mentBox.doctor = AddDoctor(box, {-2.38f, 0.27f}, speaker);
  TextMesh& message = AddLabel(box, "msgTxt", {.at = {0.95f, 0.14f}, .box = {4.5f, 1.45f}, .align = Align::Left});
  mentBox.msgTypewriter = message.Owner().Add<pvTypewriter>();
  mentBox.msgTypewriter->msgTxt = message;
  mentBox.msgArrow =
      AddPicture(box, "msgArrow", {.sprite = "icon_arrow_down", .fit = 0.44f, .color = theme::AMBER}).Owner();
  return mentBox;
}

pvTutorialFinger& MakeFinger(Object& object) {
  object.SetLayer(Layer::TUTORIAL);
  object.Add<Sprite>("finger_point");
  return object.Add<pvTutorialFinger>();
}

}  // namespace ovlet

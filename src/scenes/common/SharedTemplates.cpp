/*
 * Fills the resource registry with builders for what several screens need, keyed by path.
 * Registering builds nothing: a stored builder runs later on an object it is given and adds the
 * parts there. The pictures are driven by the data tables, so MonConfig and ItemConf must hold
 * their rows when RegisterSharedTemplates is called; a row added afterwards gets no picture from
 * here.
 */
#include "scenes/common/SharedTemplates.h"

#include "data/ItemConf.h"
#include "data/MonConfig.h"
#include "data/MonsterImageManager.h"
#include "data/ResConfig.h"
#include "data/ResLoader.h"
#include "scenes/common/Effects.h"
#include "scenes/common/Guide.h"
#include "uikit/pvToast.h"
#include "uikit/pvTouchBarrier.h"

namespace ovlet {
namespace {

// The confirming button is `yesBtn` in both kinds of dialog: the right one of a pair beside
// `noBtn`, or a centred OK button when there is no choice to make.
void BuildSharedDialog(Object& object, bool offersNo) {
  const WindowParts window =
      AddWindow(object, "rootWindow", {.size = {6.3f, 4.5f}, .blankTitle = true, .z = depth::SHARED_DIALOG});
  pvDialog& dialog = MakeDialog(object, window);
  // `blankTitle` makes AddWindow create the sign although there is no text yet, so `title` is not
  // null here. Its owner's parent is the sign, board and text together.
  dialog.titleRoot = window.title->Owner().Parent();
  dialog.msgTxt = AddLabel(window.box, "msgTxt", {.at = {0, 0.42f}, .box = {5.3f, 2.2f}, .size = 0.34f});
  if (offersNo) dialog.noBtn = window.AddNoButton("noBtn");
  dialog.yesBtn = offersNo ? window.AddYesButton("yesBtn") : window.AddOkButton("yesBtn");
}

void BuildToast(Object& object) {
  object.SetLayer(Layer::Dialog);
  auto& toast = object.Add<pvToast>();
  Object& root =
      AddPicture(
          object, "rootWindow",
          {.sprite = "pill", .at = {0, -3.2f, depth::TOAST}, .size = Vec2{6.7f, 1.1f}, .color = Color::Hex(0x5a4038)})
          .Owner();
  toast.rootWindow = root;
  toast.msgTxt = AddLabel(root, "msgTxt", {.box = {6.2f, 0.86f}, .style = theme::OnPlate});
  toast.customShowTime = 2;
}

void RegisterEffects() {
  using Particles = ResLoader::ParticleSystemNames;
  const auto add = [](Particles name, Effect effect) {
    // Only the template's builder is used, as the path serves as its name in the registry; hence
    // the empty name.
    Resources::Register(ResLoader::PathOf(name), EffectTemplate("", std::move(effect), Layer::UI).builder);
  };
  add(Particles::FxItemLoopBig, fx::Twinkle({3, 3}));
  add(Particles::FxExplosionCoin, fx::CoinBurst());
  add(Particles::FxExplosionMissile, fx::Explosion(1.5f));
  Resources::Register(ResLoader::PathOf(ResLoader::TrailRendererNames::FxTrailRub), MakeRubTrail);
  Resources::Register(ResLoader::PathOf(ResLoader::FlyingToastNames::ResourceFlyingToast), [](Object& object) {
    object.SetLayer(Layer::UI);
    MakeFlyingToast(object, {.icon = "icon_gold"});
  });
}

void RegisterPicture(std::string path, std::string sprite, float size) {
  Resources::Register(std::move(path), [sprite = std::move(sprite), size](Object& object) {
    object.Add<Sprite>(sprite).fit = {size, size};
  });
}

void RegisterPictures() {
  for (const auto& [stageId, monsters] : MonConfig::monsters()) {
    for (const MonsterPtr& normal : monsters) {
      // Both forms are dereferenced below, so GetEvoMonster must give a monster for every one in
      // the table.
      for (const MonsterPtr& monster : {normal, normal->GetEvoMonster()}) {
        RegisterPicture(MonsterImageManager::PathOf(monster), Format("mon_{0}", monster->monsterId()), 3.9f);
      }
    }
  }
  for (const auto& row : ItemConf::Instance().Rows) {
    if (row.Id != 0) RegisterPicture(ResLoader::ItemImagePath(row.Id), Format("item{0}", row.Id), 2.2f);
  }
}

}  // namespace

// `title` is null for a window without a sign, and is passed on as it is.
pvDialog& MakeDialog(Object& object, const WindowParts& window) {
  auto& dialog = object.Add<pvDialog>();
  dialog.rootWindow = window.root;
  dialog.blackScreen = window.blackScreen;
  dialog.titleTxt = window.title;
  return dialog;
}

void RegisterSharedTemplates() {
  Resources::Register(pvDialog::YES_NO_DIALOG_PATH, [](Object& object) { BuildSharedDialog(object, true); });
  Resources::Register(pvDialog::OK_DIALOG_PATH, [](Object& object) { BuildSharedDialog(object, false); });
  Resources::Register(pvToast::TOAST_PATH, BuildToast);
  Resources::Register(pvTouchBarrier::RES_NAME, [](Object& object) {
    object.SetLayer(Layer::UI);
    AddShield(object, "surface", 0, theme::VEIL);
    object.Add<pvTouchBarrier>();
  });
  Resources::Register(ResConfig::TUTO_MENT_BOX_NAME, [](Object& object) { MakeMentBox(object, Speaker::Shopkeeper); });
  Resources::Register(ResLoader::FINGER_PATH, MakeFinger);
  RegisterEffects();
  RegisterPictures();
}

}  // namespace ovlet

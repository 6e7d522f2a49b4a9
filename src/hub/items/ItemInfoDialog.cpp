/*
 * Shows one item in a window and can take it along to the smithy. Show keeps its own copy of the
 * item, because GoToSmithy needs it long after that call has returned.
 */
#include "hub/items/ItemInfoDialog.h"

#include "egg_screen/OvletScene.h"
#include "engine/Resources.h"
#include "hub/items/ItemText.h"
#include "hub/smithy/SmithyScene.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {

void ItemInfoDialog::OnCreate() {
  instance = this;
  root->Hide();
}

void ItemInfoDialog::OnEnable() {
  Listen(smithyBtn->OnButtonClick, &ItemInfoDialog::GoToSmithy);
  Listen(closeBtn->OnButtonClick, &ItemInfoDialog::Close);
  Listen(blackScreen->OnButtonClick, &ItemInfoDialog::Close);
}

void ItemInfoDialog::Show(const Item& item) {
  item_ = item;
  pvWindowManager::OpenWindow(*root);
  itemSlot->Show(item);
  itemName->SetText(item.ItemName());
  // Here the colour code stands before the line break, the reverse of the default.
  itemDesc->SetText(ItemText::AbilityAndGain(item.CurrAbilityDesc(), item, "^c46df\n"));
}

void ItemInfoDialog::Close() { pvWindowManager::CloseWindow(*root); }

void ItemInfoDialog::GoToSmithy() {
  std::optional<SceneTable> wayBack;
  // Only the egg screen supplies a way back, built from its current stage; from any other screen
  // it stays empty.
  if (Screens::LoadedName() == "OvletScene") wayBack = SceneTable::FromStage(OvletScene::STAGE_ID);
  SmithyScene::LoadScene(item_, wayBack);
}

}  // namespace ovlet

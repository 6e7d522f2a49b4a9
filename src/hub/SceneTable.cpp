/*
 * Stores values as text for the next screen and picks the screen to go back to.
 */
#include "hub/SceneTable.h"

#include "data/Parsing.h"
#include "egg_screen/OvletScene.h"
#include "hub/item_box/ItemBoxScene.h"
#include "hub/map/MapScene.h"
#include "hub/shop/ShopScene.h"

namespace ovlet {

SceneTable::SceneTable(std::initializer_list<Entry> entries) {
  // Of two entries with the same key, the later one wins.
  for (const Entry& entry : entries) Set(entry);
}

std::string SceneTable::Text(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? "" : found->second;
}

// Text that does not parse as a number reads as 0 too.
int SceneTable::Int(const std::string& key) const { return ParseNumber<int>(Text(key)).value_or(0); }

void ReturnToPrevScene(const std::optional<SceneTable>& table, std::string_view alsoKnown) {
  const std::string name = table ? table->Text("scene_name") : "MapScene";
  // A missing table ends here, so `table` is set in the lines below.
  if (name == "MapScene") return MapScene::LoadScene();
  if (name == "OvletScene") return OvletScene::LoadScene(table->Int("stage_id"));
  // The shop and the item box are reached only if the caller named that very screen.
  if (name != alsoKnown) return;
  if (name == "ShopScene") return ShopScene::LoadScene(std::nullopt);
  if (name == "ItemBoxScene") return ItemBoxScene::LoadScene(std::nullopt);
}

}  // namespace ovlet

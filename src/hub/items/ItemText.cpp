/*
 * Builds the sprite names and texts for items from format patterns and language keys. Colour codes
 * starting with ^c are woven into the ability texts, and an underscore in a description marks
 * where the title ends and the detail begins.
 */
#include "hub/items/ItemText.h"

#include "text/pvLang.h"

namespace ovlet {

std::string ItemText::SpriteName(const Item& item) { return Format("item{0}", item.ItemId()); }

const std::string& ItemText::TypeName(int categoryId) { return pvLang::Get(Format("ITEM_TYPE_{0}", categoryId)); }

std::string ItemText::Level(int level) { return Format("+{0}", level); }

std::string ItemText::Title(const Item& item, int level) { return Level(level) + " " + item.ItemName(); }

std::string ItemText::Number(int displayNo) { return Format("No.{0}", displayNo); }

// With the default break, "Luck_More gems" becomes "^c744fLuck", a new line and "^c46dfMore gems".
// Each underscore is replaced, so a second one would add another break.
std::string ItemText::Ability(std::string_view desc, std::string_view detailBreak) {
  std::string text = "^c744f";
  for (const char character : desc) {
    if (character == '_') {
      text += detailBreak;
    } else {
      text += character;
    }
  }
  return text;
}

std::string ItemText::AbilityAndGain(std::string_view desc, const Item& item, std::string_view detailBreak) {
  return Ability(desc, detailBreak) + "^cf24f\n(" + item.EnchantDesc() + ")";
}

}  // namespace ovlet

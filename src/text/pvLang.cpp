#include "text/pvLang.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/Device.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"
#include "text/TextTable.h"

namespace ovlet {
namespace {

struct Texts {
  std::string korean;
  std::string english;
};

using Table = std::unordered_map<std::string_view, Texts>;

Table BuildTable() {
  Table table;
  for (const auto& group : TextTable::Groups()) {
    for (const TextEntry& entry : group) {
      table.emplace(entry.key, Texts{std::string(entry.korean), std::string(entry.english)});
    }
  }
  return table;
}

}  // namespace

const std::string& pvLang::Get(std::string_view key) {
  static const Table table = BuildTable();
  const auto found = table.find(key);
  if (found == table.end()) throw std::out_of_range("The given key was not present in the text table");
  return Device::Current().Language() == SystemLanguage::Korean ? found->second.korean : found->second.english;
}

void pvLang::OnStart() { Owner().Get<TextMesh>().SetText(Get(key)); }

}  // namespace ovlet

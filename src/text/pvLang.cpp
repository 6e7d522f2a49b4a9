/*
 * Finds a text by its key and picks the language that the device is set to. The first lookup
 * gathers the groups of `TextTable` into one hash map, which later lookups share. `Get` serves
 * both direct callers and the component, which writes its text to the mesh when it starts.
 */
#include "text/pvLang.h"

#include <array>
#include <stdexcept>
#include <unordered_map>

#include "engine/Device.h"
#include "engine/Object.h"
#include "engine/TextMesh.h"
#include "text/TextTable.h"

namespace ovlet {
namespace {

/// The positions of the languages within an entry.
constexpr std::size_t KO = 0;
// These positions must match the order in which `BuildTable` fills `Texts`: Korean first, then
// English.
constexpr std::size_t EN = 1;

using Texts = std::array<std::string, 2>;
using Table = std::unordered_map<std::string_view, Texts>;

// The map's keys are views into the entries, so the entries have to outlive it. The texts are
// copied into strings, which lets `Get` return a reference to a `std::string`.
Table BuildTable() {
  Table table;
  for (const auto& group : TextTable::Groups()) {
    for (const TextEntry& entry : group) {
      // `emplace` does not overwrite. If a key occurs twice, the entry met first, in the order of
      // `Groups`, wins and the later one is dropped without a message.
      table.emplace(entry.key, Texts{std::string(entry.korean), std::string(entry.english)});
    }
  }
  return table;
}

}  // namespace

const std::string& pvLang::Get(std::string_view key) {
  // Built on the first call and never changed afterwards, which is why references into it stay
  // valid. Initialisation of a local static also runs just once if two threads arrive together.
  static const Table LANG = BuildTable();
  const auto found = LANG.find(key);
  if (found == LANG.end()) throw std::out_of_range("The given key was not present in the text table");
  // The language is asked on every call, so a later call follows a change of language, while a
  // reference already handed out stays with the old one.
  return found->second[Device::Current().Language() == SystemLanguage::Korean ? KO : EN];
}

// `key` must be set before the component starts. A later change to it, or to the device's
// language, does not reach the mesh from here.
void pvLang::OnStart() { Owner().Get<TextMesh>().SetText(Get(key)); }

}  // namespace ovlet

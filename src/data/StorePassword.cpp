/*
 * Supplies the cipher's password from a file, making both on first use. Later calls return the
 * stored line, so values enciphered in earlier runs stay readable as long as the file is kept.
 */
#include "data/StorePassword.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "data/Guid.h"
#include "engine/Codecs.h"
#include "engine/Device.h"

namespace ovlet {
namespace {

namespace fs = std::filesystem;

std::string RandomGuidInBraces() {
  Guid guid;
  std::ranges::copy(Codecs::Current().SecureRandomBytes(guid.bytes.size()), guid.bytes.begin());
  std::string text = guid.ToString();
  // `std::toupper` is undefined for negative values, hence the cast to `unsigned char`.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return '{' + text + '}';
}

void WritePrivately(const fs::path& file, const std::string& text) {
  // The folder is closed first, so that no one can open the file before it has its own permissions.
  fs::create_directories(file.parent_path());
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  std::ofstream out(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  // The flush comes before the test because a buffered write may fail only when it reaches the
  // disk.
  if (!(out << text << '\n' << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

fs::path StorePassword::File() { return Device::Current().ConfigFolder() / "keys" / "store-password"; }

std::string StorePassword::ReadOrCreate() {
  const fs::path file = File();
  std::string password;
  // An empty file counts as absent, so a creation that stopped before any text was written is
  // repeated.
  if (fs::exists(file) && !fs::is_empty(file)) {
    std::ifstream in(file);
    if (!std::getline(in, password)) throw std::runtime_error("cannot read " + file.string());
  } else {
    password = RandomGuidInBraces() + RandomGuidInBraces();
    WritePrivately(file, password);
  }
  return password;
}

}  // namespace ovlet

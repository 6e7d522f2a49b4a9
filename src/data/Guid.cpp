/*
 * Converts a 128-bit identifier to and from hyphenated hexadecimal text; both directions ask the
 * same helper where the hyphens stand.
 */
#include "data/Guid.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace ovlet {
namespace {

constexpr std::size_t TEXT_LENGTH = 36;

bool FollowsHyphen(std::size_t byte) { return byte == 4 || byte == 6 || byte == 8 || byte == 10; }

[[noreturn]] void Reject() { throw std::invalid_argument("The text is not a GUID"); }

}  // namespace

Guid Guid::Parse(std::string_view text) {
  // Checked first, because the loop below steps over exactly 32 digits and 4 hyphens without
  // testing for the end.
  if (text.size() != TEXT_LENGTH) Reject();
  Guid guid;
  const char* next = text.data();
  for (std::size_t i = 0; i < guid.bytes.size(); ++i, next += 2) {
    if (FollowsHyphen(i) && *next++ != '-') Reject();
    // Stopping short of two characters means that one was not a hexadecimal digit.
    if (std::from_chars(next, next + 2, guid.bytes[i], 16).ptr != next + 2) Reject();
  }
  return guid;
}

std::string Guid::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", FollowsHyphen(i) ? "-" : "", bytes[i]);
  return text;
}

}  // namespace ovlet

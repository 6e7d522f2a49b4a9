#pragma once

#include <string>
#include <string_view>

namespace ovlet {

/// The way to everything the game remembers. Nothing is cached: a read asks the store, and a write
/// is saved before it returns.
struct pvDB {
  /// A stored value is true only when it is the integer 1.
  static bool ReadBool(std::string_view field_name, bool default_value);
  static int ReadInt(std::string_view field_name, int default_value);
  static float ReadFloat(std::string_view field_name, float default_value);
  /// The empty text when the key is absent.
  static std::string ReadString(std::string_view field_name);

  static void Write(std::string_view field_name, bool value);
  static void Write(std::string_view field_name, int value);
  static void Write(std::string_view field_name, float value);
  static void Write(std::string_view field_name, std::string_view value);
  /// Without this a literal would be stored as `true`.
  static void Write(std::string_view field_name, const char* value) { Write(field_name, std::string_view(value)); }
};

}  // namespace ovlet

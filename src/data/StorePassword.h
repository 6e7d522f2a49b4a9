#pragma once

#include <filesystem>
#include <string>

namespace ovlet {

/// The password of the store's cipher. It is made at random on first use and kept in the user's
/// configuration folder, where no one else can read it. It must never reach the log.
struct StorePassword {
  static std::filesystem::path File();
  /// Throws when a new password cannot be kept, since whatever it enciphered would then be lost.
  static std::string ReadOrCreate();
};

}  // namespace ovlet

#pragma once

#include <string>
#include <string_view>

#include "engine/Codecs.h"

namespace ovlet {

/// AES-256-CBC under a password: its first 32 bytes are the key, and its first 16 the IV as well.
/// Texts are enciphered as UTF-16LE and handed out as Base64. A bad argument throws
/// `std::invalid_argument`, so a cipher that exists always has a key.
class RijndaelCrypt {
 public:
  /// Only the first 16 characters take part; fewer are rejected.
  explicit RijndaelCrypt(std::string_view password);
  explicit RijndaelCrypt(ByteView password);

  const Codecs::AesKey& Password() const { return m_Password; }
  void SetPassword(ByteView password);
  /// Takes the password from a text; false, with nothing changed, when that is too short.
  bool ConvertPasswordToBytes(std::string_view password);

  /// The text must not be empty.
  std::string EncryptToString(std::string_view plaintext) const;
  std::string EncryptToString(ByteView plaintext) const;
  Bytes EncryptToBytes(ByteView plaintext) const;

  std::string DecryptToString(std::string_view encdata) const;
  std::string DecryptToString(ByteView encdata) const;
  Bytes DecryptToBytes(ByteView encdata) const;

 private:
  Codecs::AesKey m_Password{};
  Codecs::AesIv m_IV{};
};

}  // namespace ovlet

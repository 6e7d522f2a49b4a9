/*
 * Wraps the AES functions of `Codecs` with a key and an IV that both come from one password. Text
 * overloads convert and then call the byte overloads: encryption goes from UTF-16 to cipher bytes
 * to Base64, and decryption takes the same steps backwards.
 */
#include "data/RijndaelCrypt.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace ovlet {

// UTF-16 spends two bytes on a common character, so 16 of them fill the 32 bytes of the key.
RijndaelCrypt::RijndaelCrypt(std::string_view password) {
  if (!ConvertPasswordToBytes(password)) throw std::invalid_argument("Password must be at least 16 char long");
}

RijndaelCrypt::RijndaelCrypt(ByteView password) {
  if (password.size() < m_IV.size()) throw std::invalid_argument("Password must be at least 16 bytes long");
  SetPassword(password);
}

void RijndaelCrypt::SetPassword(ByteView password) {
  // Tested before either copy, so a rejected password leaves the former key and IV in place.
  if (password.size() < m_Password.size()) {
    constexpr const char* TOO_SHORT = "Password must be at least 32 byte in length";
    Log::Error(TOO_SHORT);
    throw std::invalid_argument(TOO_SHORT);
  }
  std::copy_n(password.begin(), m_Password.size(), m_Password.begin());
  std::copy_n(password.begin(), m_IV.size(), m_IV.begin());
}

bool RijndaelCrypt::ConvertPasswordToBytes(std::string_view password) {
  const Bytes bytes = Codecs::Current().ToUtf16(password);
  // Short text is caught here to give false, where `SetPassword` would log and throw.
  if (bytes.size() < m_Password.size()) return false;
  SetPassword(bytes);
  return true;
}

std::string RijndaelCrypt::EncryptToString(std::string_view plaintext) const {
  // Only the text overload refuses empty input; the byte overload passes it on.
  if (plaintext.empty()) throw std::invalid_argument("Plaintext is null");
  return EncryptToString(Codecs::Current().ToUtf16(plaintext));
}

std::string RijndaelCrypt::EncryptToString(ByteView plaintext) const {
  return Codecs::Current().ToBase64(EncryptToBytes(plaintext));
}

Bytes RijndaelCrypt::EncryptToBytes(ByteView plaintext) const {
  return Codecs::Current().Encrypt(plaintext, m_Password, m_IV);
}

std::string RijndaelCrypt::DecryptToString(std::string_view encdata) const {
  if (encdata.empty()) throw std::invalid_argument("Encrypted data is null");
  return DecryptToString(Codecs::Current().FromBase64(encdata));
}

std::string RijndaelCrypt::DecryptToString(ByteView encdata) const {
  return Codecs::Current().FromUtf16(DecryptToBytes(encdata));
}

Bytes RijndaelCrypt::DecryptToBytes(ByteView encdata) const {
  return Codecs::Current().Decrypt(encdata, m_Password, m_IV);
}

}  // namespace ovlet

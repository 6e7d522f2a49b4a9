#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace ovlet {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// A picture as plain pixels, row by row from the top.
struct Texture2D {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;

  bool operator==(const Texture2D&) const = default;
};

/// Standard encodings. Input that does not decode throws `std::invalid_argument`.
class Codecs {
 public:
  using AesKey = std::array<std::uint8_t, 32>;
  using AesIv = std::array<std::uint8_t, 16>;

  /// The running engine's codecs.
  static const Codecs& Current();

  virtual ~Codecs() = default;

  /// AES-256 in CBC mode with PKCS7 padding.
  virtual Bytes Encrypt(ByteView plain, const AesKey& key, const AesIv& iv) const = 0;
  virtual Bytes Decrypt(ByteView cipher, const AesKey& key, const AesIv& iv) const = 0;
  /// Fit for keys, unlike the game's dice.
  virtual Bytes SecureRandomBytes(std::size_t count) const = 0;

  /// With padding, without line breaks.
  virtual std::string ToBase64(ByteView bytes) const = 0;
  virtual Bytes FromBase64(std::string_view text) const = 0;

  /// Between UTF-8 and UTF-16LE without a byte-order mark. What is malformed becomes U+FFFD.
  virtual Bytes ToUtf16(std::string_view text) const = 0;
  virtual std::string FromUtf16(ByteView bytes) const = 0;

  virtual Bytes ToPng(const Texture2D& picture) const = 0;
  virtual Texture2D FromPng(ByteView png) const = 0;
};

}  // namespace ovlet

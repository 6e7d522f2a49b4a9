/*
 * Declares codecs that hold no data of their own: each call takes its whole input and returns a
 * new result, so calls need no order and one object can serve many callers in turn.
 */
#pragma once

#include "engine/Codecs.h"

namespace ovlet {

/// The codecs on OpenSSL and SDL_image.
class StandardCodecs final : public Codecs {
 public:
  Bytes Encrypt(ByteView plain, const AesKey& key, const AesIv& iv) const override;
  Bytes Decrypt(ByteView cipher, const AesKey& key, const AesIv& iv) const override;
  Bytes SecureRandomBytes(std::size_t count) const override;
  std::string ToBase64(ByteView bytes) const override;
  Bytes FromBase64(std::string_view text) const override;
  Bytes ToUtf16(std::string_view text) const override;
  std::string FromUtf16(ByteView bytes) const override;
  Bytes ToPng(const Texture2D& picture) const override;
  Texture2D FromPng(ByteView png) const override;
};

}  // namespace ovlet

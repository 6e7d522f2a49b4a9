/*
 * Wraps OpenSSL's ciphers, random numbers and Base64, and SDL_image's PNG reader and writer, and
 * converts between UTF-8 and little-endian UTF-16 by hand. Encryption and decryption share one AES
 * routine, told apart by its direction. Results are sized for the largest case first and cut to
 * what the library really wrote. Malformed ciphertext, Base64 or PNG data ends in
 * std::invalid_argument, while broken UTF-16 yields replacement characters.
 */
#include "platform/StandardCodecs.h"

#include <SDL_image.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/Utf8.h"
#include "platform/Sdl.h"

namespace ovlet {
namespace {

// The values are the ones EVP_CipherInit_ex expects for its last argument, so they must not be
// renumbered.
enum class Way { Decrypt = 0, Encrypt = 1 };

Bytes RunAes(Way way, ByteView input, const Codecs::AesKey& key, const Codecs::AesIv& iv) {
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> aes(EVP_CIPHER_CTX_new());
  // Padding adds 1 to 16 bytes when encrypting: 16 bytes become 32, and 20 become 32 as well. One
  // block more than the input therefore holds either direction.
  Bytes output(input.size() + iv.size());
  int body = 0;
  int tail = 0;
  // The final call writes behind the `body` bytes already there. When decrypting, it is also the
  // one that checks the padding, so a wrong key usually shows only here.
  const bool done =
      aes && EVP_CipherInit_ex(aes.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), static_cast<int>(way)) &&
      EVP_CipherUpdate(aes.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(aes.get(), output.data() + body, &tail);
  if (!done) throw std::invalid_argument("the cipher's length or padding is wrong");
  output.resize(body + tail);
  return output;
}

constexpr char32_t HIGH_SURROGATES = 0xD800;
constexpr char32_t LOW_SURROGATES = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;

// Clears the low ten bits, the payload of a surrogate: 0xDBFF becomes 0xD800 and so counts as a
// high one.
bool IsAmong(char32_t unit, char32_t surrogates) { return (unit & ~0x3FFu) == surrogates; }

}  // namespace

Bytes StandardCodecs::Encrypt(ByteView plain, const AesKey& key, const AesIv& iv) const {
  return RunAes(Way::Encrypt, plain, key, iv);
}

Bytes StandardCodecs::Decrypt(ByteView cipher, const AesKey& key, const AesIv& iv) const {
  return RunAes(Way::Decrypt, cipher, key, iv);
}

Bytes StandardCodecs::SecureRandomBytes(std::size_t count) const {
  Bytes bytes(count);
  // Without this check a failure would hand out the zeros that the buffer starts with.
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("no random bytes can be had");
  return bytes;
}

std::string StandardCodecs::ToBase64(ByteView bytes) const {
  // The extra byte is for the NUL that EVP_EncodeBlock writes but leaves out of its result: 4
  // bytes need 9 here, and 8 remain.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size())));
  return text;
}

Bytes StandardCodecs::FromBase64(std::string_view text) const {
  if (text.empty()) return {};
  // OpenSSL takes padding anywhere, and counts it as data.
  const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Padding may stand only at the very end, so the first `=` must not come before the last
  // `padding` characters. Blanks and `-` are refused because OpenSSL would skip them or stop
  // there. With none of these found, the position is npos and passes.
  const bool padded = text.size() % 4 == 0 && text.find_first_of("= \t\r\n-") >= text.size() - padding;
  Bytes bytes(text.size() / 4 * 3);
  const auto* digits = reinterpret_cast<const unsigned char*>(text.data());
  if (!padded || EVP_DecodeBlock(bytes.data(), digits, static_cast<int>(text.size())) < 0) {
    throw std::invalid_argument("the text is not Base64");
  }
  // "QQ==" decodes to 3 bytes, of which the 2 that stand for padding are dropped.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

// Writes the low byte of each unit first, and no byte order mark.
Bytes StandardCodecs::ToUtf16(std::string_view text) const {
  Bytes bytes;
  const auto append = [&](char32_t unit) {
    bytes.push_back(unit & 0xFF);
    bytes.push_back(unit >> 8 & 0xFF);
  };
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < FIRST_PAIRED) {
      append(character);
    } else {
      // U+1F600 leaves 0xF600, whose upper bits 0x3D give 0xD83D and whose lower ten, 0x200, give
      // 0xDE00. The lower half needs no subtraction, as 0x10000 has those bits clear.
      append(HIGH_SURROGATES | (character - FIRST_PAIRED) >> 10);
      append(LOW_SURROGATES | (character & 0x3FF));
    }
  }
  return bytes;
}

std::string StandardCodecs::FromUtf16(ByteView bytes) const {
  // An odd last byte, or a look past the end, reads as the replacement character, which is no
  // surrogate and so never completes a pair.
  const auto unitAt = [&](std::size_t i) {
    return i + 1 < bytes.size() ? bytes[i] | bytes[i + 1] << 8 : REPLACEMENT_CHARACTER;
  };
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const char32_t unit = unitAt(i);
    if (IsAmong(unit, HIGH_SURROGATES) && IsAmong(unitAt(i + 2), LOW_SURROGATES)) {
      // Steps onto the low half, so that the next line reads it and the loop then moves past the
      // pair.
      i += 2;
      AppendUtf8(text, FIRST_PAIRED + ((unit & 0x3FF) << 10 | (unitAt(i) & 0x3FF)));
    } else {
      AppendUtf8(text, IsAmong(unit, HIGH_SURROGATES) || IsAmong(unit, LOW_SURROGATES) ? REPLACEMENT_CHARACTER : unit);
    }
  }
  return text;
}

Bytes StandardCodecs::ToPng(const Texture2D& picture) const {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height) {
    throw std::invalid_argument("the picture's pixels do not match its size");
  }
  constexpr const char* FAILURE = "cannot encode the picture";
  // The surface borrows the picture's pixels instead of copying them; the cast is there because
  // SDL asks for a mutable pointer.
  const Surface view(
      OrThrow(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.pixels.data()), picture.width,
                                                 picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32),
              FAILURE));
  // More than the pixels take even when nothing compresses.
  Bytes png(picture.pixels.size() * 6 + 1024);
  const Owned<SDL_RWops, SDL_RWclose> stream(OrThrow(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), FAILURE));
  // The 0 leaves the stream open, since its position afterwards is the length of the PNG.
  if (IMG_SavePNG_RW(view.get(), stream.get(), 0) != 0) ThrowSdlError(FAILURE);
  png.resize(SDL_RWtell(stream.get()));
  return png;
}

Texture2D StandardCodecs::FromPng(ByteView png) const {
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())));
  // A null from one step is passed down to the single check below.
  const Surface decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
  const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba) throw std::invalid_argument("the bytes are not a PNG picture");

  Texture2D picture{rgba->w, rgba->h, std::vector<Color>(static_cast<std::size_t>(rgba->w) * rgba->h)};
  // Copies row by row, because a surface's rows may be padded while the picture's are not.
  SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                    picture.pixels.data(), rgba->w * 4);
  return picture;
}

}  // namespace ovlet

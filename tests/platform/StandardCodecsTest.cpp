/*
 * Encryption, Base64, UTF-16 and PNG are each checked in both directions, against known bytes or
 * by a round trip. Broken input is treated in two ways: the ciphers, Base64 and PNG throw
 * invalid_argument, while malformed text is converted with replacement characters.
 */
#include "platform/StandardCodecs.h"

#include <numeric>

#include "support/EngineTest.h"

namespace ovlet {
namespace {

const StandardCodecs codecs;

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(StandardCodecsTest, AesMatchesTheStandardAndRefusesABrokenCipher) {
  // The AES-256 example of FIPS 197; with a zero IV it is CBC's first block.
  Codecs::AesKey key;
  std::iota(key.begin(), key.end(), 0);
  Bytes plain;
  for (int i = 0; i < 16; ++i) plain.push_back(i * 0x11);
  const Bytes block{0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf, 0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89};

  const Bytes cipher = codecs.Encrypt(plain, key, {});
  // Input that already fills its block gets a whole block of padding, so 16 bytes become 32.
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), block);
  EXPECT_EQ(codecs.Decrypt(cipher, key, {}), plain);
  EXPECT_EQ(codecs.Decrypt(codecs.Encrypt({}, key, {}), key, {}), Bytes());
  // Nothing at all, a cipher without its padding block, and a length that is no multiple of 16.
  // The first block alone decrypts to a last byte of 0xFF, which is no valid padding length.
  for (const std::size_t length : {0, 16, 31}) {
    EXPECT_THROW(codecs.Decrypt(ByteView(cipher).first(length), key, {}), std::invalid_argument) << length;
  }
}

TEST(StandardCodecsTest, Base64IsPaddedAndStrict) {
  // The lengths 0, 1, 2 and 6 cover each amount of padding, and the last three bytes encode to
  // "+//+", the two signs beyond letters and digits.
  for (const auto& [plain, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFB\xFF\xFE", "Zm9v+//+"}}) {
    EXPECT_EQ(codecs.ToBase64(BytesOf(plain)), text);
    EXPECT_EQ(codecs.FromBase64(text), BytesOf(plain));
  }
  // Missing, excessive and misplaced padding, then characters outside the alphabet. The last text
  // is 8 bytes long, so its length alone does not give it away.
  for (const char* text : {"Zg", "Z===", "====", "Zg=v", "Zm9!", "Zm9v    ", "Zm9v\xEC\x95\x8C="}) {
    EXPECT_THROW(codecs.FromBase64(text), std::invalid_argument) << text;
  }
}

TEST(StandardCodecsTest, Utf16PairsSurrogatesAndReplacesWhatIsMalformed) {
  // Low byte first: a, then 0xC54C, then the egg as the pair 0xD83E and 0xDD5A.
  const Bytes units{'a', 0, 0x4C, 0xC5, 0x3E, 0xD8, 0x5A, 0xDD};
  EXPECT_EQ(codecs.ToUtf16("a알🥚"), units);
  EXPECT_EQ(codecs.FromUtf16(units), "a알🥚");
  // A high surrogate without its partner and a single byte at the end each become one replacement
  // character.
  EXPECT_EQ(codecs.FromUtf16(Bytes{0x3E, 0xD8, 'a', 0, 'b'}), "\uFFFDa\uFFFD");
  // Two bytes apiece, and each bad byte gets a mark of its own.
  for (const char* malformed : {"\xC0\x80", "\xEC\x95", "\xFF\x80"}) {
    EXPECT_EQ(codecs.FromUtf16(codecs.ToUtf16(malformed)), "\uFFFD\uFFFD");
  }
}

TEST(StandardCodecsTest, PngKeepsEveryPixelEvenOfNoise) {
  SeededRandom dice(1);
  Texture2D picture{33, 70, {}};
  // The alphas are random too, so the colour of a nearly clear pixel must survive exactly, which
  // it would not if it were stored multiplied by its alpha.
  for (int i = 0; i < 33 * 70; ++i)
    picture.pixels.push_back(Color::Hex(dice.NextBits()).WithAlpha(dice.Range(0.f, 1.f)));
  const Bytes png = codecs.ToPng(picture);
  EXPECT_TRUE(codecs.FromPng(png) == picture);
  EXPECT_THROW(codecs.FromPng(ByteView(png).first(png.size() / 2)), std::invalid_argument);
  EXPECT_THROW(codecs.FromPng({}), std::invalid_argument);
  // The size promises four pixels and the list holds none.
  EXPECT_THROW(codecs.ToPng({2, 2, {}}), std::invalid_argument);
}

}  // namespace
}  // namespace ovlet

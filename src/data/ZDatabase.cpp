/*
 * Stores typed values in the preferences, which hold only simple ones, by turning bytes, GUIDs and
 * pictures into text and vectors into one key per component. The enciphered half reduces every
 * value to text, encrypts it and passes the result to the plain writers; its readers decrypt first
 * and then parse. Both halves use the same keys, so a field must be read by the half that wrote
 * it. `OnCreate` sets up the cipher, and without one the plain half still works while encryption
 * and decryption throw.
 */
#include "data/ZDatabase.h"

#include <array>
#include <stdexcept>

#include "data/Parsing.h"
#include "data/StorePassword.h"
#include "engine/Device.h"
#include "engine/Preferences.h"

namespace ovlet {
namespace {

constexpr std::string_view STR_PrefixFormat = "{0}{1}";
constexpr std::string_view PrefixV1 = "V1_";
constexpr std::string_view PrefixV2 = "V2_";
constexpr std::string_view PrefixV3 = "V3_";
constexpr std::string_view PrefixV4 = "V4_";
constexpr std::string_view PrefixT2DHeight = "T2DH_";
constexpr std::string_view PrefixT2DWidth = "T2DW_";

bool Has(std::string_view key) { return Preferences::Current().HasKey(key); }

void SetAndSave(std::string_view key, PreferenceValue value) {
  Preferences::Current().Set(key, std::move(value));
  Preferences::Current().Save();
}

// Index 0 stands for x and index 3 for w: `PartKey("pos", 2)` gives "V3_pos". A fifth part would
// make `at` throw.
std::string PartKey(std::string_view fieldName, std::size_t index) {
  constexpr std::array PREFIXES{PrefixV1, PrefixV2, PrefixV3, PrefixV4};
  return Format(STR_PrefixFormat, PREFIXES.at(index), fieldName);
}

// Sets all parts before the single save, so that a vector costs one save and not one per
// component.
void WriteParts(std::string_view fieldName, const auto& parts) {
  std::size_t index = 0;
  for (const auto& part : parts) Preferences::Current().Set(PartKey(fieldName, index++), part);
  Preferences::Current().Save();
}

template <class Number>
Number ParseDeciphered(std::string text) {
  // Either mark is accepted, so a value outlives a change of region.
  for (const std::string& mark : {Device::Current().Marks().decimal, std::string(",")}) {
    // Replaces the first occurrence of each mark: "1,5" becomes "1.5". Text without a mark, such
    // as an integer, passes unchanged.
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), ".");
  }
  const auto number = ParseNumber<Number>(text);
  if (!number) throw std::invalid_argument("The deciphered text is not a number");
  return *number;
}

}  // namespace

std::string ZDatabase::DBKeyStr() { return StorePassword::ReadOrCreate(); }

void ZDatabase::OnCreate() {
  // The game stores nothing enciphered, so it can be played even where the password cannot be kept.
  try {
    // When this throws, `crypt_` stays empty, which is the state that `Crypt` tests for.
    crypt_.emplace(DBKeyStr());
  } catch (const std::exception& error) {
    Log::Error(Format("The store has no cipher: {0}", error.what()));
  }
}

void ZDatabase::OnStart() { Owner().KeepAcrossScreens(); }

// In the clear

void ZDatabase::Write(std::string_view fieldName, std::string_view value) { SetAndSave(fieldName, std::string(value)); }

void ZDatabase::Write(std::string_view fieldName, int value) { SetAndSave(fieldName, value); }

void ZDatabase::Write(std::string_view fieldName, float value) { SetAndSave(fieldName, value); }

// Stored as an integer, which is the form `ReadBool` expects.
void ZDatabase::Write(std::string_view fieldName, bool value) { Write(fieldName, value ? 1 : 0); }

void ZDatabase::Write(std::string_view fieldName, ByteView value) {
  Write(fieldName, Codecs::Current().ToBase64(value));
}

void ZDatabase::Write(std::string_view fieldName, const Guid& value) { Write(fieldName, value.ToString()); }

void ZDatabase::Write(std::string_view fieldName, Vec2 value) { WriteParts(fieldName, std::array{value.x, value.y}); }

void ZDatabase::Write(std::string_view fieldName, Vec3 value) {
  WriteParts(fieldName, std::array{value.x, value.y, value.z});
}

void ZDatabase::Write(std::string_view fieldName, Vec4 value) {
  WriteParts(fieldName, std::array{value.x, value.y, value.z, value.w});
}

void ZDatabase::Write(std::string_view fieldName, const Texture2D& value) {
  // Encoded before anything is stored, so a failure here leaves the former picture and its size
  // untouched.
  const Bytes png = Codecs::Current().ToPng(value);
  Preferences::Current().SetInt(Format(STR_PrefixFormat, PrefixT2DHeight, fieldName), value.height);
  Preferences::Current().SetInt(Format(STR_PrefixFormat, PrefixT2DWidth, fieldName), value.width);
  // This call also saves the height and width, which were set above without a save.
  // `ReadTexture2D` needs only the PNG.
  Write(fieldName, png);
}

std::string ZDatabase::ReadString(std::string_view fieldName) const {
  return Preferences::Current().GetString(fieldName);
}

int ZDatabase::ReadInt(std::string_view fieldName, int defaultValue) const {
  return Preferences::Current().GetInt(fieldName, defaultValue);
}

float ZDatabase::ReadFloat(std::string_view fieldName, float defaultValue) const {
  return Preferences::Current().GetFloat(fieldName, defaultValue);
}

bool ZDatabase::ReadBool(std::string_view fieldName, bool defaultValue) const {
  // Any integer but 1 reads as false, so a stored 2 is false even when the default is true.
  return ReadInt(fieldName, defaultValue ? 1 : 0) == 1;
}

std::optional<Bytes> ZDatabase::ReadBytes(std::string_view fieldName) const {
  // Tells an absent key, which gives no value, from a stored empty text, which goes on to the
  // decoder.
  if (!Has(fieldName)) return std::nullopt;
  return Codecs::Current().FromBase64(ReadString(fieldName));
}

std::optional<Guid> ZDatabase::ReadGuid(std::string_view fieldName) const {
  if (!Has(fieldName)) return std::nullopt;
  return Guid::Parse(ReadString(fieldName));
}

Vec2 ZDatabase::ReadVector2(std::string_view fieldName) const {
  const Vec4 parts = ReadParts(fieldName, 2, &ZDatabase::ReadFloat);
  return {parts.x, parts.y};
}

Vec3 ZDatabase::ReadVector3(std::string_view fieldName) const {
  const Vec4 parts = ReadParts(fieldName, 3, &ZDatabase::ReadFloat);
  return {parts.x, parts.y, parts.z};
}

Vec4 ZDatabase::ReadVector4(std::string_view fieldName) const { return ReadParts(fieldName, 4, &ZDatabase::ReadFloat); }

std::optional<Texture2D> ZDatabase::ReadTexture2D(std::string_view fieldName) const {
  const auto png = ReadBytes(fieldName);
  if (!png) return std::nullopt;
  return Codecs::Current().FromPng(*png);
}

// Shared by the plain and enciphered vector readers, which differ only in the `read` they pass.
Vec4 ZDatabase::ReadParts(std::string_view fieldName, std::size_t count, FloatReader read) const {
  for (std::size_t i = 0; i < count; ++i) {
    // One missing part discards the whole vector: with only "V1_pos" and "V2_pos" stored, reading
    // three parts gives zero, not a half-filled result.
    if (!Has(PartKey(fieldName, i))) return {};
  }
  // Components from `count` upwards are 0 and their keys are not read, so a two-part read gives
  // {x, y, 0, 0}.
  const auto part = [&](std::size_t i) { return i < count ? (this->*read)(PartKey(fieldName, i), 0) : 0.0f; };
  return {part(0), part(1), part(2), part(3)};
}

// Enciphered

void ZDatabase::WriteEnc(std::string_view fieldName, std::string_view value) {
  // Encryption finishes before the write, so an empty text or a missing cipher throws with the old
  // value intact.
  Write(fieldName, Crypt().EncryptToString(value));
}

void ZDatabase::WriteEnc(std::string_view fieldName, int value) { WriteEnc(fieldName, ToText(value)); }

void ZDatabase::WriteEnc(std::string_view fieldName, float value) { WriteEnc(fieldName, FloatText(value)); }

void ZDatabase::WriteEnc(std::string_view fieldName, bool value) { WriteEnc(fieldName, value ? 1 : 0); }

void ZDatabase::WriteEnc(std::string_view fieldName, ByteView value) {
  // Base64 is applied twice on this path, here to make text of the bytes and again to the cipher's
  // output. `ReadEncBytes` undoes both.
  WriteEnc(fieldName, Codecs::Current().ToBase64(value));
}

void ZDatabase::WriteEnc(std::string_view fieldName, const Guid& value) { WriteEnc(fieldName, value.ToString()); }

void ZDatabase::WriteEnc(std::string_view fieldName, Vec2 value) { WriteEncParts(fieldName, {value.x, value.y}); }

void ZDatabase::WriteEnc(std::string_view fieldName, Vec3 value) {
  WriteEncParts(fieldName, {value.x, value.y, value.z});
}

void ZDatabase::WriteEnc(std::string_view fieldName, Vec4 value) {
  WriteEncParts(fieldName, {value.x, value.y, value.z, value.w});
}

void ZDatabase::WriteEncParts(std::string_view fieldName, std::initializer_list<float> parts) {
  std::vector<std::string> texts;
  // Every part is encrypted before the first is stored; a missing cipher therefore cannot leave a
  // mix of old and new components.
  for (const float part : parts) texts.push_back(Crypt().EncryptToString(FloatText(part)));
  WriteParts(fieldName, texts);
}

std::string ZDatabase::ReadEncString(std::string_view fieldName) const {
  // An absent key needs no cipher and gives the empty text. A present one throws when there is no
  // cipher.
  return Has(fieldName) ? Crypt().DecryptToString(ReadString(fieldName)) : "";
}

int ZDatabase::ReadEncInt(std::string_view fieldName, int defaultValue) const {
  // The key is tested here because the empty text for an absent key would fail to parse instead of
  // giving the default.
  return Has(fieldName) ? ParseDeciphered<int>(ReadEncString(fieldName)) : defaultValue;
}

float ZDatabase::ReadEncFloat(std::string_view fieldName, float defaultValue) const {
  return Has(fieldName) ? ParseDeciphered<float>(ReadEncString(fieldName)) : defaultValue;
}

bool ZDatabase::ReadEncBool(std::string_view fieldName, bool defaultValue) const {
  return ReadEncInt(fieldName, defaultValue ? 1 : 0) == 1;
}

std::optional<Bytes> ZDatabase::ReadEncBytes(std::string_view fieldName) const {
  if (!Has(fieldName)) return std::nullopt;
  return Codecs::Current().FromBase64(ReadEncString(fieldName));
}

std::optional<Guid> ZDatabase::ReadEncGuid(std::string_view fieldName) const {
  if (!Has(fieldName)) return std::nullopt;
  return Guid::Parse(ReadEncString(fieldName));
}

Vec2 ZDatabase::ReadEncVector2(std::string_view fieldName) const {
  const Vec4 parts = ReadParts(fieldName, 2, &ZDatabase::ReadEncFloat);
  return {parts.x, parts.y};
}

Vec3 ZDatabase::ReadEncVector3(std::string_view fieldName) const {
  const Vec4 parts = ReadParts(fieldName, 3, &ZDatabase::ReadEncFloat);
  return {parts.x, parts.y, parts.z};
}

Vec4 ZDatabase::ReadEncVector4(std::string_view fieldName) const {
  return ReadParts(fieldName, 4, &ZDatabase::ReadEncFloat);
}

void ZDatabase::ChangeDBKey(ByteView newKey) {
  // Checked ahead of `emplace`, which destroys the current cipher before building the next. A
  // short key thus leaves the old cipher in use.
  if (newKey.size() < std::tuple_size_v<Codecs::AesKey>)
    throw std::invalid_argument("Database key must be at least 32 bytes");
  crypt_.emplace(newKey);
}

const RijndaelCrypt& ZDatabase::Crypt() const {
  if (!crypt_) throw std::runtime_error("The store has no cipher");
  return *crypt_;
}

// Removal

void ZDatabase::RemoveField(std::string_view fieldName) { Preferences::Current().DeleteKey(fieldName); }

void ZDatabase::RemoveAllFields() { Preferences::Current().DeleteAll(); }

}  // namespace ovlet

#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "data/Guid.h"
#include "data/RijndaelCrypt.h"
#include "data/ZMonoSingleton.h"
#include "engine/Codecs.h"
#include "engine/Math.h"

namespace ovlet {

/// Typed values over the preferences; the game reaches it through `pvDB`. Every write saves once.
/// An absent key reads as the default; a stored text that does not decode throws `std::invalid_argument`.
///
/// A vector is kept under "V1_name" to "V4_name", and reads as zero unless all its parts are there.
class ZDatabase : public ZMonoSingleton<ZDatabase> {
 public:
  static constexpr std::string_view TYPE_NAME = "ZDatabase";

  // In the clear

  void Write(std::string_view fieldName, std::string_view value);
  /// Without this a literal would be stored as `true`.
  void Write(std::string_view fieldName, const char* value) { Write(fieldName, std::string_view(value)); }
  void Write(std::string_view fieldName, int value);
  void Write(std::string_view fieldName, float value);
  void Write(std::string_view fieldName, bool value);
  void Write(std::string_view fieldName, ByteView value);
  void Write(std::string_view fieldName, const Guid& value);
  void Write(std::string_view fieldName, Vec2 value);
  void Write(std::string_view fieldName, Vec3 value);
  void Write(std::string_view fieldName, Vec4 value);
  void Write(std::string_view fieldName, const Texture2D& value);

  std::string ReadString(std::string_view fieldName) const;
  int ReadInt(std::string_view fieldName, int defaultValue) const;
  float ReadFloat(std::string_view fieldName, float defaultValue) const;
  bool ReadBool(std::string_view fieldName, bool defaultValue) const;
  std::optional<Bytes> ReadBytes(std::string_view fieldName) const;
  std::optional<Guid> ReadGuid(std::string_view fieldName) const;
  Vec2 ReadVector2(std::string_view fieldName) const;
  Vec3 ReadVector3(std::string_view fieldName) const;
  Vec4 ReadVector4(std::string_view fieldName) const;
  std::optional<Texture2D> ReadTexture2D(std::string_view fieldName) const;

  // Enciphered, as text. An empty text or byte array is rejected.

  void WriteEnc(std::string_view fieldName, std::string_view value);
  void WriteEnc(std::string_view fieldName, const char* value) { WriteEnc(fieldName, std::string_view(value)); }
  void WriteEnc(std::string_view fieldName, int value);
  void WriteEnc(std::string_view fieldName, float value);
  void WriteEnc(std::string_view fieldName, bool value);
  void WriteEnc(std::string_view fieldName, ByteView value);
  void WriteEnc(std::string_view fieldName, const Guid& value);
  void WriteEnc(std::string_view fieldName, Vec2 value);
  void WriteEnc(std::string_view fieldName, Vec3 value);
  void WriteEnc(std::string_view fieldName, Vec4 value);

  std::string ReadEncString(std::string_view fieldName) const;
  int ReadEncInt(std::string_view fieldName, int defaultValue) const;
  float ReadEncFloat(std::string_view fieldName, float defaultValue) const;
  bool ReadEncBool(std::string_view fieldName, bool defaultValue) const;
  std::optional<Bytes> ReadEncBytes(std::string_view fieldName) const;
  std::optional<Guid> ReadEncGuid(std::string_view fieldName) const;
  Vec2 ReadEncVector2(std::string_view fieldName) const;
  Vec3 ReadEncVector3(std::string_view fieldName) const;
  Vec4 ReadEncVector4(std::string_view fieldName) const;

  /// For this run only. Nothing is enciphered anew, so older values can no longer be read.
  void ChangeDBKey(ByteView newKey);

  // Removal, which lasts only once something saves

  /// That key alone: the parts of a vector and the size of a picture stay.
  void RemoveField(std::string_view fieldName);
  /// Every preference, whoever wrote it.
  void RemoveAllFields();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  using FloatReader = float (ZDatabase::*)(std::string_view, float) const;

  /// The password that the cipher starts with.
  static std::string DBKeyStr();

  const RijndaelCrypt& Crypt() const;
  void WriteEncParts(std::string_view fieldName, std::initializer_list<float> parts);
  Vec4 ReadParts(std::string_view fieldName, std::size_t count, FloatReader read) const;

  std::optional<RijndaelCrypt> crypt_;
};

}  // namespace ovlet

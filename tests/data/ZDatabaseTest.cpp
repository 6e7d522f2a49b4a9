/*
 * Runs the preference store against the test's storage and checks both what is saved and what can
 * be read back. Plain values, vectors and pictures are covered, then enciphered values, the cipher
 * itself and the password it depends on. Results are seen from two sides: through a store, and
 * through the raw map that a commit fills. The shared store is made or adopted on the first call
 * of instance(), so a store that is to be adopted must exist before that call.
 */
#include <fstream>
#include <stdexcept>

#include "data/StorePassword.h"
#include "data/ZDatabase.h"
#include "data/pvDB.h"
#include "support/EngineTest.h"

namespace ovlet {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StrEq;

auto Rejects(const char* message) { return testing::ThrowsMessage<std::invalid_argument>(StrEq(message)); }

class ZDatabaseTest : public EngineTest {
 protected:
  static ZDatabase& Store() { return ZDatabase::instance(); }
  static ZDatabase& SecondStore() { return Make<ZDatabase>(); }
  PreferenceValue Saved(const std::string& key) const { return storage.saved.at(key); }

  const Guid guid = Guid::Parse("5A2E8D1C-3F4B-4C6A-9E7D-1B2C3D4E5F60");
  const Bytes bytes{0, 255, 16, 1};
};

TEST_F(ZDatabaseTest, EveryWriteIsSavedInItsStoredForm) {
  pvDB::Write("flag", true);
  pvDB::Write("text", "egg");
  pvDB::Write("volume", 0.5f);
  Store().Write("bytes", bytes);
  Store().Write("guid", guid);
  Store().Write("pos", Vec2{1, 2});

  // Six writes make six commits although seven entries are saved: both parts of the vector go out
  // in one.
  EXPECT_EQ(storage.commitCount, 6);
  const StringMap<PreferenceValue> expected{{"flag", 1},
                                            {"text", "egg"},
                                            {"volume", 0.5f},
                                            {"bytes", "AP8QAQ=="},
                                            {"guid", "5a2e8d1c-3f4b-4c6a-9e7d-1b2c3d4e5f60"},
                                            {"V1_pos", 1.0f},
                                            {"V2_pos", 2.0f}};
  EXPECT_EQ(storage.saved, expected);
  EXPECT_EQ(Store().ReadBytes("bytes"), bytes);
  EXPECT_EQ(Store().ReadGuid("guid"), guid);
}

TEST_F(ZDatabaseTest, OnlyOneIsTrueAndOnlyAnAbsentKeyTakesTheDefault) {
  EXPECT_TRUE(pvDB::ReadBool("flag", true));
  EXPECT_EQ(Store().ReadBytes("flag"), std::nullopt);
  // 2 and -1 read as false although the default is true, because a stored value is compared with 1
  // and not merely tested for being nonzero.
  for (const int stored : {0, 1, 2, -1}) {
    pvDB::Write("flag", stored);
    EXPECT_EQ(pvDB::ReadBool("flag", true), stored == 1);
  }
}

TEST_F(ZDatabaseTest, AVectorNeedsAllItsPartsAndOutlivesTheRemovalOfItsName) {
  Store().Write("pos", Vec3{1, 2, 3});
  // Removes the plain key "pos", which a vector does not use: its parts lie under V1_pos, V2_pos
  // and V3_pos.
  Store().RemoveField("pos");
  EXPECT_EQ(Store().ReadVector2("pos"), Vec2(1, 2));
  EXPECT_EQ(Store().ReadVector3("pos"), Vec3(1, 2, 3));
  // V4_pos is absent, so the whole result is the default vector, not the three known parts and a
  // gap.
  EXPECT_EQ(Store().ReadVector4("pos"), Vec4{});

  Store().RemoveAllFields();
  EXPECT_EQ(Store().ReadVector2("pos"), Vec2());
  EXPECT_EQ(storage.saved.size(), 3u) << "removing does not save";
}

TEST_F(ZDatabaseTest, KeepsAPictureWithItsSize) {
  const Texture2D picture{2, 1, {Color::Hex(0x123456), Color::Black().WithAlpha(0.5f)}};
  Store().Write("pic", picture);
  EXPECT_EQ(Store().ReadTexture2D("pic"), picture);
  EXPECT_EQ(Saved("T2DW_pic"), PreferenceValue(2));
  EXPECT_EQ(Saved("T2DH_pic"), PreferenceValue(1));
}

TEST_F(ZDatabaseTest, DamagedValuesAreErrors) {
  Store().Write("junk", "5a2e8d1c-3f4b-4c6a-9e7d-1b2c3d4e5f6!");
  EXPECT_THROW(Store().ReadBytes("junk"), std::invalid_argument);
  EXPECT_THROW(Store().ReadGuid("junk"), std::invalid_argument);
  EXPECT_THROW(Store().ReadEncString("junk"), std::invalid_argument);
  // Valid Base64, but no width or height is saved beside it.
  Store().Write("junk", bytes);
  EXPECT_THROW(Store().ReadTexture2D("junk"), std::invalid_argument);
  // Deciphers properly, but a number must fill the whole text, so the leading 12 is not accepted.
  Store().WriteEnc("junk", "12 eggs");
  EXPECT_THROW(Store().ReadEncInt("junk", 0), std::invalid_argument);
}

TEST_F(ZDatabaseTest, IsMadeOnFirstUseAndOutlivesScreens) {
  const Ref<ZDatabase> first = Store();
  EXPECT_EQ(first->Owner().name, "Temp Instance of ZDatabase");
  SecondStore();
  LoadScreen("Next");
  EXPECT_TRUE(first == Store());
}

TEST_F(ZDatabaseTest, AdoptsAStoreThatAScreenHolds) {
  const ZDatabase& placed = SecondStore();
  EXPECT_EQ(&Store(), &placed);
}

TEST_F(ZDatabaseTest, EncipheredValuesComeBackEvenAfterAChangeOfRegion) {
  // Numbers are written with the device's decimal comma and must still be readable once the device
  // uses a point.
  game.device.marks.decimal = ",";
  Store().WriteEnc("int", -42);
  Store().WriteEnc("bool", true);
  Store().WriteEnc("bytes", bytes);
  Store().WriteEnc("guid", guid);
  Store().WriteEnc("pos", Vec3{1.5f, -2, 3});
  EXPECT_EQ(Store().ReadEncString("V1_pos"), "1,5");

  game.device.marks.decimal = ".";
  EXPECT_EQ(Store().ReadEncInt("int", 0), -42);
  EXPECT_TRUE(Store().ReadEncBool("bool", false));
  // The default of true does not stand in for the stored -42, because the key exists.
  EXPECT_FALSE(Store().ReadEncBool("int", true));
  EXPECT_EQ(Store().ReadEncBytes("bytes"), bytes);
  EXPECT_EQ(Store().ReadEncGuid("guid"), guid);
  EXPECT_EQ(Store().ReadEncVector3("pos"), Vec3(1.5f, -2, 3));
  EXPECT_EQ(Store().ReadEncVector4("pos"), Vec4{});
  EXPECT_EQ(Store().ReadEncFloat("absent", 7), 7);

  // The empty text is refused before anything is stored, so the old -42 survives.
  EXPECT_THAT([] { Store().WriteEnc("int", ""); }, Rejects("Plaintext is null"));
  EXPECT_EQ(Store().ReadEncInt("int", 0), -42);
}

TEST_F(ZDatabaseTest, TheCiphertextIsStandardAes) {
  // From `openssl enc -aes-256-cbc -a`, with the key, the IV and the text in UTF-16LE.
  const std::string expected = "UpbMerpCZWboVFbQnigsdl3uVwQiQN3azTXtbCIsWB4=";
  // Sixteen characters in UTF-16LE are 32 bytes, the key length of AES-256. The longer password in
  // the next check gives the same key, so characters after the sixteenth do not count.
  EXPECT_EQ(RijndaelCrypt("0123456789ABCDEF").EncryptToString("오블렛 egg!"), expected);
  EXPECT_EQ(RijndaelCrypt("0123456789ABCDEF and more").DecryptToString(expected), "오블렛 egg!");

  Store().ChangeDBKey(game.codecs.ToUtf16("0123456789ABCDEF"));
  Store().WriteEnc("text", "오블렛 egg!");
  EXPECT_EQ(Saved("text"), PreferenceValue(expected));
}

TEST_F(ZDatabaseTest, ShortKeysAreRejected) {
  EXPECT_THAT([] { RijndaelCrypt("0123456789ABCDE"); }, Rejects("Password must be at least 16 char long"));
  EXPECT_THAT([] { RijndaelCrypt(Bytes(15)); }, Rejects("Password must be at least 16 bytes long"));
  // Twenty bytes pass the limit of 16 but not that of 32, hence the different message.
  EXPECT_THAT([] { RijndaelCrypt(Bytes(20)); }, Rejects("Password must be at least 32 byte in length"));
  EXPECT_THAT([] { Store().ChangeDBKey(Bytes(31)); }, Rejects("Database key must be at least 32 bytes"));
  // The log gets the cipher's message, while the caller of ChangeDBKey gets the store's own.
  EXPECT_THAT(log.errors, ElementsAre("Password must be at least 32 byte in length"));
}

TEST_F(ZDatabaseTest, ThePasswordIsRandomPrivateAndKept) {
  Store().WriteEnc("secret", "yolk");
  EXPECT_EQ(SecondStore().ReadEncString("secret"), "yolk");
  EXPECT_EQ(fs::status(StorePassword::File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  const std::string password = StorePassword::ReadOrCreate();
  // Two GUIDs in braces and capitals, 76 characters in all.
  EXPECT_THAT(password, testing::MatchesRegex("(\\{[-0-9A-F]{36}\\}){2}"));
  game.device.configFolder = folder.Path() / "another user";
  EXPECT_NE(StorePassword::ReadOrCreate(), password);
}

TEST_F(ZDatabaseTest, WithoutAPlaceForThePasswordOnlyEncipheringFails) {
  // A file at the folder's path leaves no folder in which the password could be kept.
  std::ofstream(game.device.configFolder) << "a file, not a folder";
  pvDB::Write("gold", 5);
  EXPECT_EQ(pvDB::ReadInt("gold", 0), 5);
  EXPECT_THROW(Store().WriteEnc("secret", "yolk"), std::runtime_error);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace ovlet

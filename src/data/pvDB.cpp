/*
 * Forwards each call to the single `ZDatabase`, which the first access finds or creates, so
 * callers depend on neither that component nor its lifetime. All values go through its plain,
 * unenciphered half.
 */
#include "data/pvDB.h"

#include "data/ZDatabase.h"

namespace ovlet {

bool pvDB::ReadBool(std::string_view field_name, bool default_value) {
  return ZDatabase::instance().ReadBool(field_name, default_value);
}

int pvDB::ReadInt(std::string_view field_name, int default_value) {
  return ZDatabase::instance().ReadInt(field_name, default_value);
}

float pvDB::ReadFloat(std::string_view field_name, float default_value) {
  return ZDatabase::instance().ReadFloat(field_name, default_value);
}

std::string pvDB::ReadString(std::string_view field_name) { return ZDatabase::instance().ReadString(field_name); }

// The argument's type picks the stored form: a flag written here becomes the integer 1 or 0, so
// `ReadInt` can read it too.
void pvDB::Write(std::string_view field_name, bool value) { ZDatabase::instance().Write(field_name, value); }

void pvDB::Write(std::string_view field_name, int value) { ZDatabase::instance().Write(field_name, value); }

void pvDB::Write(std::string_view field_name, float value) { ZDatabase::instance().Write(field_name, value); }

void pvDB::Write(std::string_view field_name, std::string_view value) {
  ZDatabase::instance().Write(field_name, value);
}

}  // namespace ovlet

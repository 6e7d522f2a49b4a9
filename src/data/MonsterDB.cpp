/*
 * Keeps capture counts and levels in pvDB under keys made from the monster's id.
 */
#include "data/MonsterDB.h"

#include <algorithm>

#include "data/MonConfig.h"
#include "data/Numbers.h"
#include "data/pvDB.h"
#include "text/Format.h"

namespace ovlet {
namespace {

std::string CaptureCountKey(int id) { return Format("monster_capture_count_{0}", id); }
std::string LevelKey(int id) { return Format("monster_level_{0}", id); }

}  // namespace

int MonsterDB::Read_CaptureCount(int monster_id) { return pvDB::ReadInt(CaptureCountKey(monster_id), 0); }

void MonsterDB::Write_CaptureCount(int monster_id, int count) { pvDB::Write(CaptureCountKey(monster_id), count); }

// A negative amount takes copies away; the sum stops at the int limits, not at 0.
void MonsterDB::Add_CaptureCount(int monster_id, int add) {
  Write_CaptureCount(monster_id, SaturatingAdd(Read_CaptureCount(monster_id), add));
}

// A monster without an entry is level 1. Only writing clamps, so callers can still read a level
// outside the range.
int MonsterDB::Read_Level(int monster_id) { return pvDB::ReadInt(LevelKey(monster_id), 1); }

void MonsterDB::Write_Level(int monster_id, int level) {
  pvDB::Write(LevelKey(monster_id), std::clamp(level, 1, MonConfig::MAX_LEVEL));
}

}  // namespace ovlet

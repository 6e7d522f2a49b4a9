#pragma once

namespace ovlet {

/// The saved values of a monster that can be reached by its id alone.
struct MonsterDB {
  static int Read_CaptureCount(int monster_id);
  static void Write_CaptureCount(int monster_id, int count);
  static void Add_CaptureCount(int monster_id, int add);

  static int Read_Level(int monster_id);
  /// Clamps to the levels that exist.
  static void Write_Level(int monster_id, int level);
};

}  // namespace ovlet

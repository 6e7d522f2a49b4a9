#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/GenRow.h"
#include "data/Parsing.h"
#include "engine/Log.h"
#include "text/Format.h"

namespace ovlet {

/// Any constant table.
class IGenDB {
 public:
  virtual ~IGenDB() = default;

  virtual const IGenRow* GetGenRow(std::string_view name) const = 0;
};

/// The designers' fixed numbers: the one `Table`, built from text cells when it is first asked for and
/// never changed, so pointers to its rows stay good. A `RowId` is the index of its row.
template <class Table, class Row, class RowId>
class GenTable : public IGenDB {
 public:
  using rowIds = RowId;

  static const Table& Instance() {
    static const Table instance;
    return instance;
  }

  /// Null, with an error in the log, only for a value that is no member of `rowIds`.
  const Row* GetRow(RowId id) const {
    const Row* row = RowAt(static_cast<int>(id));
    if (!row) Log::Error(Format("{0} not found: the table has no such row", static_cast<int>(id)));
    return row;
  }

  /// By a member's name or by an index in decimal; null, with an error in the log, for anything else.
  const Row* GetRow(std::string_view name) const {
    const auto namedIndex = static_cast<int>(std::ranges::find(rowNames_, Trim(name)) - rowNames_.begin());
    const Row* row = RowAt(ParseNumber<int>(name).value_or(namedIndex));
    if (!row) Log::Error(Format("{0} is not a member of the rowIds enumeration.", name));
    return row;
  }

  const IGenRow* GetGenRow(RowId id) const { return GetRow(id); }
  const IGenRow* GetGenRow(std::string_view name) const override { return GetRow(name); }

  /// The member's name, such as "ID_Legend", which is also the `StringId` of a row that has one.
  static std::string_view NameOf(RowId id) { return Instance().rowNames_.at(static_cast<std::size_t>(id)); }

  std::vector<Row> Rows;

 protected:
  GenTable(std::initializer_list<Cells> sheet) {
    for (const Cells& cells : sheet) {
      rowNames_.push_back(*cells.begin());
      Rows.emplace_back(cells);
    }
  }

 private:
  const Row* RowAt(int index) const {
    return index >= 0 && index < std::ssize(Rows) ? &Rows[static_cast<std::size_t>(index)] : nullptr;
  }

  std::vector<std::string_view> rowNames_;
};

}  // namespace ovlet

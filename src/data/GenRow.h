#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "text/Format.h"

namespace ovlet {

/// A row as the designers write it: its name, then one text for each column.
using Cells = std::initializer_list<std::string_view>;

/// Reads a cell the same way on every device. A number that does not parse is logged and gives 0.
void ReadCell(std::string_view column, std::string_view cell, std::string& field);
void ReadCell(std::string_view column, std::string_view cell, int& field);
void ReadCell(std::string_view column, std::string_view cell, float& field);

/// A row of any constant table.
class IGenRow {
 public:
  virtual ~IGenRow() = default;

  /// The text of the named column; empty when there is no such column.
  virtual std::string GetStringData(std::string_view colID) const = 0;
};

/// Joins a column's name to the field of `Row` that holds it.
template <class Row>
struct Column {
  std::string_view name;
  std::variant<std::string Row::*, int Row::*, float Row::*> field;
};

/// Parsing and text access for a `Row`, which lists its fields in a static `Columns()`.
template <class Row>
class GenRow : public IGenRow {
 public:
  int Length() const { return static_cast<int>(Row::Columns().size()); }

  /// Columns count from 0; one that does not exist gives the empty text.
  std::string GetStringDataByIndex(int index) const {
    return index >= 0 && index < Length() ? TextOf(Row::Columns()[static_cast<std::size_t>(index)]) : "";
  }

  std::string operator[](int index) const { return GetStringDataByIndex(index); }

  std::string GetStringData(std::string_view colID) const override {
    for (const Column<Row>& column : Row::Columns()) {
      if (column.name == colID) return TextOf(column);
    }
    return "";
  }

  std::string ToString() const {
    std::string text;
    for (const Column<Row>& column : Row::Columns()) {
      text.append("{").append(column.name).append(" : ").append(TextOf(column)).append("} ");
    }
    return text;
  }

 protected:
  void Read(Cells cells) {
    std::size_t index = 0;
    for (const Column<Row>& column : Row::Columns()) {
      const std::string_view cell = ++index < cells.size() ? cells.begin()[index] : "";
      std::visit([&](auto field) { ReadCell(column.name, cell, static_cast<Row&>(*this).*field); }, column.field);
    }
  }

 private:
  std::string TextOf(const Column<Row>& column) const {
    return std::visit([this](auto field) { return ToText(static_cast<const Row&>(*this).*field); }, column.field);
  }
};

}  // namespace ovlet

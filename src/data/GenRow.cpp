/*
 * Turns the text cells of the constant tables into typed fields, one ReadCell overload for each
 * field type. The numeric overloads strip currency and sign marks from the ends of the cell, then
 * parse the bare magnitude and put the sign back.
 */
#include "data/GenRow.h"

#include <optional>

#include "data/Numbers.h"
#include "data/Parsing.h"
#include "engine/Log.h"

namespace ovlet {
namespace {

// Changes the text only on success. The length check keeps prefix and suffix from sharing a
// character, so a lone "(" is not taken for a pair.
bool Take(std::string_view& text, std::string_view prefix, std::string_view suffix) {
  if (text.size() < prefix.size() + suffix.size() || !text.starts_with(prefix) || !text.ends_with(suffix)) return false;
  text = Trim(text.substr(prefix.size(), text.size() - prefix.size() - suffix.size()));
  return true;
}

bool TakeFromEitherEnd(std::string_view& text, std::string_view mark) {
  return Take(text, mark, "") || Take(text, "", mark);
}

bool TakeCurrency(std::string_view& text) { return TakeFromEitherEnd(text, "$") || TakeFromEitherEnd(text, "¤"); }

/// Accepts what a spreadsheet may make of a number: "1,000", "5-", "(5)", "$5", "1e3".
template <class Number>
std::optional<Number> ParseSpreadsheetNumber(std::string_view cell) {
  std::string_view text = Trim(cell);
  const bool hadCurrency = TakeCurrency(text);
  const bool negative = Take(text, "(", ")") || TakeFromEitherEnd(text, "-");
  if (!negative) TakeFromEitherEnd(text, "+");
  // In "-$5" the currency mark comes to the end only once the sign is gone, hence the second try;
  // it is skipped if a mark was already taken.
  if (!hadCurrency) TakeCurrency(text);
  // Refuses empty text, a second sign as in "--5", and words such as "nan" that a number parser
  // might accept.
  if (text.find_first_of(".0123456789") != 0) return std::nullopt;

  std::string digits(text);
  std::erase(digits, ',');
  const std::optional<Number> magnitude = ParseNumber<Number>(digits);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

void LogBadCell(std::string_view column, std::string_view cell, std::string_view type) {
  Log::Error(Format("Failed To Convert _{0} string: {1} to {2}", column, cell, type));
}

}  // namespace

void ReadCell(std::string_view /*column*/, std::string_view cell, std::string& field) { field = Trim(cell); }

void ReadCell(std::string_view column, std::string_view cell, int& field) {
  const std::optional<double> number = ParseSpreadsheetNumber<double>(cell);
  // A fraction is refused, not rounded: 5.5 truncates to 5, which differs, so the field gets 0.
  // Parsing as double lets "1e3" through as 1000.
  const bool isWholeAndFits = number && Truncate(*number) == *number;
  if (!isWholeAndFits) LogBadCell(column, cell, "int");
  field = isWholeAndFits ? Truncate(*number) : 0;
}

void ReadCell(std::string_view column, std::string_view cell, float& field) {
  const std::optional<float> number = ParseSpreadsheetNumber<float>(cell);
  if (!number) LogBadCell(column, cell, "float");
  field = number.value_or(0.0f);
}

}  // namespace ovlet

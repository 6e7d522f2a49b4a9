/*
 * Splits a script line into words and hands them out in order, turned into the type the caller
 * asks for. The constructor does all the splitting and remembers which words were quoted; after
 * that, reading merely moves next_ forward. Quoting matters later: a quoted word is a text, and
 * neither a keyword nor a number to Take, NextIsNumber and Value.
 */
#include "playtest/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace ovlet {
namespace {

// The carriage return is among them for files with Windows line ends.
constexpr std::string_view BLANKS = " \t\r";

template <class T>
std::optional<T> Parse(std::string_view text) {
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "5x" is no number.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// Takes a quoted text off the front of `line`.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    // A backslash before any other character stays as it is.
    const bool escaped =
        line[i] == '\\' && i + 1 < line.size() && std::string_view("n\"\\").find(line[i + 1]) != line.npos;
    i += escaped;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw std::runtime_error("a quoted text is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
  while (true) {
    line.remove_prefix(std::min(line.find_first_not_of(BLANKS), line.size()));
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      words_.push_back({TakeQuoted(line), true});
    } else {
      // A `#` ends a word even without a blank before it, but a quote inside a word does not start
      // a text.
      words_.push_back({std::string(line.substr(0, line.find_first_of(" \t\r#")))});
      line.remove_prefix(words_.back().text.size());
    }
  }
}

bool Words::NextIsNumber() const { return !AtEnd() && !words_[next_].quoted && Parse<double>(words_[next_].text); }

bool Words::Take(std::string_view word) {
  const bool matches = !AtEnd() && !words_[next_].quoted && words_[next_].text == word;
  next_ += matches;
  return matches;
}

std::string Words::Text() {
  if (AtEnd()) throw std::runtime_error("the line ends too early");
  return words_[next_++].text;
}

double Words::Number() {
  const std::string text = Text();
  const auto number = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!number || !std::isfinite(*number))
    throw std::runtime_error(fmt::format("expected a number, found \"{}\"", text));
  return *number;
}

int Words::Integer() {
  const std::string text = Text();
  if (const auto number = Parse<int>(text)) return *number;
  throw std::runtime_error(fmt::format("expected a 32-bit integer, found \"{}\"", text));
}

Vec2 Words::Point() {
  const auto x = static_cast<float>(Number());
  return {x, static_cast<float>(Number())};
}

// `1e3` is the float 1000 and `7` an integer. A bare word fails in either branch, so a text needs
// its quotes. At the end of the line Text throws.
PreferenceValue Words::Value() {
  if (AtEnd() || words_[next_].quoted) return Text();
  if (words_[next_].text.find_first_of(".eE") == std::string::npos) return Integer();
  return static_cast<float>(Number());
}

void Words::ExpectEnd() const {
  if (!AtEnd()) throw std::runtime_error(fmt::format("did not expect \"{}\"", words_[next_].text));
}

std::string OnOneLine(std::string_view text) {
  std::string line;
  for (const char c : text) line += c == '\n' ? std::string_view("\\n") : std::string_view(&c, 1);
  return line;
}

}  // namespace ovlet

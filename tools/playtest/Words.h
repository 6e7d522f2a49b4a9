#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Preferences.h"

namespace ovlet {

/// One line of a script, taken word by word. Whatever does not fit throws `std::runtime_error`.
class Words {
 public:
  /// Blanks part the words, `#` starts a comment, and double quotes hold a text, in which `\n`, `\"`
  /// and `\\` stand for themselves.
  explicit Words(std::string_view line);

  bool AtEnd() const { return next_ == words_.size(); }
  bool NextIsNumber() const;
  /// Takes the next word if it is this one, unquoted.
  bool Take(std::string_view word);

  std::string Text();
  double Number();
  int Integer();
  Vec2 Point();
  /// `5` is an integer, `0.5` a float and `"..."` a text.
  PreferenceValue Value();
  void ExpectEnd() const;

 private:
  struct Word {
    std::string text;
    bool quoted = false;
  };

  std::vector<Word> words_;
  std::size_t next_ = 0;
};

/// A text on one line, a line feed as `\n`.
std::string OnOneLine(std::string_view text);

}  // namespace ovlet

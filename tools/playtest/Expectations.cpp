/*
 * Decides whether the game is in the state a script line describes. Judge strips a leading `no`,
 * finds the function for the kind of expectation and lets it read the remaining words. That
 * function returns a Verdict, which knows nothing of the negation; Judge weighs the two and words
 * the failure. Most kinds look at the screen, the preferences or the device without changing them,
 * but `sound` uses up what it reads.
 */
#include "playtest/Expectations.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/Resources.h"
#include "engine/TextLayout.h"
#include "engine/Utf8.h"
#include "headless/Inspector.h"
#include "text/pvLang.h"

namespace ovlet {
namespace {

// Both descriptions are filled in even when the expectation holds, since under `no` that is the
// failure to report.
struct Verdict {
  bool holds;
  std::string expected;
  std::string found;
};

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", OnOneLine(text)); }

template <class Names>
std::string Listed(const Names& names) {
  std::string list;
  for (const auto& name : names) list += (list.empty() ? "" : ", ") + Quoted(name);
  // Stands without quotes, so it differs from a list holding the text "nothing".
  return list.empty() ? "nothing" : list;
}

// Texts get quotes and numbers do not, so a report tells "5" from 5.
std::string Described(const PreferenceValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return Quoted(*text);
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

// Integers and floats both widen to double, which lets 5 and 5.0 compare as equal. A text gives
// nothing, even if it spells a number.
std::optional<double> NumberIn(const PreferenceValue& value) {
  if (const auto* integer = std::get_if<int>(&value)) return *integer;
  if (const auto* real = std::get_if<float>(&value)) return *real;
  return std::nullopt;
}

Verdict Scene(Words& words, HeadlessGame&) {
  const std::string name = words.Text();
  return {Screens::LoadedName() == name, "scene " + name, Screens::LoadedName()};
}

Verdict Pref(Words& words, HeadlessGame& game) {
  const std::string key = words.Text();
  // Equality is the default and has no sign of its own: `pref gold 5` asks for exactly 5.
  const std::string_view relation = words.Take(">=") ? ">=" : words.Take("<=") ? "<=" : "=";
  const PreferenceValue wanted = words.Value();
  const PreferenceValue* stored = game.preferences.Find(key);
  // A missing key counts as 0 against a number and as an empty text otherwise, so `pref gold 0`
  // holds in a save without gold.
  const PreferenceValue actual = stored ? *stored : NumberIn(wanted) ? PreferenceValue(0) : PreferenceValue("");

  const auto relates = [&](const auto& a, const auto& b) {
    return relation == ">=" ? a >= b : relation == "<=" ? a <= b : a == b;
  };
  // Numbers compare across types. Anything else must have the same type, so a stored 5 does not
  // match "5"; two texts under >= or <= compare in character order.
  const bool holds = NumberIn(wanted) && NumberIn(actual) ? relates(*NumberIn(actual), *NumberIn(wanted))
                                                          : actual.index() == wanted.index() && relates(actual, wanted);
  return {holds, fmt::format("{} {} {}", key, relation, Described(wanted)),
          stored ? Described(*stored) : "no such key"};
}

Verdict Text(Words& words, HeadlessGame&) {
  const std::string part = words.Text();
  return {inspect::ShowsText(part), "text " + Quoted(part), Listed(inspect::ShownTexts())};
}

/// A text of the table by its key, whatever fills its placeholders: for scripts that run in both languages.
Verdict Phrase(Words& words, HeadlessGame& game) {
  const std::string key = words.Text();
  std::string pattern;
  // Built from the glyphs of the layout and not from the raw text, so whatever the layout drops is
  // not searched for.
  for (const auto& glyph : TextLayout::Of(pvLang::Get(key), {}, game.assets.font).glyphs)
    AppendUtf8(pattern, glyph.character);

  // Checks that the parts between placeholders occur in the text, none earlier than the one
  // before. For "Stage {0} of {1}" and the text "Stage 3 of 8" it finds "Stage " at 0 and " of "
  // at 7, and the pattern is used up. A missing part sets `at` to npos, which ends the loop.
  const auto fits = [&](const std::string& text) {
    std::size_t at = 0;
    for (std::size_t from = 0; at != text.npos && from < pattern.size();) {
      // Without a further placeholder find gives npos, and the part runs to the end of the
      // pattern.
      const std::size_t to = std::min(pattern.find('{', from), pattern.size());
      at = text.find(pattern.substr(from, to - from), at);
      // A placeholder is taken to be three characters wide.
      from = to + std::string_view("{0}").size();
    }
    return at != text.npos;
  };
  const auto texts = inspect::ShownTexts();
  return {std::ranges::any_of(texts, fits), "phrase " + Quoted(pattern), Listed(texts)};
}

Verdict Shown(Words& words, HeadlessGame&) {
  const std::string name = words.Text();
  const std::size_t count = inspect::ShownObjects(name).size();
  return {count > 0, "shown " + name, fmt::format("{} of that name", count)};
}

// Asks more than `shown`: an object can be on screen and still be covered or disabled. The
// findings begin with "it" to read well after "found".
Verdict Reachable(Words& words, HeadlessGame&) {
  const std::string name = words.Text();
  const bool reachable = inspect::ReachablePoint(name).has_value();
  return {reachable, "reachable " + name,
          reachable                ? "it within reach"
          : inspect::IsShown(name) ? "it covered, disabled or out of view"
                                   : "it not shown"};
}

Verdict PictureShown(Words& words, HeadlessGame&) {
  const std::string name = words.Text();
  const auto shown = inspect::ShownPictures();
  return {shown.contains(name), "picture " + name, Listed(shown)};
}

Verdict Sound(Words& words, HeadlessGame& game) {
  const std::string name = words.Text();
  std::set<std::string> heard;
  // Asking empties the list, so each question hears what has started since the last one. Of two
  // `sound` lines in a row, the second does not hear what the first took.
  for (const auto& clip : std::exchange(game.audio.started, {})) heard.insert(clip.name);
  return {heard.contains(name), "sound " + name, Listed(heard)};
}

Verdict Music(Words& words, HeadlessGame& game) {
  const std::string name = words.Text();
  return {game.audio.music == name, "music " + Quoted(name), Quoted(game.audio.music)};
}

Verdict Link(Words& words, HeadlessGame& game) {
  const std::string start = words.Text();
  const auto& links = game.device.openedLinks;
  // The last opened link decides, by its beginning, though the report lists them all. The test for
  // empty must precede back().
  return {!links.empty() && links.back().starts_with(start), "link " + Quoted(start), Listed(links)};
}

Verdict Quit(Words&, HeadlessGame& game) {
  return {game.device.quitRequested, "quit", game.device.quitRequested ? "the game quitting" : "the game running"};
}

}  // namespace

// A malformed expectation throws, while one that merely fails returns a text. `await` relies on
// this: it keeps trying after a failure, but a misspelt kind stops it at once.
std::optional<std::string> Judge(Words words, HeadlessGame& game) {
  static const std::map<std::string, Verdict (*)(Words&, HeadlessGame&)> KINDS = {{"scene", Scene},
                                                                                  {"pref", Pref},
                                                                                  {"text", Text},
                                                                                  {"phrase", Phrase},
                                                                                  {"shown", Shown},
                                                                                  {"reachable", Reachable},
                                                                                  {"picture", PictureShown},
                                                                                  {"sound", Sound},
                                                                                  {"music", Music},
                                                                                  {"link", Link},
                                                                                  {"quit", Quit}};

  const bool negated = words.Take("no");
  const std::string kind = words.Text();
  if (!KINDS.contains(kind)) throw std::runtime_error(fmt::format("unknown expectation \"{}\"", kind));
  const Verdict verdict = KINDS.at(kind)(words, game);
  words.ExpectEnd();
  // The expectation is met when exactly one of the two is true. A scene that is loaded under `no
  // scene` gives true and true, hence a failure.
  if (verdict.holds != negated) return std::nullopt;
  return fmt::format("expected {}{}, found {}", negated ? "no " : "", verdict.expected, verdict.found);
}

}  // namespace ovlet

/*
 * Plays a script through a Driver in a chain of forked processes, one for each stretch between
 * `restart` lines. The parent parses the options, then only forks, waits and reports; it hands the
 * clock and a raised seed to each next child. Line number, clock and pending `restart` line travel
 * through a shared mapping. All children inherit one open script descriptor with one offset, so
 * each reads on where the last stopped.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "data/DateTimeText.h"
#include "headless/TemporaryFolder.h"
#include "playtest/Driver.h"

namespace ovlet {
namespace {

constexpr const char* USAGE =
    "Usage: ovlet-playtest [--save FILE] [--lang en|ko] [--seed N] [--now \"YYYY/MM/DD HH:MM:SS\"] [--log] [SCRIPT]\n"
    "Plays the game without a window from a script, or from standard input. See docs/playtest.md.\n";

/// Each life of the game runs in a process of its own, so that `restart` leaves no state behind.
/// This, in shared memory, is all that one life passes to the next.
struct Handover {
  int lineNumber = 0;
  DateTime now;
  /// The `restart` line that ended the last life; empty when the script did.
  char restart[256] = "";
};

/// Reads no further than the line's end, since the next life goes on from there.
std::optional<std::string> ReadLine(int script) {
  std::string line;
  char c = 0;
  while (read(script, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  // A last line without a newline still counts. A blank line returns an empty string, not nullopt,
  // so it does not end the script.
  return line.empty() ? std::nullopt : std::optional(line);
}

void PlayOneLife(const DriverOptions& options, int script, Handover& handover) {
  Driver driver(options);
  if (Words restart(handover.restart); restart.Take("restart")) {
    // Cleared before anything else runs: a leftover would make the parent start yet another life
    // once this one reaches the end of the script.
    handover.restart[0] = '\0';
    driver.Start(restart);
    restart.ExpectEnd();
  }
  while (const auto line = ReadLine(script)) {
    // Counted before the line runs, so that the message about a failure, even one the parent
    // prints after a crash, names the line that caused it.
    ++handover.lineNumber;
    if (Words(*line).Take("restart")) {
      std::snprintf(handover.restart, sizeof handover.restart, "%s", line->c_str());
      break;
    }
    driver.Run(Words(*line));
    // Otherwise a signal during a later line would take this line's buffered output with it.
    std::fflush(stdout);
  }
  handover.now = driver.Finish();
}

bool PlayScript(DriverOptions options, int script) {
  void* shared = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the game");
  Handover& handover = *new (shared) Handover;

  // Taken before the fork, because the child compares it with its own parent to notice that the
  // driver is already gone.
  const pid_t driver = getpid();
  while (true) {
    const pid_t life = fork();
    if (life == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      // The driver may have been killed before that was asked for.
      if (getppid() != driver) std::_Exit(1);
      // The child must end in here through std::exit, which does not unwind the stack. Returning
      // would destroy the TemporaryFolder that Main holds, which the parent and the next lives
      // still need.
      try {
        PlayOneLife(options, script, handover);
      } catch (const std::exception& error) {
        fmt::print(stderr, "line {}: {}\n", handover.lineNumber, error.what());
        std::exit(1);
      }
      std::exit(0);
    }
    int status = 0;
    if (life < 0 || waitpid(life, &status, 0) != life) throw std::runtime_error("cannot run the game");
    if (WIFSIGNALED(status)) fmt::print(stderr, "line {}: {}\n", handover.lineNumber, strsignal(WTERMSIG(status)));
    // A status other than 0 covers both a failed exit and a signal; either ends the run, even with
    // a `restart` pending.
    if (status != 0 || handover.restart[0] == '\0') return status == 0;
    options.now = handover.now;
    // With --seed 7 the lives get 7, 8, 9 and so on: each differs, yet the whole run can be
    // repeated.
    ++options.seed;
  }
}

int Main(std::span<char*> arguments) {
  const TemporaryFolder scratch;
  // Without --save the save lies in the scratch folder and goes with it at the end.
  DriverOptions options{.save = scratch.Path() / "save.db", .configFolder = scratch.Path()};
  int script = STDIN_FILENO;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Moves `i` on to the value, so that the loop does not take it for an argument of its own.
    const auto value = [&]() -> std::string {
      if (++i == arguments.size()) throw std::runtime_error(fmt::format("{} needs a value", argument));
      return arguments[i];
    };
    if (argument == "--help") {
      fmt::print("{}", USAGE);
      return 0;
    } else if (argument == "--save") {
      options.save = value();
    } else if (argument == "--lang") {
      const std::string code = value();
      if (code != "en" && code != "ko") throw std::runtime_error("the languages are en and ko");
      options.language = code == "ko" ? SystemLanguage::Korean : SystemLanguage::English;
    } else if (argument == "--seed") {
      options.seed = static_cast<std::uint32_t>(Words(value()).Integer());
    } else if (argument == "--now") {
      const auto now = DateTimeText::Parse(value());
      if (!now) throw std::runtime_error("--now takes \"YYYY/MM/DD HH:MM:SS\"");
      options.now = *now;
    } else if (argument == "--log") {
      options.printsLog = true;
    } else if (argument.starts_with("--") || script != STDIN_FILENO) {
      throw std::runtime_error(fmt::format("did not expect {}; see --help", argument));
    } else {
      script = open(arguments[i], O_RDONLY);
      if (script < 0) throw std::runtime_error(fmt::format("cannot read {}", argument));
      options.scriptFolder = std::filesystem::path(argument).parent_path();
    }
  }
  return PlayScript(options, script) ? 0 : 1;
}

}  // namespace
}  // namespace ovlet

int main(int argc, char** argv) {
  try {
    return ovlet::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "ovlet-playtest: {}\n", error.what());
    return 1;
  }
}

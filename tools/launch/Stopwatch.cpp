// ovlet-stopwatch FRAMEBUFFER PROGRAM
// Prints the milliseconds from starting PROGRAM until the middle of a black Xvfb screen lights up.

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The file is a short header and then 32-bit pixels; `-fbdir` keeps it the same as the screen.
bool IsLit(int framebuffer, off_t offset) {
  std::uint32_t pixel = 0;
  return pread(framebuffer, &pixel, sizeof pixel, offset) == sizeof pixel && (pixel & 0xFFFFFF) != 0;
}

bool WaitUntil(const auto& holds) {
  for (const auto deadline = Clock::now() + 30s; !holds(); std::this_thread::sleep_for(250us)) {
    if (Clock::now() > deadline) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int framebuffer = argc == 3 ? open(argv[1], O_RDONLY | O_CLOEXEC) : -1;
  if (framebuffer < 0) {
    fmt::print(stderr, "Usage: ovlet-stopwatch FRAMEBUFFER PROGRAM\n");
    return 2;
  }
  // Counted from the end of the 1280 x 1024 screen: the middle column, above the pointer.
  const off_t probe = lseek(framebuffer, 0, SEEK_END) - (600 * 1280 + 640) * 4;
  if (!WaitUntil([&] { return !IsLit(framebuffer, probe); })) return 1;

  const auto start = Clock::now();
  pid_t program = 0;
  if (posix_spawn(&program, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return 1;
  const bool shown = WaitUntil([&] { return IsLit(framebuffer, probe); });
  if (shown) fmt::print("{}\n", (Clock::now() - start) / 1ms);
  kill(program, SIGKILL);
  waitpid(program, nullptr, 0);
  return shown ? 0 : 1;
}

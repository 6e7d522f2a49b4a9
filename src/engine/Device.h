#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace ovlet {

enum class SystemLanguage { Korean, English, Other };

/// How the player's region writes numbers.
struct NumberMarks {
  std::string decimal = ".";
  std::string group = ",";
};

/// A reading of the device's wall clock, in local time.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// What the game asks of the machine it runs on, besides pictures, sound and storage.
class Device {
 public:
  /// The running engine's device.
  static Device& Current();

  virtual ~Device() = default;

  virtual SystemLanguage Language() const = 0;
  virtual NumberMarks Marks() const = 0;
  virtual DateTime Now() const = 0;
  virtual bool IsInternetReachable() const = 0;
  /// Where the user's settings live. It may not exist yet.
  virtual std::filesystem::path ConfigFolder() const = 0;
  virtual void OpenLink(std::string_view url) = 0;
  /// Ends the application after the current step.
  virtual void Quit() = 0;
};

}  // namespace ovlet

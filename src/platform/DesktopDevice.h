#pragma once

#include "engine/Device.h"

namespace ovlet {

/// The user's own machine: locale, clock and folders as the environment names them.
class DesktopDevice final : public Device {
 public:
  DesktopDevice();

  SystemLanguage Language() const override { return language_; }
  NumberMarks Marks() const override { return marks_; }
  DateTime Now() const override;
  bool IsInternetReachable() const override;
  std::filesystem::path ConfigFolder() const override;
  /// Opens https links alone.
  void OpenLink(std::string_view url) override;
  void Quit() override { quitRequested = true; }

  std::filesystem::path SaveFilePath() const;

  bool quitRequested = false;

 private:
  SystemLanguage language_;
  NumberMarks marks_;
};

}  // namespace ovlet

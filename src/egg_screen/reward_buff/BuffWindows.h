#pragma once

#include "engine/Controls.h"
#include "engine/Resources.h"
#include "uikit/pvButton.h"

namespace ovlet::OvletRewardBuff {

/// Base of the buff's windows. They are not in the window list, so Back leaves them alone.
class BuffWindow : public Component {
 public:
  Ref<Object> visibleRoot;

 protected:
  /// The loaded screen's window of that kind, made on first use.
  template <class Window>
  static Window& Instance() {
    static Ref<Window> INSTANCE;
    if (!INSTANCE) INSTANCE = Resources::Instantiate<Window>(Window::RES_NAME);
    return *INSTANCE;
  }

  void OnCreate() override { Hide(); }
  void Hide() { visibleRoot->Hide(); }
};

/// Base of the two windows that count some seconds down.
class CountdownWindow : public BuffWindow {
 public:
  Ref<TextMesh> remainTimeLabel;
  /// Full for a buff's whole length, or anything longer.
  Ref<ProgressBar> remainTimeBar;
  Ref<pvButton> okButton;

 protected:
  void OnEnable() override;
  void StartCountdown(int seconds);

 private:
  Routine RefreshRemainTimeBar(int remaining);

  Job countdown_;
};

/// Offers the legend buff.
class BuffChoiceWindow : public BuffWindow {
 public:
  using OnBuffChoiceDelegate = Action<int>;

  static constexpr const char* RES_NAME = "OvletRewardBuff/ChoiceWindow";

  static void Show(OnBuffChoiceDelegate onBuffChoice);

  Ref<TextMesh> todayRemainBuffLabel;
  Ref<TextMesh> legendInfoLabel;
  Ref<TextMesh> buffInfoLabel;
  Ref<pvButton> closeButton;
  Ref<pvButton> legendButton;

 protected:
  void OnEnable() override;

 private:
  OnBuffChoiceDelegate _onBuffChoiceDelegate;
};

/// Tells how long it is until the next buff may be chosen.
class NextBuffWindow : public CountdownWindow {
 public:
  static constexpr const char* RES_NAME = "OvletRewardBuff/NextBuffWindow";

  static void Show();

  Ref<TextMesh> remainCountLabel;

 private:
  static int GetRemainSecond();
};

/// Tells that today's buffs are used up.
class NoBuffWindow : public BuffWindow {
 public:
  static constexpr const char* RES_NAME = "OvletRewardBuff/NoBuffWindow";

  static void Show() { Instance<NoBuffWindow>().visibleRoot->Show(); }

  Ref<pvButton> okButton;

 protected:
  void OnEnable() override { Listen(okButton->OnClick, &NoBuffWindow::Hide); }
};

/// Celebrates a chosen buff for a moment.
class BuffFxWindow : public BuffWindow {
 public:
  static constexpr const char* RES_NAME = "OvletRewardBuff/BuffFxWindow";
  static constexpr const char* BUFF_SOUND = "tada";

  static Routine BuffFx(int buffId);

  Ref<Sprite> buffImage;
  Ref<TextMesh> buffLabel;

 protected:
  void OnCreate() override;
};

/// Tells what the running buff does, and for how much longer.
class OvletRewardBuffInfoWindow : public CountdownWindow {
 public:
  static constexpr const char* RES_NAME = "OvletRewardBuff/InfoWindow";

  static void Show(int buffId);

  Ref<Sprite> buffImage;
  Ref<TextMesh> buffInfoLabel;
};

}  // namespace ovlet::OvletRewardBuff

#pragma once

#include <string>
#include <string_view>

#include "engine/Controls.h"
#include "uikit/pvButton.h"

namespace ovlet {

/// The release notes. Whether they were read is remembered for each release.
class NoticeBox : public Component {
 public:
  static inline Ref<NoticeBox> Instance;

  Ref<pvButton> noticeBtn;
  Ref<Object> root;
  Ref<TextMesh> noticeMsg;
  Ref<pvButton> okBtn;
  Ref<pvButton> blackScreen;
  Ref<ScrollArea> scrollArea;

  /// The release that the notes are about.
  static std::string NoticeVer();
  static bool Read_IsReadNotice(std::string_view version);
  static void Write_IsReadNotice(std::string_view version, bool read);

  void Show();
  void Show_IfNewNotice();
  void Hide();

 protected:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace ovlet

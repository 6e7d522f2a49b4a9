/*
 * Opens the release notes and remembers, under a key for each version, that they were opened. The
 * button shows them at will, while `Show_IfNewNotice` does so only if the current version's flag
 * is unset.
 */
#include "hub/popups/NoticeBox.h"

#include "data/pvDB.h"
#include "text/Format.h"
#include "text/pvLang.h"
#include "uikit/pvWindowManager.h"

namespace ovlet {
namespace {

constexpr float ROOM_BELOW_NOTES = 1;

std::string ReadFlagKey(std::string_view version) { return Format("is_notice_read_{0}", version); }

}  // namespace

// Read from the text table like the message itself, so changed notes count as new only if this
// entry changes too.
std::string NoticeBox::NoticeVer() { return std::string(pvLang::Get("NOTICE_VER")); }

bool NoticeBox::Read_IsReadNotice(std::string_view version) { return pvDB::ReadBool(ReadFlagKey(version), false); }

void NoticeBox::Write_IsReadNotice(std::string_view version, bool read) { pvDB::Write(ReadFlagKey(version), read); }

void NoticeBox::OnCreate() {
  Instance = this;
  root->Hide();
}

void NoticeBox::OnEnable() {
  Listen(noticeBtn->OnClick, &NoticeBox::Show);
  Listen(okBtn->OnClick, &NoticeBox::Hide);
  Listen(blackScreen->OnClick, &NoticeBox::Hide);
}

void NoticeBox::Show() {
  pvWindowManager::OpenWindow(*root);
  noticeMsg->SetText(pvLang::Get("NOTICE_MSG"));
  // Measured after the text is set, since the length depends on it.
  scrollArea->SetContentLength(scrollArea->MeasureContentLength() + ROOM_BELOW_NOTES);
  // Marked as read on opening, however the box is closed.
  Write_IsReadNotice(NoticeVer(), true);
}

void NoticeBox::Show_IfNewNotice() {
  if (!Read_IsReadNotice(NoticeVer())) Show();
}

void NoticeBox::Hide() { pvWindowManager::CloseWindow(*root); }

}  // namespace ovlet

/*
 * Answers the game's questions about the machine it runs on. Language and number marks are read
 * once, at construction; the time, the network and the folders are looked up afresh at each call.
 */
#include "platform/DesktopDevice.h"

#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <pwd.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "platform/Sdl.h"

namespace ovlet {
namespace {

// Unset and empty look alike, which lets callers pass on to their next choice.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// By the locale's name alone, so that it works where that locale was never generated.
SystemLanguage ReadLanguage() {
  // The first variable with a value decides, even for a language the game lacks: LC_ALL=fr_FR with
  // LANG=ko_KR gives Other. A list such as ko:en in LANGUAGE counts by its first entry.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view locale = Variable(name);
    if (locale.empty()) continue;
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    return code == "ko" ? SystemLanguage::Korean : code == "en" ? SystemLanguage::English : SystemLanguage::Other;
  }
  return SystemLanguage::Other;
}

NumberMarks ReadMarks() {
  NumberMarks marks;
  // Builds the user's locale without changing the program's own. It is null where that locale was
  // never generated, and the default marks then stand.
  const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
  if (!locale) return marks;
  // Copied into strings, since the text belongs to the locale freed below.
  const std::string decimal = nl_langinfo_l(RADIXCHAR, locale);
  const std::string group = nl_langinfo_l(THOUSEP, locale);
  freelocale(locale);

  // A decimal comma brings the point along for grouping, in case the locale names no group mark of
  // its own.
  if (decimal == ",") marks = {",", "."};
  // The font has none of the narrow blanks that some regions group with.
  if (!group.empty()) marks.group = group.size() == 1 ? group : " ";
  return marks;
}

std::filesystem::path UserFolder(const char* variable, const char* underHome) {
  // An empty or relative value is passed over. With XDG_DATA_HOME unset and HOME=/home/me, the
  // result is /home/me/.local/share/ovlet.
  if (const std::filesystem::path named = Variable(variable); named.is_absolute()) return named / "ovlet";
  std::filesystem::path home = Variable("HOME");
  if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
  return home / underHome / "ovlet";
}

}  // namespace

DesktopDevice::DesktopDevice() : language_(ReadLanguage()), marks_(ReadMarks()) {}

DateTime DesktopDevice::Now() const {
  using namespace std::chrono;
  const auto utc = system_clock::now();
  const std::time_t whole = system_clock::to_time_t(utc);
  std::tm local{};
  tzset();
  localtime_r(&whole, &local);
  // The zone's offset is added, so the result holds local time: 12:00 UTC at an offset of 32400
  // seconds becomes 21:00. Milliseconds come from the clock, as std::tm has none.
  return DateTime(floor<milliseconds>(utc.time_since_epoch()) + seconds(local.tm_gmtoff));
}

/// Whether any network is up. Nothing is sent to find out.
bool DesktopDevice::IsInternetReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Owned<ifaddrs, freeifaddrs> interfaces(first);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may have no address at all; it then matches neither family.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const bool outward = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    if (outward && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

std::filesystem::path DesktopDevice::ConfigFolder() const { return UserFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path DesktopDevice::SaveFilePath() const {
  return UserFolder("XDG_DATA_HOME", ".local/share") / "save.db";
}

void DesktopDevice::OpenLink(std::string_view url) {
  if (!url.starts_with("https://")) {
    Log::Error(fmt::format("only https links are opened, not {}", url));
  } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log::Error(fmt::format("cannot open {}: {}", url, SDL_GetError()));
  }
}

}  // namespace ovlet

/*
 * Formats seconds as padded minutes and seconds: 75 gives "01:15".
 */
#include "uikit/pvHelperDateTime.h"

#include <fmt/core.h>

namespace ovlet {

std::string pvHelperDateTime::ToTimeString(int second) { return fmt::format("{:02}:{:02}", second / 60, second % 60); }

}  // namespace ovlet

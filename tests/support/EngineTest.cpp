/*
 * Routes log messages into the lists of the capturing object by level, and prints vectors and
 * colors readably in failed checks.
 */
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace ovlet {

CapturedLog::CapturedLog() {
  Log::SetSink([this](Log::Level level, std::string_view message) {
    (level == Log::Level::Info ? infos : level == Log::Level::Error ? errors : faults_).emplace_back(message);
  });
}

CapturedLog::~CapturedLog() {
  // The sink holds a pointer to this object, so it must go before the lists do.
  Log::SetSink({});
  for (const std::string& fault : faults_) ADD_FAILURE() << fault;
}

void PrintTo(const Vec2& v, std::ostream* out) { *out << fmt::format("({}, {})", v.x, v.y); }
void PrintTo(const Vec3& v, std::ostream* out) { *out << fmt::format("({}, {}, {})", v.x, v.y, v.z); }
void PrintTo(const Color& c, std::ostream* out) { *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a); }

}  // namespace ovlet

/*
 * Every message, whatever its level, goes to the installed sink or, when there is none, to the
 * standard streams.
 */
#include "engine/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace ovlet {
namespace {

Log::Sink currentSink;

void Write(Log::Level level, std::string_view message) {
  if (currentSink) return currentSink(level, message);
  // Error and Fault come out alike here; only a sink, which receives the level, can tell them
  // apart.
  const bool isInfo = level == Log::Level::Info;
  const std::string line = fmt::format("{}{}\n", isInfo ? "" : "error: ", message);
  std::fputs(line.c_str(), isInfo ? stdout : stderr);
}

}  // namespace

void Log::Info(std::string_view message) { Write(Level::Info, message); }
void Log::Error(std::string_view message) { Write(Level::Error, message); }
void Log::Fault(std::string_view message) { Write(Level::Fault, message); }
void Log::SetSink(Sink sink) { currentSink = std::move(sink); }

}  // namespace ovlet

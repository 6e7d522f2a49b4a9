/*
 * Runs each scene from Scenes() once as a Google Benchmark case and prints its figure beside its
 * target. The scene takes its own measurement, so the library supplies only the selection, the
 * loop and the reporting. Measure packs the result into the run's label, and PlainReporter prints
 * that label.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <string_view>

#include "bench/Scenes.h"
#include "engine/Log.h"

namespace ovlet::bench {
namespace {

/// Prints each scene's figure beside its target, and leaves out how long it took to get.
class PlainReporter final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    PrintBasicContext(&GetOutputStream(), context);
    fmt::print("\n{:<18}{:>13}{:>13}\n", "scene", "measured", "at most");
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Summary rows over repeated runs are skipped, leaving only real runs.
      if (run.run_type == Run::RT_Iteration) fmt::print("{:<18}{}\n", run.run_name.function_name, run.report_label);
    }
    std::fflush(stdout);
  }
};

void Measure(benchmark::State& state, const Scene& scene) {
  for ([[maybe_unused]] const auto once : state) {
    const auto [value, remark] = scene.measure();
    state.counters[scene.unit] = value;
    // Lower is better, and hitting the target exactly is still ok. A miss appears only in this
    // text, since Main returns 0 either way.
    state.SetLabel(fmt::format("{0:9.2f} {1:<3}{2:9} {1:<3}  {3:<6}  {4}", value, scene.unit, scene.target,
                               value <= scene.target ? "ok" : "MISSED", remark));
  }
}

void PrintUsage() {
  fmt::print("Measures the game against its targets. On a busy machine, add --cpu-clock.\n");
  benchmark::PrintDefaultHelp();
}

int Main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv, PrintUsage);
  // Initialize has already removed the library's own flags, so one argument at most should be
  // left. The clock must be chosen before any scene runs.
  useCpuClock = argc == 2 && argv[1] == std::string_view("--cpu-clock");
  if (!useCpuClock && benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  Log::SetSink([](Log::Level level, std::string_view message) {
    if (level == Log::Level::Fault) fmt::print(stderr, "{}\n", message);
  });
  for (const Scene& scene : Scenes()) benchmark::RegisterBenchmark(scene.name.c_str(), Measure, scene)->Iterations(1);
  PlainReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}

}  // namespace
}  // namespace ovlet::bench

int main(int argc, char** argv) {
  try {
    return ovlet::bench::Main(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "ovlet-bench: {}\n", error.what());
    return 1;
  }
}

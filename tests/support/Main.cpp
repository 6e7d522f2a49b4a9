#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// Runs `work` in a process of its own, and tells whether that ended well.
template <class Work>
bool Apart(Work work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) std::exit(work());
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

/// The game keeps state for the life of its process, so tests must not share one. CTest starts this
/// program once for each; started by hand without a filter, it does the same for itself.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(filter) != "*") return RUN_ALL_TESTS();

  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  std::vector<std::string> failed;
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
      GTEST_FLAG_SET(filter, name);
      if (!Apart([] { return RUN_ALL_TESTS(); })) failed.push_back(name);
    }
  }
  for (const std::string& name : failed) fmt::print("FAILED {}\n", name);
  fmt::print("{} passed, {} failed\n", all.total_test_count() - static_cast<int>(failed.size()), failed.size());
  return failed.empty() ? 0 : 1;
}

// The demo's start-up as a user meets it: from exec to its first complete frame (everything shown
// and painted, the first idle of a headless run), and to its exit. The program is started afresh
// for every iteration; it writes a byte to the pipe named by KAVRO_FIRST_FRAME_FD when the frame
// is complete.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DemoFirstFrame(benchmark::State& state) {
  double toFrame = 0;
  double toExit = 0;
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("pipe failed");
      return;
    }
    const std::string fdSetting = "KAVRO_FIRST_FRAME_FD=" + std::to_string(fds[1]);
    std::string path = KAVRO_DEMO_PATH;
    std::string headless = "--headless";
    char* argv[] = {path.data(), headless.data(), nullptr};
    // The caller's environment, with the descriptor's setting added.
    std::string setting = fdSetting;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
      if (std::string_view(*e).substr(0, 21) != "KAVRO_FIRST_FRAME_FD=") envp.push_back(*e);
    }
    envp.push_back(setting.data());
    envp.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("the demo could not be started");
      return;
    }
    close(fds[1]);
    char byte = 0;
    const bool signalled = read(fds[0], &byte, 1) == 1;
    toFrame += Since(start);
    int status = 0;
    waitpid(pid, &status, 0);
    toExit += Since(start);
    close(fds[0]);
    if (!signalled || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the demo did not show a frame or did not exit with status 0");
      return;
    }
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = toFrame / iterations * 1e3;
  state.counters["exit_ms"] = toExit / iterations * 1e3;
}

}  // namespace

BENCHMARK(BM_DemoFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

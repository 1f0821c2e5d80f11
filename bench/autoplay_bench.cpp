// Wall-clock time of one whole casual game played by the console's bot (skerry-console --autoplay), from the
// new world to the launch: every visit's frames and every offline advance of the real game.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {
// The console is built next to the benchmarks: build/bench/skerry_bench and build/app/skerry-console.
std::filesystem::path ConsolePath() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "app" / "skerry-console";
}

void AutoplayCasualGame(benchmark::State& state) {
    const auto console = ConsolePath();
    if (!std::filesystem::exists(console)) {
        state.SkipWithError("skerry-console is not built");
        return;
    }
    const std::string command = "'" + console.string() + "' --autoplay --seed 1 --schedule casual 2>/dev/null";
    std::string lastLine;
    for (auto _ : state) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("cannot start skerry-console");
            return;
        }
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) lastLine = line;
        const int status = ::pclose(pipe);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("the game was not won: " + lastLine).c_str());
            return;
        }
    }
    state.SetLabel(lastLine.substr(0, lastLine.find('\n')));
}
BENCHMARK(AutoplayCasualGame)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
} // namespace

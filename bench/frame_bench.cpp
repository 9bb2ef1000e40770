// Frame cost: one frame of the busiest table scene (the settled showdown) on
// the SDL kit with the game's art, against an empty frame, on the dummy driver.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "bench/support.h"
#include "game/battle_game.h"
#include "game/codes.h"
#include "kit/kit.h"
#include "kit/sdl/frame.h"
#include "kit/sdl/probe.h"

namespace {

BattleGame* game = nullptr;

// Both hands dealt and face up, ten cards on the used row, the deal settled.
void SetUpShowdown(BattleGame& showdown) {
    CardTable& table = showdown.table;
    table.Shuffle();
    table.Deal();
    for (int i = 0; i < 10; ++i) table.used[i] = table.deck[(HandSize * 2 + i) % CardCount];
    table.usedCount = 10;
    table.stakeChoice = 7;
    table.playerStake = 7;
    showdown.SetScene(SceneShowdown);
    showdown.settled = 0;
    RunFrame(showdown);  // evaluates and settles: settled is 1 from now on
}

// The least a presented frame costs: the kit clears and presents, rendering.
void EmptyFrame(benchmark::State& state) {
    for (auto _ : state) {
        kit::sdl::ScreenChanged();
        kit::Clear();
        kit::Present();
    }
}

// Arg 1: every frame is rendered, as after a key or when the window is
// exposed; arg 0: the kit skips the frames that repeat the one on screen.
void ShowdownFrame(benchmark::State& state) {
    for (auto _ : state) {
        if (state.range(0) == 1) kit::sdl::ScreenChanged();
        RunFrame(*game);
    }
}

BENCHMARK(EmptyFrame);
BENCHMARK(ShowdownFrame)->ArgName("rendered")->Arg(1)->Arg(0);

// Shows Google Benchmark's own report on standard error and keeps each
// benchmark's CPU time per frame for the table.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpuNs;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            cpuNs[run.benchmark_name()] =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!bench::HasArt()) {
        std::fprintf(stderr, "frame_bench: the build has drawn no art yet\n");
        return 1;
    }
    std::string folder = bench::MakeGameFolder();
    if (folder.empty() || chdir(folder.c_str()) != 0) return 1;

    kit::sdl::PaceFrames(false);  // CPU time is what counts, not the refresh
    game = new BattleGame;
    if (!StartRun(*game, 1)) return 1;
    SetUpShowdown(*game);

    Collector collector;
    collector.SetOutputStream(&std::cerr);
    collector.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&collector);

    double empty = collector.cpuNs["EmptyFrame"] / 1000;
    bench::PrintRow("frame CPU, showdown rendered", collector.cpuNs["ShowdownFrame/rendered:1"] / 1000,
                    empty, "us", 3.0);
    bench::PrintRow("frame CPU, showdown repeated", collector.cpuNs["ShowdownFrame/rendered:0"] / 1000,
                    empty, "us", 3.0);

    delete game;
    kit::Shutdown();
    bench::RemoveFolder(folder);
    return 0;
}

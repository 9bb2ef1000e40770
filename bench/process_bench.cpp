// The whole program under an X server (run it inside Xvfb), each figure
// against the bare window in the same run: start-up to the first frame, the
// CPU share while the exchange scene sits idle, and the peak resident memory
// over a whole match played by key presses.
//
//   process_bench <seventeen> <bare_window> <first_present.so>
//
// The first frame is seen by first_present.so, preloaded into both programs.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr int kStartRuns = 5;
constexpr auto kIdleSpan = 10s;
constexpr auto kFirstFrameTimeout = 30s;

struct Program {
    std::string path;
    std::string windowName;
};

struct Run {
    pid_t pid = -1;
    std::string folder;
    long long startNs = 0;  // CLOCK_MONOTONIC just before the process began
};

long long NowNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

std::string shim;

// Starts the program in a fresh folder with the game's art, its output kept there.
Run Launch(const Program& program, bool exitAtFirstFrame) {
    Run run;
    run.folder = bench::MakeGameFolder();
    run.startNs = NowNs();
    run.pid = fork();
    if (run.pid == 0) {
        if (chdir(run.folder.c_str()) != 0) _exit(127);
        std::freopen("output.txt", "w", stdout);
        std::freopen("output.txt", "a", stderr);
        setenv("LD_PRELOAD", shim.c_str(), 1);
        setenv("BENCH_FIRST_PRESENT", (run.folder + "/first_present").c_str(), 1);
        if (exitAtFirstFrame) setenv("BENCH_EXIT_AT_FIRST_PRESENT", "1", 1);
        execl(program.path.c_str(), program.path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return run;
}

// When the first frame was shown, in CLOCK_MONOTONIC nanoseconds; -1 if the
// program ended or took too long before it showed one.
long long FirstFrameNs(const Run& run) {
    auto deadline = std::chrono::steady_clock::now() + kFirstFrameTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream file(run.folder + "/first_present");
        long long ns = 0;
        if (file >> ns) return ns;
        if (waitpid(run.pid, nullptr, WNOHANG) != 0 && !std::ifstream(run.folder + "/first_present")) {
            return -1;
        }
        std::this_thread::sleep_for(2ms);
    }
    return -1;
}

// Ends the run (SDL takes SIGTERM for a quit) and gives its peak resident set in KiB.
long Finish(Run& run) {
    kill(run.pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(run.pid, &status, 0, &usage);
    bench::RemoveFolder(run.folder);
    return usage.ru_maxrss;
}

// User and system CPU time of the whole process, from /proc/<pid>/stat.
double CpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long ticks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stoll(field);
    }
    return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

void Xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) == 0) {
        waitpid(pid, nullptr, 0);
    }
}

// No window manager runs: the window is given the keyboard focus directly.
void Focus(const Program& program) {
    Xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + program.windowName + "$",
             "windowfocus", "--sync"});
}

// Held for a few frames, well inside the game's waits; then time to act on it.
void Press(const char* key, std::chrono::milliseconds settle = 400ms) {
    Xdotool({"keydown", key, "sleep", "0.07", "keyup", key});
    std::this_thread::sleep_for(settle);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double StartSeconds(const Program& program) {
    Run run = Launch(program, true);
    long long shown = FirstFrameNs(run);
    Finish(run);
    return shown < 0 ? 0 : (shown - run.startNs) / 1e9;
}

// The share of one core the run takes over kIdleSpan, from now on.
double IdleShare(const Run& run) {
    double cpuBefore = CpuSeconds(run.pid);
    auto wallBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kIdleSpan);
    double cpu = CpuSeconds(run.pid) - cpuBefore;
    return cpu / std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
}

// Title, menu, then the exchange scene of the first deal, where it waits.
void GoToExchange(const Program& program) {
    Focus(program);
    Press("z", 600ms);
    Press("Return", 1000ms);
}

// A whole match from the exchange of the first deal: in each deal a card
// chosen and exchanged, the stake raised and confirmed, the showdown left;
// then the result screen left for the menu.
void PlayMatch() {
    for (int deal = 0; deal < 4; ++deal) {
        for (const char* key : {"Right", "z", "Return", "Up", "Return", "Return"}) Press(key);
    }
    Press("Return");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "usage (under an X server): process_bench <seventeen> <bare_window> <first_present.so>\n");
        return 2;
    }
    const Program game{argv[1], "Seventeen"};
    const Program bare{argv[2], "Bare window"};
    shim = argv[3];

    std::vector<double> gameStarts, bareStarts;
    for (int i = 0; i < kStartRuns; ++i) {
        bareStarts.push_back(StartSeconds(bare));
        gameStarts.push_back(StartSeconds(game));
    }
    bench::PrintRow("start-up to first frame", Median(gameStarts) * 1000, Median(bareStarts) * 1000,
                    "ms", 1.5);

    Run bareRun = Launch(bare, false);
    FirstFrameNs(bareRun);
    Focus(bare);
    std::this_thread::sleep_for(1s);
    double bareShare = IdleShare(bareRun);
    PlayMatch();
    long bareKiB = Finish(bareRun);

    Run gameRun = Launch(game, false);
    FirstFrameNs(gameRun);
    GoToExchange(game);
    double gameShare = IdleShare(gameRun);
    PlayMatch();
    long gameKiB = Finish(gameRun);

    bench::PrintRow("idle CPU share, exchange", gameShare * 100, bareShare * 100, "% core", 0.25);
    bench::PrintRow("peak resident memory, match", gameKiB / 1024.0, bareKiB / 1024.0, "MiB", 1.3);
    return 0;
}

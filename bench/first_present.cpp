// Preloaded (LD_PRELOAD) into a program under measurement: notes the moment
// its first frame is shown, when SDL_RenderPresent first returns, in the file
// named by BENCH_FIRST_PRESENT (CLOCK_MONOTONIC nanoseconds), and ends the
// program there when BENCH_EXIT_AT_FIRST_PRESENT is set. The program itself
// is not changed.
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void NoteFirstPresent() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = std::getenv("BENCH_FIRST_PRESENT");
    if (path == nullptr) return;
    // Written aside and renamed, so a reader never sees half a number.
    std::string partial = std::string(path) + ".partial";
    if (std::FILE* file = std::fopen(partial.c_str(), "w")) {
        std::fprintf(file, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fclose(file);
        std::rename(partial.c_str(), path);
    }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static Present real = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool shown = false;
    real(renderer);
    if (shown) return;
    shown = true;
    NoteFirstPresent();
    if (std::getenv("BENCH_EXIT_AT_FIRST_PRESENT") != nullptr) _exit(0);
}

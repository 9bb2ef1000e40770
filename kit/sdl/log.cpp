// The log file and the message box: what the kit tells the player and the developer.
#include "kit/sdl/log.h"

#include <SDL.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kit/kit.h"
#include "kit/sdl/session.h"

namespace kit::sdl {
namespace {

std::FILE* logFile = nullptr;
std::chrono::steady_clock::time_point logOpened;  // SDL's own clock restarts at each SDL_Init

void WriteLine(std::FILE* file, const char* format, va_list args) {
    auto elapsed = std::chrono::steady_clock::now() - logOpened;
    std::fprintf(file, "[%8lld ms] ",
                 static_cast<long long>(
                     std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    std::vfprintf(file, format, args);
    std::fputc('\n', file);
    std::fflush(file);
}

// Drivers that have no screen to put a box on.
bool CanShowBoxes() {
    if (TheWindow() == nullptr) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

void OpenLog() {
    CloseLog();
    logFile = std::fopen("Log.txt", "w");
    logOpened = std::chrono::steady_clock::now();
}

void CloseLog() {
    if (logFile != nullptr) std::fclose(logFile);
    logFile = nullptr;
}

void Log(const char* format, ...) {
    if (logFile == nullptr) return;
    va_list args;
    va_start(args, format);
    WriteLine(logFile, format, args);
    va_end(args);
}

void Complain(const char* format, ...) {
    va_list args;
    va_start(args, format);
    if (logFile != nullptr) {
        va_list copy;
        va_copy(copy, args);
        WriteLine(logFile, format, copy);
        va_end(copy);
    }
    std::fputs("Seventeen: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
}

}  // namespace kit::sdl

namespace kit {

int ShowMessageBox(const char* text, const char* caption) {
    if (text == nullptr) text = "";
    if (caption == nullptr) caption = "";
    if (sdl::CanShowBoxes() && SDL_ShowSimpleMessageBox(0, caption, text, nullptr) == 0) {
        sdl::Log("message shown: %s: %s", caption, text);
        return 0;
    }
    sdl::Complain("%s: %s", caption, text);
    return 0;
}

}  // namespace kit

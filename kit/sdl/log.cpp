// The log file and the message box: what the kit tells the player and the developer.
#include "kit/sdl/log.h"

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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

// Whether the locale named by the environment can be set whole and reads
// UTF-8; "" asks the environment, as SDL's X11 box does.
bool LocaleReadsUtf8(const char* name) {
    locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return false;
    const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
    freelocale(locale);
    return utf8;
}

// SDL's X11 box sets the locale from the environment while it is up and draws
// its text in that locale's character set: with no UTF-8 locale there (no
// LANG at all, C, POSIX) the box shows no text but its button. For as long as
// it lives, this names C.UTF-8, built into every recent C library, where the
// environment's own locale cannot read UTF-8; the environment is as it was
// afterwards, and the process's own locale is never changed.
class Utf8BoxLocale {
public:
    static constexpr const char* kName = "C.UTF-8";

    Utf8BoxLocale() {
        if (LocaleReadsUtf8("") || !LocaleReadsUtf8(kName)) return;
        if (const char* before = getenv("LC_ALL")) before_ = before;
        changed_ = setenv("LC_ALL", kName, 1) == 0;
    }
    ~Utf8BoxLocale() {
        if (!changed_) return;
        if (before_) {
            setenv("LC_ALL", before_->c_str(), 1);
        } else {
            unsetenv("LC_ALL");
        }
    }
    Utf8BoxLocale(const Utf8BoxLocale&) = delete;
    Utf8BoxLocale& operator=(const Utf8BoxLocale&) = delete;

private:
    bool changed_ = false;
    std::optional<std::string> before_;  // LC_ALL as it was, where it was set
};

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
    if (sdl::CanShowBoxes()) {
        const sdl::Utf8BoxLocale readable;
        if (SDL_ShowSimpleMessageBox(0, caption, text, nullptr) == 0) {
            sdl::Log("message shown: %s: %s", caption, text);
            return 0;
        }
    }
    sdl::Complain("%s: %s", caption, text);
    return 0;
}

}  // namespace kit

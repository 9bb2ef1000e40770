// Small helpers shared by the SDL kit's files: handle numbers and file paths.
#pragma once

#include <string>

namespace kit::sdl {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The game keeps 100 as its "no sound yet" mark, so no table ever issues it.
constexpr int kSkippedHandle = 100;

// The handle of entry `slot` of an image or sound table: 1, 2, ... 99, 101, ...
inline int HandleOfSlot(int slot) {
    return slot + 1 < kSkippedHandle ? slot + 1 : slot + 2;
}

// The entry of a handle in a table holding `count` entries, or -1.
inline int SlotOfHandle(int handle, int count) {
    if (handle <= 0 || handle == kSkippedHandle) return -1;
    int slot = handle < kSkippedHandle ? handle - 1 : handle - 2;
    return slot < count ? slot : -1;
}

// The game writes "image\Title.png"; the file system wants "image/Title.png".
inline std::string NativePath(const char* path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

}  // namespace kit::sdl

// Small helpers shared by the SDL kit's files: handle numbers and file paths.
#pragma once

#include <string>

namespace kit::sdl {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The game keeps 100 as its "no looping sound yet" mark, so no table ever issues it.
constexpr int kSkippedHandle = 100;

// How one table numbers its handles: from `first` on, one per entry, stepping
// over kSkippedHandle. Images and sounds are numbered apart, so that a handle
// of one kind is refused by the other kind's calls.
struct HandleRange {
    int first;

    constexpr bool StepsOverSkipped() const { return first <= kSkippedHandle; }

    // The handle of entry `slot`.
    constexpr int HandleOfSlot(int slot) const {
        const int handle = first + slot;
        return StepsOverSkipped() && handle >= kSkippedHandle ? handle + 1 : handle;
    }

    // The entry of a handle in a table holding `count` entries, or -1.
    constexpr int SlotOfHandle(int handle, int count) const {
        if (handle < first || handle == kSkippedHandle) return -1;
        const int slot = handle - first - (StepsOverSkipped() && handle > kSkippedHandle ? 1 : 0);
        return slot < count ? slot : -1;
    }
};

constexpr HandleRange kImageHandles{1};     // 1, 2, ... 99, 101, ...
constexpr HandleRange kSoundHandles{1001};  // 1001, 1002, ...
static_assert(kImageHandles.first > 0 && kSoundHandles.first > kSkippedHandle,
              "handles are never 0, -1 or 100");

// The game writes "image\Title.png"; the file system wants "image/Title.png".
inline std::string NativePath(const char* path) {
    std::string native = path;
    for (char& c : native) {
        if (c == '\\') c = '/';
    }
    return native;
}

}  // namespace kit::sdl

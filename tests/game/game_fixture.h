// Shared set-up for the game's tests: a fresh scripted kit and empty tables.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "game/codes.h"
#include "game/sprites.h"
#include "tests/scripted/script.h"

// Puts the process-wide tables back to how a new process finds them.
inline void ClearSpriteTables() {
    std::memset(sprites, 0, sizeof sprites);
    std::memset(sounds, 0, sizeof sounds);
    scrollX = 0;
    loopSound = 100;
}

// The sprite id whose frame 0 holds this handle, or -1.
inline int SpriteOfHandle(int handle) {
    for (int id = 0; id < SpriteCount; ++id) {
        if (handle != 0 && sprites[id].frame[0] == handle) return id;
    }
    return -1;
}

// The sound index that holds this handle, or -1.
inline int SoundOfHandle(int handle) {
    for (int i = 0; i < SoundCount; ++i) {
        if (handle != 0 && sounds[i] == handle) return i;
    }
    return -1;
}

// What the player sees drawn: sprite and position (stretched draws also
// carry the far corner).
struct Drawn {
    int sprite;
    int x, y, x2, y2;
    bool stretched;
    bool operator==(const Drawn& o) const {
        return sprite == o.sprite && x == o.x && y == o.y && x2 == o.x2 && y2 == o.y2 &&
               stretched == o.stretched;
    }
};

inline Drawn At(int sprite, int x, int y) { return {sprite, x, y, 0, 0, false}; }
inline Drawn Stretched(int sprite, int x1, int y1, int x2, int y2) { return {sprite, x1, y1, x2, y2, true}; }

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    os << (d.stretched ? "stretched " : "") << "sprite " << d.sprite << " at (" << d.x << ", " << d.y << ")";
    if (d.stretched) os << "-(" << d.x2 << ", " << d.y2 << ")";
    return os;
}

// The sprite a recorded draw showed: -1 when the kit refused the draw or its
// handle is in no sprite.
inline int SpriteSeen(const script::Call& draw) {
    const int handle = draw.a[draw.kind == script::Kind::DrawStretched ? 4 : 2];
    return draw.result == 0 ? SpriteOfHandle(handle) : -1;
}

// The sound a recorded play gave: -1 when the kit refused it or its handle is
// in no entry of the sound table.
inline int SoundHeard(const script::Call& play) { return play.result == 0 ? SoundOfHandle(play.a[0]) : -1; }

inline bool IsDraw(const script::Call& c) {
    return c.kind == script::Kind::Draw || c.kind == script::Kind::DrawStretched;
}

inline Drawn Seen(const script::Call& draw) {
    if (draw.kind == script::Kind::Draw) return At(SpriteSeen(draw), draw.a[0], draw.a[1]);
    return Stretched(SpriteSeen(draw), draw.a[0], draw.a[1], draw.a[2], draw.a[3]);
}

// Every draw recorded since call index `from`, as sprites.
inline std::vector<Drawn> DrawsSince(size_t from = 0) {
    std::vector<Drawn> out;
    const auto& calls = script::Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        if (IsDraw(calls[i])) out.push_back(Seen(calls[i]));
    }
    return out;
}

// The draws of one frame (the frame-th present shows them), as sprites.
inline std::vector<Drawn> DrawsInFrame(int frame) {
    std::vector<Drawn> out;
    for (const script::Call& c : script::Calls()) {
        if (IsDraw(c) && c.frame == frame) out.push_back(Seen(c));
    }
    return out;
}

// Sound indexes played since call index `from`.
inline std::vector<int> PlaysSince(size_t from = 0) {
    std::vector<int> out;
    const auto& calls = script::Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == script::Kind::Play) out.push_back(SoundHeard(calls[i]));
    }
    return out;
}

// Milliseconds of every wait since call index `from`.
inline std::vector<int> WaitsSince(size_t from = 0) {
    std::vector<int> out;
    const auto& calls = script::Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == script::Kind::Wait) out.push_back(calls[i].a[0]);
    }
    return out;
}

// Texts of every message box since call index `from`.
inline std::vector<std::string> BoxesSince(size_t from = 0) {
    std::vector<std::string> out;
    const auto& calls = script::Calls();
    for (size_t i = from; i < calls.size(); ++i) {
        if (calls[i].kind == script::Kind::Box) out.push_back(calls[i].text);
    }
    return out;
}

// A fresh kit and empty tables for every test; LoadAll fills the tables with
// distinct handles, as a start-up with every file present does.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        script::Reset();
        ClearSpriteTables();
    }
    static void LoadAll() {
        ASSERT_EQ(LoadImages(), 0);
        ASSERT_EQ(LoadSounds(), 0);
    }
    static size_t Mark() { return script::Calls().size(); }
    // Holds a key for one millisecond from now: the key tests made before the
    // clock moves on see it.
    static void Tap(int key) { script::HoldKey(key, script::NowMs(), script::NowMs() + 1); }
};

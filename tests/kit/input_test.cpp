// The SDL kit's message pump and input: held keys from pumped events, focus,
// an inactive window, waits and the end of the run.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "kit/kit.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

TEST_F(KitTest, PushedKeysHoldExactlyTheirScanCodeFromThePumpUntilReleased) {
    constexpr int kNone = 0;  // a key that presses none of the game's codes
    struct Key {
        SDL_Scancode key;
        int scanCode;
    };
    for (const Key& k : std::vector<Key>{
             {SDL_SCANCODE_ESCAPE, kit::kKeyEscape},
             {SDL_SCANCODE_RETURN, kit::kKeyEnter},
             {SDL_SCANCODE_KP_ENTER, kNone},
             {SDL_SCANCODE_Z, kit::kKeyZ},
             {SDL_SCANCODE_UP, kit::kKeyUp},
             {SDL_SCANCODE_LEFT, kit::kKeyLeft},
             {SDL_SCANCODE_RIGHT, kit::kKeyRight},
             {SDL_SCANCODE_DOWN, kit::kKeyDown},
         }) {
        SCOPED_TRACE(SDL_GetScancodeName(k.key));
        PushKey(k.key, true);
        EXPECT_EQ(kit::KeyDown(k.scanCode), 0) << "seen before any pump";
        ASSERT_EQ(kit::ProcessMessage(), 0);
        for (int code : {kit::kKeyEscape, kit::kKeyEnter, kit::kKeyZ, kit::kKeyUp, kit::kKeyLeft,
                         kit::kKeyRight, kit::kKeyDown}) {
            EXPECT_EQ(kit::KeyDown(code), code == k.scanCode ? 1 : 0) << code;
        }
        EXPECT_EQ(kit::InputState(kit::kInputPad1AndKeyboard) & kit::kInputButton1,
                  k.scanCode == kit::kKeyZ ? kit::kInputButton1 : 0);
        PushKey(k.key, false);
        ASSERT_EQ(kit::ProcessMessage(), 0);
        EXPECT_EQ(kit::KeyDown(k.scanCode), 0);
    }
}

TEST_F(KitTest, KeysAreReleasedWhenTheWindowLosesFocus) {
    for (SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        PushKey(SDL_SCANCODE_Z, true);
        PushKey(SDL_SCANCODE_RETURN, true);
        ASSERT_EQ(kit::ProcessMessage(), 0);
        ASSERT_EQ(kit::KeyDown(kit::kKeyZ), 1);
        PushWindowEvent(away);
        PushWindowEvent(away == SDL_WINDOWEVENT_MINIMIZED ? SDL_WINDOWEVENT_RESTORED
                                                          : SDL_WINDOWEVENT_FOCUS_GAINED);
        ASSERT_EQ(kit::ProcessMessage(), 0);
        EXPECT_EQ(kit::KeyDown(kit::kKeyZ), 0) << away;
        EXPECT_EQ(kit::KeyDown(kit::kKeyEnter), 0) << away;
        EXPECT_EQ(kit::InputState(kit::kInputPad1AndKeyboard), 0) << away;
    }
}

// Far longer than any test may run: a wait this long returns only by ending early.
constexpr int kDayMs = 24 * 60 * 60 * 1000;

// An event pushed from another thread a while after the one before it.
struct LateEvent {
    int afterMs;
    SDL_Event event;
};

// Pushes events from another thread, the first once the kit has had time to block.
class LatePush {
public:
    explicit LatePush(SDL_Event event) : LatePush(std::vector<LateEvent>{{50, event}}) {}
    explicit LatePush(std::vector<LateEvent> events)
        : count_(static_cast<int>(events.size())), thread_([this, events]() mutable {
              for (LateEvent& late : events) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(late.afterMs));
                  ++pushed_;
                  SDL_PushEvent(&late.event);
              }
          }) {}
    ~LatePush() { thread_.join(); }
    // True from just before the last event is pushed.
    bool Pushed() const { return pushed_ == count_; }

private:
    const int count_;
    std::atomic<int> pushed_{0};
    std::thread thread_;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

TEST_F(KitTest, InactiveWindowHoldsThePumpAndWaitsUntilItIsBackOrTheRunEnds) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    struct Case {
        SDL_WindowEventID away;
        SDL_Event back;
        int result;
    };
    for (bool inWait : {false, true}) {
        for (const Case& c : std::vector<Case>{
                 {SDL_WINDOWEVENT_FOCUS_LOST, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), 0},
                 {SDL_WINDOWEVENT_MINIMIZED, WindowEvent(SDL_WINDOWEVENT_RESTORED), 0},
                 {SDL_WINDOWEVENT_HIDDEN, WindowEvent(SDL_WINDOWEVENT_SHOWN), 0},
                 {SDL_WINDOWEVENT_FOCUS_LOST, WindowEvent(SDL_WINDOWEVENT_CLOSE), -1},
                 {SDL_WINDOWEVENT_MINIMIZED, quit, -1},
             }) {
            SCOPED_TRACE(inWait ? "wait" : "pump");
            PushWindowEvent(c.away);
            LatePush late(c.back);
            // A short wait that counted on while away would be over long before the
            // window is back; a day-long one can end only with the run.
            const int result = inWait ? kit::Wait(c.result == 0 ? 1 : kDayMs) : kit::ProcessMessage();
            EXPECT_EQ(result, c.result) << c.away;
            EXPECT_TRUE(late.Pushed()) << c.away << ": returned while the window was away";
            if (c.result == -1) {
                // The run has ended; the next case needs a new one.
                kit::Shutdown();
                ASSERT_EQ(kit::Start(), 0);
            }
        }
    }
}

TEST_F(KitTest, FocusLostDuringAWaitHoldsItUntilTheFocusIsBack) {
    PushKey(SDL_SCANCODE_Z, true);
    ASSERT_EQ(kit::ProcessMessage(), 0);
    // Lost early in the wait, back after the wait would have ended; the wait is
    // long so that even a slow thread loses the focus within it.
    LatePush late({{20, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
                   {1200, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}});
    EXPECT_EQ(kit::Wait(1000), 0);
    const bool backAtReturn = late.Pushed();
    // A lost focus lets Z go; Z still held means the thread came too late to
    // lose the focus within the wait, and the run tells nothing.
    if (kit::KeyDown(kit::kKeyZ) == 0) {
        EXPECT_TRUE(backAtReturn) << "the wait returned while the window was away";
    }
}

TEST_F(KitTest, TheTimeAwayDoesNotCountTowardAWait) {
    // Away from before the wait begins until long after it would have ended:
    // only the time active counts, so once the focus is back the wait still
    // has nearly all of its length to go. Before it saw the focus go it had
    // counted one pump, so half its length is a bound no slow machine breaks.
    constexpr int kWaitMs = 400;
    constexpr int kAwayMs = 2 * kWaitMs;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    std::atomic<Uint64> backAt{0};
    std::thread comeBack([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kAwayMs));
        backAt = SDL_GetTicks64();
        SDL_Event back = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        SDL_PushEvent(&back);
    });
    EXPECT_EQ(kit::Wait(kWaitMs), 0);
    const Uint64 returnedAt = SDL_GetTicks64();
    comeBack.join();
    EXPECT_GE(returnedAt, backAt.load() + kWaitMs / 2)
        << "the wait returned while the window was away, or counted the time away";
}

TEST_F(KitTest, QuitOrCloseEndsTheRunForGood) {
    for (bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "window closed" : "quit");
        ASSERT_EQ(kit::Start(), 0) << "starting again after the last case's shutdown";
        ASSERT_EQ(kit::ProcessMessage(), 0);
        if (byClose) {
            PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        } else {
            PushQuit();
        }
        EXPECT_EQ(kit::ProcessMessage(), -1);
        EXPECT_EQ(kit::ProcessMessage(), -1) << "the end is not forgotten";
        EXPECT_EQ(kit::Wait(0), -1);
        kit::Shutdown();
    }
}

TEST_F(KitTest, WaitEndsEarlyOnQuitAndThePumpThenReportsTheEnd) {
    EXPECT_EQ(kit::Wait(20), 0);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    LatePush late(quit);
    EXPECT_EQ(kit::Wait(kDayMs), -1);
    EXPECT_TRUE(late.Pushed());
    EXPECT_EQ(kit::ProcessMessage(), -1);
}

TEST_F(KitTest, WaitServesKeysWhileItSleeps) {
    SDL_Event z{};
    z.type = SDL_KEYDOWN;
    z.key.state = SDL_PRESSED;
    z.key.keysym.scancode = SDL_SCANCODE_Z;
    {
        LatePush late(z);
        while (!late.Pushed()) EXPECT_EQ(kit::Wait(10), 0);
    }
    EXPECT_EQ(kit::Wait(10), 0);  // the key is surely queued by now
    EXPECT_EQ(kit::KeyDown(kit::kKeyZ), 1);
}

}  // namespace
}  // namespace kittest

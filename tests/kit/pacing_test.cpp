// The SDL kit's pacing: without vertical sync (as on the dummy driver) Present
// keeps frames a display refresh apart, unless pacing has been turned off.
#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// The dummy display reports no refresh rate, so the kit paces at 60 Hz; a
// frame lasts 16.7 ms, of which a sleep may round off a fraction.
constexpr int kFrameMs = 16;

class PacingTest : public KitTest {
protected:
    void TearDown() override {
        kit::sdl::PaceFrames(true);
        KitTest::TearDown();
    }

    // Milliseconds from before a first present to the end of `frames` more.
    // The first may start a new cadence, and each one after it waits a refresh
    // from there: the clock is read before it, so that the time the first
    // present takes after setting the cadence is counted too.
    int MsFor(int frames) {
        int start = kit::Milliseconds();
        PresentEmptyFrame();
        for (int i = 0; i < frames; ++i) PresentEmptyFrame();
        return kit::Milliseconds() - start;
    }
};

// Only a lower bound: a busy machine makes frames later, never earlier.
TEST_F(PacingTest, PacedFramesLastARefreshAlsoAfterPacingWasOff) {
    EXPECT_GE(MsFor(10), 10 * kFrameMs);
    kit::sdl::PaceFrames(false);
    MsFor(10);
    kit::sdl::PaceFrames(true);
    EXPECT_GE(MsFor(10), 10 * kFrameMs);
}

}  // namespace
}  // namespace kittest

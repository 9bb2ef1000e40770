// The SDL kit's frames: a frame that repeats the one on screen is not
// rendered again, any change or a disturbed window renders it.
#include <functional>
#include <vector>

#include "kit/kit.h"
#include "kit/sdl/probe.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

using kit::sdl::FramePixel;
using kit::sdl::FramesRendered;

// Every case draws through Rendered, which clears the frame first, so a frame holds only the draws
// its callback makes.
class FrameTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WritePng("red.png", 4, 4, Filled(4, 4, kRed), false);
        WritePng("green.png", 4, 4, Filled(4, 4, kGreen), false);
        // A handle above zero means the picture loaded; both cases after this rely on the two 4x4
        // pictures.
        red_ = kit::LoadImage("red.png", 0);
        green_ = kit::LoadImage("green.png", 0);
        ASSERT_GT(red_, 0);
        ASSERT_GT(green_, 0);
    }

    // The scene all cases start from: red at (10, 10), green stretched below.
    void DrawScene() {
        kit::DrawImage(10, 10, red_, 1);
        kit::DrawImageStretched(10, 50, 30, 60, green_, 1);
    }

    // Presents a frame and says whether it was rendered.
    template <typename Draws>
    bool Rendered(Draws draws) {
        // Rendered is true only when the render count rises by exactly one, so a skipped frame
        // leaves the counter unchanged.
        long before = FramesRendered();
        kit::Clear();
        draws();
        kit::Present();
        return FramesRendered() == before + 1;
    }

    int red_ = 0;
    int green_ = 0;
};

TEST_F(FrameTest, FirstFrameIsRenderedAndAnIdenticalOneIsNot) {
    // Nothing is on screen yet, so even an empty frame renders once; the same empty frame then
    // does not.
    EXPECT_TRUE(Rendered([] {}));
    EXPECT_FALSE(Rendered([] {}));
    EXPECT_TRUE(Rendered([this] { DrawScene(); }));
    EXPECT_FALSE(Rendered([this] { DrawScene(); }));
    EXPECT_FALSE(Rendered([this] { DrawScene(); }));
    // The two skipped frames left the earlier rendered picture on screen, so red still shows at
    // (10, 10).
    EXPECT_EQ(FramePixel(10, 10), kRed);
}

TEST_F(FrameTest, AnyChangedDrawRendersTheFrame) {
    struct Change {
        const char* name;
        std::function<void()> draws;
        int x, y;
        std::uint32_t colour;  // what (x, y) shows once it is rendered
    };
    // Each probe pixel shows only after a render. For "moved", red at x 12 covers 12 to 15, while
    // at x 10 it covered 10 to 13, so (15, 10) turns red only when the frame is rendered. For
    // "stretched further", green spans x 10 to 40 rather than 10 to 30, so (35, 55) becomes green.
    std::vector<Change> changes{
        {"moved", [this] { kit::DrawImage(12, 10, red_, 1); kit::DrawImageStretched(10, 50, 30, 60, green_, 1); }, 12 + 3, 10, kRed},
        {"added", [this] { DrawScene(); kit::DrawImage(100, 100, red_, 1); }, 100, 100, kRed},
        {"other image", [this] { kit::DrawImage(10, 10, green_, 1); kit::DrawImageStretched(10, 50, 30, 60, green_, 1); }, 10, 10, kGreen},
        {"stretched further", [this] { kit::DrawImage(10, 10, red_, 1); kit::DrawImageStretched(10, 50, 40, 60, green_, 1); }, 35, 55, kGreen},
        {"one left out", [this] { kit::DrawImage(10, 10, red_, 1); }, 10, 50, kBlack},
        {"order swapped", [this] { kit::DrawImageStretched(10, 50, 30, 60, green_, 1); kit::DrawImage(10, 10, red_, 1); }, 10, 10, kRed},
        {"opaque instead", [this] { kit::DrawImage(10, 10, red_, 0); kit::DrawImageStretched(10, 50, 30, 60, green_, 1); }, 10, 10, kRed},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Puts the scene back on screen after the previous change; its result is ignored because
        // whether it renders depends on the case before it.
        Rendered([this] { DrawScene(); });
        EXPECT_FALSE(Rendered([this] { DrawScene(); }));
        EXPECT_TRUE(Rendered(change.draws));
        EXPECT_EQ(FramePixel(change.x, change.y), change.colour);
        EXPECT_FALSE(Rendered(change.draws)) << "the changed frame, repeated";
    }
}

TEST_F(FrameTest, ADisturbedWindowIsRenderedAgain) {
    for (SDL_WindowEventID event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED,
                                    SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESIZED,
                                    SDL_WINDOWEVENT_SIZE_CHANGED}) {
        Rendered([this] { DrawScene(); });
        ASSERT_FALSE(Rendered([this] { DrawScene(); })) << event;
        PushWindowEvent(event);
        // The window event must be taken up by ProcessMessage before the next frame for the redraw
        // to happen.
        ASSERT_EQ(kit::ProcessMessage(), 0);
        EXPECT_TRUE(Rendered([this] { DrawScene(); })) << event;
        EXPECT_FALSE(Rendered([this] { DrawScene(); })) << event;
    }
}

TEST_F(FrameTest, AFrameWithMoreDrawsThanTheListHoldsIsAlwaysRendered) {
    auto crowd = [this] {
        // The crowd draws 2000 reds at x = i % 600 in rows 10 pixels apart; the checks below trace
        // i 0 to (0, 0) and i 1799 to (599, 20), and the green is drawn last.
        for (int i = 0; i < 2000; ++i) kit::DrawImage(i % 600, (i / 600) * 10, red_, 1);
        kit::DrawImage(200, 300, green_, 1);
    };
    for (int frame = 0; frame < 3; ++frame) {
        // Each of the three identical crowded frames is expected to render.
        EXPECT_TRUE(Rendered(crowd)) << frame;
        EXPECT_EQ(FramePixel(0, 0), kRed);
        EXPECT_EQ(FramePixel(599, 20), kRed);
        EXPECT_EQ(FramePixel(200, 300), kGreen);
    }
    EXPECT_TRUE(Rendered([this] { DrawScene(); }));
    EXPECT_EQ(FramePixel(0, 0), kBlack) << "the crowded frame is gone";
    EXPECT_FALSE(Rendered([this] { DrawScene(); }));
}

}  // namespace
}  // namespace kittest

// The SDL kit's first pad: its first button as the input state's button 1, on
// a game controller and on a plain joystick, plugged in and pulled out while
// the kit runs; the keyboard's Z in its place.
#include <SDL.h>

#include <initializer_list>

#include "kit/kit.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// Button 1 of the pad-and-keyboard input as the next pump leaves it.
int Button1AfterPump() {
    EXPECT_EQ(kit::ProcessMessage(), 0);
    return kit::InputState(kit::kInputPad1AndKeyboard) & kit::kInputButton1;
}

TEST_F(KitTest, PadsFirstButtonIsButton1WhilePluggedInAndZStandsInWithoutAPad) {
    for (SDL_JoystickType type : {SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_JOYSTICK_TYPE_UNKNOWN}) {
        SCOPED_TRACE(type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "game controller" : "plain joystick");
        PushKey(SDL_SCANCODE_Z, true);
        EXPECT_EQ(Button1AfterPump(), kit::kInputButton1) << "Z with no pad";
        PushKey(SDL_SCANCODE_Z, false);
        EXPECT_EQ(Button1AfterPump(), 0);
        {
            VirtualPad pad(type);
            EXPECT_EQ(Button1AfterPump(), 0) << "plugged in, nothing held";
            pad.Press(1, true);
            EXPECT_EQ(Button1AfterPump(), 0) << "the second button";
            pad.Press(1, false);
            pad.Press(0, true);
            EXPECT_EQ(Button1AfterPump(), kit::kInputButton1) << "the first button held";
            pad.Press(0, false);
            EXPECT_EQ(Button1AfterPump(), 0) << "released";
            pad.Press(0, true);
            ASSERT_EQ(Button1AfterPump(), kit::kInputButton1);
            pad.PullOut();
            EXPECT_EQ(Button1AfterPump(), 0) << "pulled out while held";
            PushKey(SDL_SCANCODE_Z, true);
            EXPECT_EQ(Button1AfterPump(), kit::kInputButton1) << "Z once the pad is gone";
            PushKey(SDL_SCANCODE_Z, false);
        }
        VirtualPad next(type);
        next.Press(0, true);
        EXPECT_EQ(Button1AfterPump(), kit::kInputButton1) << "a pad plugged in after one was pulled out";
    }
}

}  // namespace
}  // namespace kittest

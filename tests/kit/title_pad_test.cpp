// The game on the SDL kit with a pad: its first button leads from the title
// screen to the menu, on a game controller and on a plain joystick alike.
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/battle_game.h"
#include "game/codes.h"
#include "tests/kit/kit_fixture.h"

namespace kittest {
namespace {

// The title's choice needs no art, so none is loaded.
TEST_F(KitTest, ThePadsFirstButtonLeadsFromTheTitleToTheMenu) {
    for (SDL_JoystickType type : {SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_JOYSTICK_TYPE_UNKNOWN}) {
        SCOPED_TRACE(type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? "game controller" : "plain joystick");
        BattleGame game;
        game.SetScene(SceneTitle);
        game.Init();
        VirtualPad pad(type);
        ASSERT_TRUE(RunFrame(game));
        EXPECT_EQ(game.scene, SceneTitle) << "nothing held";
        pad.Press(0, true);
        ASSERT_TRUE(RunFrame(game));
        EXPECT_EQ(game.scene, SceneMenu);
    }
}

}  // namespace
}  // namespace kittest

// The program's entry: one game, run in a window, then gone.
#include "game/battle_game.h"

int main() {
    BattleGame* game = new BattleGame;
    game->Run(1);
    delete game;
    return 0;
}

// The game object: the card table and the scene state, and the frame loop.
#pragma once

#include <cstdint>

#include "game/card_table.h"

class BattleGame {
public:
    CardTable table;
    int32_t scene;
    int32_t settled;
    int32_t dealCount;
    int32_t turn;

    virtual ~BattleGame();

    // Opens the window, loads the art, runs frames until Escape or close.
    void Run(int windowed);
    void SetScene(int code);
    void LoadResources();
    void Init();

    // One frame of each scene.
    void UpdateTitle();
    void UpdateMenu();
    void UpdateDeal();
    void UpdateExchange();
    void UpdateStake();
    void UpdateShowdown();
    void UpdateResult();
};

// The two halves of BattleGame::Run, for the program and for every harness
// that drives the game frame by frame.

// The window mode, the kit's start, the back buffer, the title scene, the art
// and the first match. False when the kit did not start: nothing else was done.
bool StartRun(BattleGame& game, int windowed);

// One frame of the loop: false, with nothing drawn, once the kit reports the
// end or Escape is held; else the frame is cleared, the scene's handler run
// and the picture presented.
bool RunFrame(BattleGame& game);

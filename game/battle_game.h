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

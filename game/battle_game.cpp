// The game object's life: start-up, loading, the frame loop and shut-down.
#include "game/battle_game.h"

#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

BattleGame::~BattleGame() = default;

void BattleGame::Run(int windowed) {
    kit::ChangeWindowMode(windowed);
    if (kit::Start() == -1) return;  // the kit has undone its own work
    kit::SetDrawTarget(kit::kBackScreen);
    SetScene(SceneTitle);
    LoadResources();
    Init();

    // A frame that has begun is always finished and presented.
    while (kit::ProcessMessage() == 0 && kit::KeyDown(kit::kKeyEscape) == 0) {
        kit::Clear();
        switch (scene) {
            case SceneTitle: UpdateTitle(); break;
            case SceneMenu: UpdateMenu(); break;
            case SceneDeal: UpdateDeal(); break;
            case SceneExchange: UpdateExchange(); break;
            case SceneStake: UpdateStake(); break;
            case SceneShowdown: UpdateShowdown(); break;
            case SceneResult: UpdateResult(); break;
            default: break;  // no handler: a blank frame
        }
        kit::Present();
    }
    kit::Shutdown();
}

void BattleGame::SetScene(int code) { scene = code; }

void BattleGame::LoadResources() {
    if (LoadImages() != 0) {
        kit::ShowMessageBox("ファイル読み込みエラーP3", MessageCaption);
        return;  // no sounds after a missing picture
    }
    if (LoadSounds() != 0) kit::ShowMessageBox("ファイル読み込みエラーS", MessageCaption);
}

void BattleGame::Init() {
    table.Reset();
    settled = 0;
    dealCount = 0;
    turn = TurnFirst;
}

// The game object's life: start-up, loading, the frame loop and shut-down.
#include "game/battle_game.h"

#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

BattleGame::~BattleGame() = default;

bool StartRun(BattleGame& game, int windowed) {
    kit::ChangeWindowMode(windowed);
    if (kit::Start() == -1) return false;  // the kit has undone its own work
    kit::SetDrawTarget(kit::kBackScreen);
    game.SetScene(SceneTitle);
    game.LoadResources();
    game.Init();
    return true;
}

bool RunFrame(BattleGame& game) {
    // Both end tests come first: a frame that has begun is always presented.
    if (kit::ProcessMessage() != 0) return false;
    if (kit::KeyDown(kit::kKeyEscape) != 0) return false;
    kit::Clear();
    switch (game.scene) {  // read once: a new scene runs from the next frame
        case SceneTitle: game.UpdateTitle(); break;
        case SceneMenu: game.UpdateMenu(); break;
        case SceneDeal: game.UpdateDeal(); break;
        case SceneExchange: game.UpdateExchange(); break;
        case SceneStake: game.UpdateStake(); break;
        case SceneShowdown: game.UpdateShowdown(); break;
        case SceneResult: game.UpdateResult(); break;
        default: break;  // no handler: a blank frame
    }
    kit::Present();
    return true;
}

void BattleGame::Run(int windowed) {
    if (!StartRun(*this, windowed)) return;
    while (RunFrame(*this)) {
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

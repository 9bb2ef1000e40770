// The scene state machine: one handler per scene, each run once per frame.
#include <iterator>

#include "game/battle_game.h"
#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"

namespace {

// Who exchanges first and second in each deal of a match.
struct ExchangeOrder {
    int first;
    int second;
};
// Indexed by dealCount, so it must hold one entry per deal of a match (the static_assert checks
// this). Sides take turns going first: the player in deals 0 and 2, the computer in deals 1 and 3.
constexpr ExchangeOrder kExchangeOrder[] = {
    {SidePlayer, SideComputer},
    {SideComputer, SidePlayer},
    {SidePlayer, SideComputer},
    {SideComputer, SidePlayer},
};
static_assert(std::size(kExchangeOrder) == DealsPerMatch, "one order for each deal");

// This is true on every frame the key stays down, which is why the handlers that act on it then
// call kit::Wait(WaitAfterKey).
bool EnterHeld() { return kit::KeyDown(kit::kKeyEnter) != 0; }

}  // namespace

void BattleGame::UpdateTitle() {
    DrawSprite(0, 0, SpriteTitle);
    // The title answers Z or the first pad button through InputState, not Enter.
    if (kit::InputState(kit::kInputPad1AndKeyboard) & kit::kInputButton1) {
        SetScene(SceneMenu);
        PlayEffect(SoundConfirm);
    }
}

void BattleGame::UpdateMenu() {
    DrawSprite(0, 0, SpriteMenu);
    if (EnterHeld()) {
        // Starting a match resets the table, the deal index and the turn; dealCount selects the
        // kExchangeOrder row and turn selects the side within it.
        table.Reset();
        dealCount = 0;
        turn = TurnFirst;
        PlayEffect(SoundConfirm);
        SetScene(SceneDeal);
        kit::Wait(WaitAfterKey);
    }
}

void BattleGame::UpdateDeal() {
    DrawSprite(0, 0, SpriteBackground);
    table.Shuffle();
    table.Deal();
    SetScene(SceneExchange);
}

void BattleGame::UpdateExchange() {
    DrawSprite(0, 0, SpriteBackground);
    table.Draw(scene);
    const ExchangeOrder& order = kExchangeOrder[dealCount];
    const int side = turn == TurnFirst ? order.first : order.second;
    // Until Exchange reports 1, the same side keeps its turn on each frame. After the second side
    // finishes, turn returns to TurnFirst so the next deal starts correctly.
    if (table.Exchange(side) != 1) return;
    if (turn == TurnFirst) {
        turn = TurnSecond;
    } else {
        turn = TurnFirst;
        SetScene(SceneStake);
    }
    kit::Wait(WaitAfterKey);
}

void BattleGame::UpdateStake() {
    DrawSprite(0, 0, SpriteBackground);
    table.Draw(scene);
    if (table.ChooseStake() == 1) {
        kit::Wait(WaitAfterKey);
        SetScene(SceneShowdown);
    }
}

void BattleGame::UpdateShowdown() {
    DrawSprite(0, 0, SpriteBackground);
    table.Draw(scene);
    // The handler runs on every frame while waiting for Enter; settled makes evaluation and the
    // chip transfer happen only once per showdown.
    if (settled == 0) {
        table.Evaluate(SidePlayer);
        table.Evaluate(SideComputer);
        table.Settle();
        settled = 1;
    }
    if (!EnterHeld()) return;
    // Cleared so the next deal's showdown settles again.
    settled = 0;
    if (dealCount == DealsPerMatch - 1) {  // the last deal
        PlayEffect(SoundConfirm);
        kit::Wait(WaitAfterKey);
        SetScene(SceneResult);
        return;
    }
    ++dealCount;
    table.ResetDeal();
    // Any nonzero answer from FindBrokeSide ends the match before all deals are played.
    SetScene(table.FindBrokeSide() != 0 ? SceneResult : SceneDeal);
}

void BattleGame::UpdateResult() {
    DrawSprite(0, 0, SpriteBackground);
    table.DrawResult();
    if (EnterHeld()) {
        PlayEffect(SoundConfirm);
        SetScene(SceneMenu);
        kit::Wait(WaitAfterKey);
    }
}

// The game's life: start-up, loading with its error boxes, the frame loop, the end.
#include "game/battle_game.h"

#include <string>
#include <vector>

#include "game/codes.h"
#include "game/sprites.h"
#include "kit/kit.h"
#include "tests/game/game_fixture.h"

using script::Kind;

namespace {

// Keeps only the calls that frame the run (window mode, start, draw target, clear, present,
// shutdown and message boxes), so a test can compare the run's outline as one sequence while
// ignoring loads, draws, waits and plays.
std::vector<Kind> FrameKinds() {
    // The calls that shape the run, without the draws inside frames.
    std::vector<Kind> out;
    for (const script::Call& c : script::Calls()) {
        switch (c.kind) {
            case Kind::WindowMode: case Kind::Start: case Kind::DrawTarget: case Kind::Clear:
            case Kind::Present: case Kind::Shutdown: case Kind::Box:
                out.push_back(c.kind);
                break;
            default:
                break;
        }
    }
    return out;
}

// Groups the run tests under the shared GameTest fixture, whose script drives the kit.
class RunTest : public GameTest {};

// When Start is scripted to fail, the outline stops right after Start. There is no draw target, no
// frame, no box and no Shutdown, and no image is ever asked for, so loading only follows a
// successful start.
TEST_F(RunTest, FailedStartRunsNoFrameShowsNoBoxAndSkipsShutdown) {
    script::FailStart();
    BattleGame game;
    game.Run(1);
    EXPECT_EQ(FrameKinds(), (std::vector<Kind>{Kind::WindowMode, Kind::Start}));
    EXPECT_TRUE(script::CallsOf(Kind::LoadImage).empty());
}

// With zero frames allowed, Run still picks window mode 1 and draws to kit::kBackScreen. It leaves
// a fresh match (title scene, 500 chips each, stakes of 1) and shuts down without one Clear or
// Present.
TEST_F(RunTest, StartsInAWindowOnTheBackBufferAndPreparesANewMatch) {
    script::EndAfterFrames(0);
    BattleGame game;
    game.Run(1);
    // a[0] of a recorded call is its first argument.
    EXPECT_EQ(script::CallsOf(Kind::WindowMode).at(0).a[0], 1);
    EXPECT_EQ(script::CallsOf(Kind::DrawTarget).at(0).a[0], kit::kBackScreen);
    EXPECT_EQ(game.scene, SceneTitle);
    EXPECT_EQ(game.settled, 0);
    EXPECT_EQ(game.dealCount, 0);
    EXPECT_EQ(game.turn, TurnFirst);
    EXPECT_EQ(game.table.playerChips, 500);
    EXPECT_EQ(game.table.computerChips, 500);
    EXPECT_EQ(game.table.playerStake, 1);
    EXPECT_EQ(game.table.computerStake, 1);
    EXPECT_EQ(FrameKinds(), (std::vector<Kind>{Kind::WindowMode, Kind::Start, Kind::DrawTarget,
                                                Kind::Shutdown}));
}

// Escape is held from 0 to 100000 ms, so it is down at the first frame's top check. The loop
// leaves before its first Clear, and Shutdown still runs exactly once.
TEST_F(RunTest, EscapeHeldAtTheFirstFrameEndsBeforeAnythingIsDrawn) {
    script::HoldKey(kit::kKeyEscape, 0, 100000);
    BattleGame game;
    game.Run(1);
    EXPECT_TRUE(script::CallsOf(Kind::Clear).empty());
    EXPECT_TRUE(script::CallsOf(Kind::Draw).empty());
    EXPECT_EQ(script::CallsOf(Kind::Shutdown).size(), 1u);
}

// Three scripted frames give three Clear/Present pairs in strict alternation, between DrawTarget
// and Shutdown.
TEST_F(RunTest, EachFrameClearsRunsTheTitleAndPresentsUntilTheEnd) {
    script::EndAfterFrames(3);
    BattleGame game;
    game.Run(1);
    EXPECT_EQ(FrameKinds(),
              (std::vector<Kind>{Kind::WindowMode, Kind::Start, Kind::DrawTarget, Kind::Clear,
                                 Kind::Present, Kind::Clear, Kind::Present, Kind::Clear,
                                 Kind::Present, Kind::Shutdown}));
    // The title picture, at the corner, once per frame.
    const std::vector<Drawn> draws = DrawsSince();
    // One draw per frame: the title scene draws only SpriteTitle at (0, 0).
    ASSERT_EQ(draws.size(), 3u);
    for (const Drawn& d : draws) EXPECT_EQ(d, At(SpriteTitle, 0, 0));
}

// Timeline: pad button 0 from 0 to 20 ms, Enter from 30 to 400 ms, quit at 130 ms. The quit falls
// inside the 200 ms wait, but the handler still finishes and the frame it began is still
// presented.
TEST_F(RunTest, AFrameOnceBegunIsPresentedWhenTheEndComesDuringAWait) {
    // Enter in the menu makes a 200 ms wait; the window closes half-way.
    script::HoldPadButton(0, 20);
    script::HoldKey(kit::kKeyEnter, 30, 400);
    script::QuitAtMs(130);
    BattleGame game;
    game.Run(1);
    const std::vector<script::Call>& calls = script::Calls();
    // Guards the three reads from the end of the call list.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 1].kind, Kind::Shutdown);
    EXPECT_EQ(calls[calls.size() - 2].kind, Kind::Present);
    // The wait is the last thing before the frame's Present, so the quit cut neither the wait nor
    // the frame short.
    EXPECT_EQ(calls[calls.size() - 3].kind, Kind::Wait);
    EXPECT_EQ(game.scene, SceneDeal);  // the menu's handler ran to its end
    // Equal counts mean no frame was left cleared but not presented.
    EXPECT_EQ(script::CallsOf(Kind::Present).size(), script::CallsOf(Kind::Clear).size());
}

// Escape is held only from 60 to 120 ms, inside the menu's wait. The top-of-frame check never sees
// it, so all five scripted frames are presented.
TEST_F(RunTest, EscapeOnlyCountsWhenHeldAtTheTopOfAFrame) {
    // Pressed and released inside the menu's wait: never seen.
    script::HoldPadButton(0, 20);
    script::HoldKey(kit::kKeyEnter, 30, 40);
    script::HoldKey(kit::kKeyEscape, 60, 120);
    script::EndAfterFrames(5);
    BattleGame game;
    game.Run(1);
    EXPECT_EQ(script::FramesPresented(), 5);
}

// Scene 9 has no handler, so the later frames still clear and present (four each) but draw
// nothing. Every recorded Draw therefore belongs to frame 0, before the switch.
TEST_F(RunTest, ASceneOutsideOneToSevenRunsBlankFrames) {
    BattleGame game;
    script::EndAfterFrames(4);
    // The hook runs after each Present. Checking for the first frame makes the scene switch happen
    // once.
    script::OnPresent([&game] {
        if (script::FramesPresented() == 1) game.SetScene(9);
    });
    game.Run(1);
    EXPECT_EQ(script::FramesPresented(), 4);
    EXPECT_EQ(script::CallsOf(Kind::Clear).size(), 4u);
    for (const script::Call& c : script::CallsOf(Kind::Draw)) EXPECT_EQ(c.frame, 0);
}

// Which file fails, what the player is told, and what the tables then hold.
struct MissingFile {
    // The path as the game asks for it, with backslashes. "none" matches no file, so nothing
    // fails.
    const char* path;
    // The boxes in the order shown: the failing file's own box, then kP3 after an image failure or
    // kS after a sound failure.
    std::vector<std::string> boxes;
    // Loading stops at the first failure, so every id the later files would fill stays empty too.
    int firstEmptySprite;  // ids from here on stay empty (47: none)
    // Whether any LoadSound call is made. An image failure keeps the sound loader from running at
    // all.
    bool soundsLoaded;
    // Sound indices from here upward stay 0.
    int firstEmptySound;   // 2: none
};

const std::string kP3 = "ファイル読み込みエラーP3";
const std::string kS = "ファイル読み込みエラーS";

// Runs the same test once per MissingFile row.
class LoadResourcesTest : public GameTest, public ::testing::WithParamInterface<MissingFile> {};

// Fails one path, runs one frame, then checks the boxes, which sprite and sound slots stay empty,
// and that the title still runs.
TEST_P(LoadResourcesTest, ShowsTheFilesBoxThenTheLoadersBoxAndRunsOn) {
    const MissingFile& c = GetParam();
    script::FailLoad(c.path);
    script::EndAfterFrames(1);
    BattleGame game;
    game.Run(1);

    EXPECT_EQ(BoxesSince(), c.boxes);
    // Every box, image or sound, carries the same caption.
    for (const script::Call& box : script::CallsOf(Kind::Box)) EXPECT_EQ(box.caption, "メッセージ");

    // The JOKER sheet fills 23 (its first cell) before 22; either way both
    // stay empty when it fails, and so does everything loaded after it.
    for (int id = 0; id < SpriteCount; ++id) {
        // A sprite is empty when its first frame handle is 0.
        const bool empty = sprites[id].frame[0] == 0;
        const bool expectEmpty =
            c.firstEmptySprite == SpriteJoker ? id >= SpriteJoker : id >= c.firstEmptySprite;
        EXPECT_EQ(empty, expectEmpty) << "sprite " << id;
    }
    // Sound loading happens exactly when the row says the images all loaded.
    EXPECT_EQ(script::CallsOf(Kind::LoadSound).empty(), !c.soundsLoaded);
    // Row "none" uses 2 for SoundCount's bound, so both sounds must hold handles.
    for (int i = 0; i < SoundCount; ++i) EXPECT_EQ(sounds[i] == 0, i >= c.firstEmptySound) << "sound " << i;

    // The title scene runs all the same.
    EXPECT_EQ(game.scene, SceneTitle);
    // One frame is scripted, and one is presented in spite of the failure.
    EXPECT_EQ(script::FramesPresented(), 1);
}

// Rows follow the order the loaders ask for files. Each row's firstEmptySprite is the first id
// that file fills, for example score.png from 26 and bet.png from 36.
INSTANTIATE_TEST_SUITE_P(
    EveryFile, LoadResourcesTest,
    ::testing::Values(
        MissingFile{"image\\Title.png", {"ファイル読み込みエラー0", kP3}, 0, false, 0},
        MissingFile{"image\\Menu.png", {"ファイル読み込みエラー1", kP3}, 1, false, 0},
        MissingFile{"image\\BackGround.png", {"ファイル読み込みエラー2", kP3}, 2, false, 0},
        MissingFile{"image\\win.png", {"ファイル読み込みエラー24", kP3}, 3, false, 0},
        MissingFile{"image\\lose.png", {"ファイル読み込みエラー25", kP3}, 4, false, 0},
        MissingFile{"image\\draw.png", {"ファイル読み込みエラー24", kP3}, 5, false, 0},
        MissingFile{"image\\cards.png", {"ファイル読み込みエラー", kP3}, 6, false, 0},
        MissingFile{"image\\JOKER.png", {"ファイル読み込みエラー", kP3}, SpriteJoker, false, 0},
        MissingFile{"image\\select.png", {"ファイル読み込みエラー24", kP3}, 24, false, 0},
        MissingFile{"image\\selected.png", {"ファイル読み込みエラー25", kP3}, 25, false, 0},
        MissingFile{"image\\score.png", {"ファイル読み込みエラー26", kP3}, 26, false, 0},
        MissingFile{"image\\bet.png", {"ファイル読み込みエラー36", kP3}, 36, false, 0},
        MissingFile{"image\\t.png", {"ファイル読み込みエラー46", kP3}, 46, false, 0},
        MissingFile{"sounds\\select.wav", {"ファイル読み込みエラー0", kS}, 47, true, 0},
        MissingFile{"sounds\\cur_move.wav", {"ファイル読み込みエラー1", kS}, 47, true, 1},
        MissingFile{"none", {}, 47, true, 2}));

class LoadersTest : public GameTest {};

// With nothing failing, checks the four sheet requests in order: cell count, across, down, cell
// width and cell height.
TEST_F(LoadersTest, SheetsAreAskedForWithTheirCellLayoutsAndFillTheirIds) {
    LoadAll();
    struct Sheet { const char* path; int cells, across, down, w, h; };
    const Sheet expected[] = {
        {"image\\cards.png", 16, 4, 4, 80, 100},
        {"image\\JOKER.png", 2, 2, 1, 80, 100},
        {"image\\score.png", 10, 10, 1, 30, 50},
        {"image\\bet.png", 10, 1, 10, 61, 45},
    };
    // a[0] to a[4] hold the five layout arguments of each sheet request.
    const std::vector<script::Call> sheets = script::CallsOf(Kind::LoadCells);
    ASSERT_EQ(sheets.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sheets[i].text, expected[i].path);
        EXPECT_EQ(sheets[i].a[0], expected[i].cells);
        EXPECT_EQ(sheets[i].a[1], expected[i].across);
        EXPECT_EQ(sheets[i].a[2], expected[i].down);
        EXPECT_EQ(sheets[i].a[3], expected[i].w);
        EXPECT_EQ(sheets[i].a[4], expected[i].h);
    }
    // The scripted kit issues handles in order, so cell order shows in them:
    // the card back is the joker sheet's first cell, the face its second.
    EXPECT_EQ(sprites[SpriteJoker].frame[0], sprites[SpriteCardBack].frame[0] + 1);
    // Cards sheet cells fill ids 6 onward in cell order.
    for (int n = 1; n < 16; ++n) EXPECT_EQ(sprites[6 + n].frame[0], sprites[6].frame[0] + n);
    // Score digits fill 26 to 35 in cell order.
    for (int d = 1; d < 10; ++d) EXPECT_EQ(sprites[26 + d].frame[0], sprites[26].frame[0] + d);
    // Bet sheet cells fill 36 to 45 in cell order.
    for (int s = 1; s < 10; ++s) EXPECT_EQ(sprites[36 + s].frame[0], sprites[36].frame[0] + s);
    // Every id and both sounds hold a handle; sounds are asked with 3 copies.
    for (int id = 0; id < SpriteCount; ++id) {
        // All five frame slots hold a handle, single images included.
        for (int f = 0; f < 5; ++f) EXPECT_NE(sprites[id].frame[f], 0) << id;
    }
    // Every sound is asked for with a[0] of 3 and a[1] of -1.
    for (const script::Call& c : script::CallsOf(Kind::LoadSound)) {
        EXPECT_EQ(c.a[0], 3);
        EXPECT_EQ(c.a[1], -1);
    }
    EXPECT_NE(sounds[SoundConfirm], 0);
    EXPECT_NE(sounds[SoundCursor], 0);
    // A full load shows no box.
    EXPECT_TRUE(BoxesSince().empty());
}

// LoadImages still returns 0 and LoadSounds returns -1. The confirm sound plays with a real
// handle, and the cursor plays with handle 0.
TEST_F(LoadersTest, MissingCursorSoundLeavesTheConfirmSoundPlaying) {
    script::FailLoad("sounds\\cur_move.wav");
    ASSERT_EQ(LoadImages(), 0);
    EXPECT_EQ(LoadSounds(), -1);
    const size_t mark = Mark();
    PlayEffect(SoundConfirm);
    PlayEffect(SoundCursor);
    const std::vector<script::Call> plays = script::CallsOf(Kind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_NE(plays[0].a[0], 0);
    EXPECT_EQ(plays[1].a[0], 0);  // the empty entry: the kit refuses it
    // Only the confirm effect is recorded as played after the mark.
    EXPECT_EQ(PlaysSince(mark).at(0), SoundConfirm);
}

}  // namespace

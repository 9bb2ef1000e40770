// The game's code numbers: scenes, sides, turns, hand categories, sprite ids,
// sound indexes. One place for every small integer the rules and screens use.
#pragma once

// Scenes, the values of BattleGame::scene.
constexpr int SceneTitle = 1;
constexpr int SceneMenu = 2;
constexpr int SceneDeal = 3;
constexpr int SceneExchange = 4;
constexpr int SceneStake = 5;
constexpr int SceneShowdown = 6;
constexpr int SceneResult = 7;

// Sides of the table.
constexpr int SidePlayer = 25;
constexpr int SideComputer = 26;

// Which exchange of a deal is due.
constexpr int TurnFirst = 27;
constexpr int TurnSecond = 28;

// A match is at most this many deals; BattleGame::dealCount counts them from 0.
constexpr int DealsPerMatch = 4;

// Hand categories, weakest first.
constexpr int OnePair = 17;
constexpr int TwoPair = 18;
constexpr int ThreeOfAKind = 19;
constexpr int Straight = 20;
constexpr int FullHouse = 21;
constexpr int FourOfAKind = 22;
constexpr int StraightFlush = 23;
constexpr int FiveOfAKind = 24;

// Cards.
constexpr int CardCount = 17;
constexpr int JokerId = 16;
constexpr int HandSize = 5;
constexpr int SuitCount = 4;
// The natural cards' lowest suit code (8 to 11) and rank code (12 to 15, J to A).
constexpr int LowestSuit = 8;
constexpr int LowestRank = 12;

// Suit codes of the natural cards, by id mod 4.
constexpr int kSuitByColumn[SuitCount] = {9, 8, 11, 10};

// Sprite ids.
constexpr int SpriteTitle = 0;
constexpr int SpriteMenu = 1;
constexpr int SpriteBackground = 2;
constexpr int SpriteWin = 3;
constexpr int SpriteLose = 4;
constexpr int SpriteDraw = 5;
constexpr int SpriteFirstCard = 6;   // card id n is sprite n + 6
constexpr int SpriteJoker = 22;
constexpr int SpriteCardBack = 23;
constexpr int SpriteCursor = 24;
constexpr int SpriteChosen = 25;
constexpr int SpriteFirstDigit = 26;  // digit d is sprite 26 + d
constexpr int SpriteStakeBase = 35;   // stake s (1 to 10) is sprite s + 35
constexpr int SpriteIndicator = 46;
constexpr int SpriteCount = 47;
// Images of one sprite, which its frame cycles step through.
constexpr int SpriteFrameCount = 5;

// Sound indexes.
constexpr int SoundConfirm = 0;
constexpr int SoundCursor = 1;
constexpr int SoundCount = 2;

// Waits after a key acts, in milliseconds.
constexpr int WaitAfterKey = 200;
constexpr int WaitAfterStep = 250;

#pragma once
// The flat colours and sizes of the table test fixtures, shared by the program that paints
// them and the tests that probe the renders.
#include <QRgb>

namespace fixture {

constexpr int kTableWidth = 320;
constexpr int kTableHeight = 240;
constexpr int kSheetWidth = 160;
constexpr int kSheetHeight = 80;

constexpr QRgb kFelt = 0xff006400;
constexpr QRgb kViewColour[3] = {0xffc83232, 0xff32c832, 0xff3232c8};  // views 151-153 (154 too)
constexpr int kViewWidth = 40;
constexpr int kViewHeight = 30;

constexpr QRgb kFace = 0xfff0f0f0;
constexpr QRgb kBack = 0xff0000a0;
constexpr QRgb kTrickCard[4] = {0xffffc8c8, 0xffc8ffc8, 0xffc8c8ff, 0xffffffc8};
constexpr QRgb kSuit[4] = {0xff141414, 0xffdc0000, 0xff007800, 0xffdc7800};
constexpr QRgb kGlyph = 0xff640064;
constexpr QRgb kPile[4] = {0xff783c00, 0xff82460a, 0xff8c5014, 0xff965a1e};
constexpr QRgb kOverlay[3] = {0xffff00ff, 0xff00ffff, 0xffff8000};  // seats 1, 2, 3
constexpr QRgb kAnimation[3] = {0xffffff00, 0xffffc800, 0xffff9600};
constexpr QRgb kMarker = 0xff101010;
constexpr QRgb kScorePad = 0xff5a5a5a;

// The program's fixture pictures.
constexpr QRgb kScoreBoard = 0xffb48c3c;
constexpr QRgb kNameBoard = 0xff3c2814;
constexpr QRgb kArrow[3][3] = {{0xff000096, 0xff009600, 0xff960000},   // direction 0, states 1-3
                               {0xff0000c8, 0xff00c800, 0xffc80000},   // direction 1
                               {0xff0000ff, 0xff00ff00, 0xffff0000}};  // direction 2
constexpr QRgb kCredits = 0xffffffff;
constexpr int kScoreBoardSize[2] = {40, 20};
constexpr int kNameBoardSize[2] = {120, 30};
constexpr int kArrowSize[2] = {24, 12};
constexpr int kCreditsSize[2] = {60, 40};

}  // namespace fixture

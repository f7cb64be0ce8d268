#pragma once
// The program's own table art: boards, pass arrows, the mascot, the game-over banners, the
// credits and about pictures and the chat buttons.
#include <QImage>

namespace reviva::art::program {

QImage ScoreBoard();  // 74 x 41, the score pad on the table
QImage NameBoard();   // 192 x 42, the names and totals are written on it
// direction 0 left, 1 across, 2 right; state 1 shown, 2 ready, 3 highlighted. The three states
// of one direction share one alpha (they share one mask).
QImage PassArrow(int direction, int state);
QImage Mascot(int frame);    // 0..4, the moon that pops up when the player shoots it
QImage GameWon(int frame);   // 0..3
QImage GameLost(int frame);  // 0..2
QImage Credits();
QImage About();  // 620 x 420
// The chat buttons' faces: the chat window's happy and sad (up and pressed), and the wink and
// the tears of the main window's emote buttons.
enum class ChatFace { Happy, Sad, Wink, Cry };
QImage ChatButton(ChatFace face, bool pressed);  // 19 x 20

}  // namespace reviva::art::program

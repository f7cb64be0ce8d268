#pragma once
// The two chat histories, the main window's and the chat window's: a line appended, the oldest
// dropped once there are more than a thousand, and the view left where the player scrolled back
// to (else it follows the newest line). Keys typed into a history go to its entry line; Enter in
// an entry line sends it, the Clear key empties it.
#include <QObject>
#include <functional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

constexpr int kMaxChatHistoryLines = 1000;

// line: Windows-1252.
void AddChatHistoryLine(QPlainTextEdit& history, const std::string& line);

// The keys of one entry line and its history.
class ChatKeys : public QObject {
 public:
  ChatKeys(QLineEdit& entry, QPlainTextEdit& history, std::function<void()> send);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit& entry_;
  QPlainTextEdit& history_;
  std::function<void()> send_;
};

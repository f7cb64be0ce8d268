/*
 * Appends lines to a chat history of limited length and passes keys between a history and its
 * entry line. AddChatHistoryLine trims first, then finds out whether the view stands at the end,
 * and only then appends, since the new line would change that answer. ChatKeys filters the key
 * presses of both widgets and lives as a child of the entry line, which deletes it.
 */
#include "chathistory.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "tabletext.h"

void AddChatHistoryLine(QPlainTextEdit& history, const std::string& line) {
  QTextDocument* document = history.document();
  if (document->blockCount() > kMaxChatHistoryLines) {
    QTextCursor first(document->firstBlock());
    first.select(QTextCursor::BlockUnderCursor);
    // Selecting the first block takes its text only; this adds the break after it, without which
    // an empty line would stay at the top.
    first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    first.removeSelectedText();
  }
  const int lineHeight = std::max(1, history.fontMetrics().lineSpacing());
  const int visible = history.viewport()->height() / lineHeight;
  const int firstVisible = history.cursorForPosition(QPoint(0, 0)).blockNumber();
  // With 500 lines and 10 visible, a first visible line of 490 is the end and 480 is scrolled
  // back. A history shorter than the view gives a negative number and so follows the newest line.
  const bool scrolledBack = document->blockCount() - visible > firstVisible;
  QScrollBar* bar = history.verticalScrollBar();
  if (scrolledBack) {
    // The player reads older lines: the new one comes without moving the view.
    const int at = bar->value();
    history.setUpdatesEnabled(false);
    history.appendPlainText(FromWindows1252(line));
    bar->setValue(at);
    history.setUpdatesEnabled(true);
  } else {
    history.appendPlainText(FromWindows1252(line));
    bar->setValue(bar->maximum());
  }
}

ChatKeys::ChatKeys(QLineEdit& entry, QPlainTextEdit& history, std::function<void()> send)
    : QObject(&entry), entry_(entry), history_(history), send_(std::move(send)) {
  entry_.installEventFilter(this);
  history_.installEventFilter(this);
}

bool ChatKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == &entry_) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (send_) send_();
      // Swallowed even without a send_, so Enter goes no further than the entry line.
      return true;
    }
    if (key->key() == Qt::Key_Clear) {
      entry_.clear();
      return true;
    }
    return false;
  }
  if (watched == &history_ && !key->text().isEmpty() && key->text().at(0).isPrint() &&
      !(key->modifiers() & Qt::ControlModifier)) {
    // Typing into the history means typing a chat line.
    if (!entry_.isEnabled() || !entry_.isVisible()) return false;
    entry_.setFocus();
    // The history's key press is used up here, so its text is added by hand, at the end wherever
    // the cursor was; with the focus moved, the next keys reach the entry directly.
    entry_.setText(entry_.text() + key->text());
    entry_.setCursorPosition(int(entry_.text().size()));
    return true;
  }
  return false;
}

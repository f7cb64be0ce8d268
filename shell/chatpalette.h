#pragma once
// The chat window, used in place of the main window's chat panel when the player prefers it:
// an entry line with its Send button and two emote buttons, and the table's chat history.
// Closing it switches back to the panel; the window itself stays, hidden.
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace reviva::res {
class ResourceModule;
}

class TfrmChatPalette : public QWidget {
  Q_OBJECT

 public:
  // program: the module with the buttons' pictures; closed: what closing the window does.
  TfrmChatPalette(const reviva::res::ResourceModule& program, std::function<void()> closed, QWidget* parent = nullptr);
  ~TfrmChatPalette() override;

  // The form's components.
  QLineEdit* ChatText = nullptr;
  QPushButton* Send = nullptr;
  QToolButton* HappyButton = nullptr;
  QToolButton* SadButton = nullptr;
  QPlainTextEdit* ChatHistory = nullptr;

  void SendClick();
  void HappyButtonMouseDown();
  void HappyButtonMouseUp();
  void SadButtonMouseDown();
  void SadButtonMouseUp();
  void FormClose();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The window's SendChatEntry: the entry line with the suffix, sent when others sit at the table.
  void SendChat(const char* suffix);

  std::function<void()> closed_;
  QPixmap pictures_[4];
};

extern TfrmChatPalette* frmChatPalette;

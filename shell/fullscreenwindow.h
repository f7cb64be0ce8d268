#pragma once
// Full-screen mode of the main window: the window covers the screen and shows the table scaled
// as an 800 x 600 screen would show it, centred on black with the chat panel under it. It keeps
// the window's normal place for the mode's end, and gives the desktop its own size back while
// the window is minimised.
#include <QObject>
#include <QPoint>
#include <functional>

class QMainWindow;
class QWidget;
class TableWidget;

class FullScreenWindow : public QObject {
  Q_OBJECT

 public:
  // restoreNormalLayout sizes the table, the chat panel and the window again once the mode ends.
  FullScreenWindow(QMainWindow& window, QWidget& central, TableWidget& table, QWidget& chatPanel,
                   std::function<void()> restoreNormalLayout);
  ~FullScreenWindow() override;

  void SetFullScreen(bool fullScreen);
  bool Shown() const { return shown_; }
  // The window's place outside full-screen mode (its frame's top left); full screen, a move
  // waits for the mode to end.
  QPoint NormalPlace() const;
  void MoveNormalPlace(QPoint place);
  // What the frame adds to the client's width outside full-screen mode.
  int FrameExtraWidth() const { return frameExtraWidth_; }
  // A point of the central widget on the table's picture (scaled, the black around it is not).
  bool OnTable(QPoint inCentral) const;
  // The scaled table and the chat panel placed for the central widget's size.
  void LayOut();
  // Once the window closes, minimising and restoring it switch nothing.
  void Closing() { closing_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void WindowStateChanged(bool wasMinimized);

  QMainWindow& window_;
  QWidget& central_;
  TableWidget& table_;
  QWidget& chatPanel_;
  std::function<void()> restoreNormalLayout_;
  QWidget* backdrop_ = nullptr;  // black behind the scaled table
  bool shown_ = false;
  bool closing_ = false;
  QPoint normalPlace_;
  int frameExtraWidth_ = 0;
};

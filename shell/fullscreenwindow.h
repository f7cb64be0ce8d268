#pragma once
// Full-screen mode of the main window: the window covers the screen and shows the table scaled
// as an 800 x 600 screen would show it, centred on black with the chat panel under it. It keeps
// the window's normal place for the mode's end, and gives the desktop its own size back while
// the window is minimised; the window itself stays full screen, so a restore comes back to it.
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
  // The scaled table shows: full-screen mode and the window not minimised.
  bool Shown() const { return shown_; }
  // The window is in full-screen mode, shown or minimised: its own size is the mode's.
  bool InMode() const { return shown_ || minimised_; }
  // The window's place outside full-screen mode: the top left of its client area, which is
  // what a window is placed by, so a place saved and restored stays where it was. In the mode
  // it is the place kept for the mode's end, and a move waits for that.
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
  void ShowFullScreen();
  void PlaceNormally(QPoint place);

  bool shown_ = false;
  // Minimised in the mode: the desktop has its size back, the window stays full screen.
  bool minimised_ = false;
  bool closing_ = false;
  QPoint normalPlace_;
  int frameExtraWidth_ = 0;
};

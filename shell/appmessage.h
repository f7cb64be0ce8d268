#pragma once
// The application's message hook: every input event that reaches the main window's native
// window (and the main timer's tick) passes it before any widget sees it, while the main window
// is active and no shell dialog is open.
#include <QObject>
#include <QPoint>
#include <cstdint>
#include <optional>

class QEvent;

class QWidget;

// Windows message codes kept in LastMessage.
constexpr uint32_t kWmKeyDown = 0x0100;
constexpr uint32_t kWmKeyUp = 0x0101;
constexpr uint32_t kWmTimer = 0x0113;
constexpr uint32_t kWmMouseMove = 0x0200;
constexpr uint32_t kWmLButtonDown = 0x0201;
constexpr uint32_t kWmLButtonUp = 0x0202;
constexpr uint32_t kWmRButtonDown = 0x0204;

struct HookMessage {
  uint32_t code = 0;
  uint32_t key = 0;  // virtual-key code of a key message
  int32_t globalX = 0;
  int32_t globalY = 0;
  uint32_t time = 0;
  bool ctrl = false;
  bool shift = false;
};

// What the hook feeds; the main window.
class AppMessageTarget {
 public:
  virtual ~AppMessageTarget() = default;
  // True when the message was handled (the widgets never see it).
  virtual bool AppMessage(const HookMessage& message) = 0;
};

// The virtual-key code of a Qt key (letters and digits as themselves, Enter 13...); 0 for keys
// without one.
uint32_t VirtualKeyOf(int qtKey);

class AppMessageFilter : public QObject {
  Q_OBJECT

 public:
  AppMessageFilter(QWidget& mainWindow, AppMessageTarget& target, QObject* parent = nullptr);
  ~AppMessageFilter() override;

  // Where the pointer is, in global coordinates, as the mouse events the window gets say; the
  // display server is asked only before the first one and as the pointer leaves the window.
  QPoint Pointer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToMainWindow(QObject* watched) const;
  void TrackPointer(QObject* watched, QEvent* event);
  void ReturnActivation(QObject* watched);

  QWidget& main_;
  AppMessageTarget& target_;
  // A Ctrl key taken at its shortcut override is not taken again as a key press.
  const QEvent* lastOverride_ = nullptr;
  int pendingCtrlKey_ = 0;
  std::optional<QPoint> pointer_;
};

#pragma once
// Help > About: the program's picture with its version, borderless, closed by a click. In a run
// whose first click on it fell on a minute equal to its hour (10:10, 0:00...) it complains
// instead, one text a click, eight times in the run.
#include <QDialog>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

class QLabel;

namespace reviva::res {
class ResourceModule;
}

constexpr int32_t kBitmapAbout = 500;
constexpr int32_t kSoundAboutComplaint = 9136;
constexpr int16_t kAboutComplaints = 8;

// For the whole run: when the first click on the picture came, and how often it complained.
extern std::optional<std::time_t> AboutFirstClickTime;
extern int16_t AboutComplaintCount;

namespace reviva {
// The calendar clock the first click is timed by; empty restores the system's.
using CalendarClock = std::function<std::time_t()>;
void SetAboutClock(CalendarClock clock);
}  // namespace reviva

class TfrmAboutImage : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmAboutImage(const reviva::res::ResourceModule& program, QWidget* parent = nullptr);
  ~TfrmAboutImage() override;

  QLabel* Image1 = nullptr;
  QLabel* Version = nullptr;

  void FormShow();
  void Image1Click() { Clicked(); }
  void VersionClick() { Clicked(); }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Clicked();

  const reviva::res::ResourceModule& program_;
  QObject* pressedOn_ = nullptr;
};

extern TfrmAboutImage* frmAboutImage;

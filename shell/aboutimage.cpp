/*
 * Shows the program's picture with a version line in a borderless window and turns each click on
 * either into a complaint or a close. Showing the window runs FormShow, which fetches the picture
 * and the text anew; the event filter pairs a press with its release and calls Clicked, which
 * decides. The first click's time and the complaint count are globals, so they outlast the window
 * and carry over to its next opening.
 */
#include "aboutimage.h"

#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include "dibimage.h"
#include "programstrings.h"
#include "resetfortests.h"
#include "resourcemodule.h"
#include "soundeffects.h"
#include "version.h"

TfrmAboutImage* frmAboutImage = nullptr;
std::optional<std::time_t> AboutFirstClickTime;
int16_t AboutComplaintCount = 0;

namespace {

// Indexed by AboutComplaintCount, so there must be as many texts as kAboutComplaints says: with
// fewer, the rest of the array would be null pointers.
constexpr const char* kComplaints[kAboutComplaints] = {
    "Ow! Why'd you poke me like that?",
    "Hey, cut it out!",
    "You know, this is really uncalled for.",
    "What did I ever do to you to deserve this abuse?",
    "Ok, ok, I did cheat at that game last week.",
    "I swear I won't do it again!",
    "I'm gonna tell mom on you!",
    "Medic!",
};

// Built at its first use, so it exists for whoever asks first, whatever the order of static
// construction.
reviva::CalendarClock& Clock() {
  static reviva::CalendarClock clock;
  return clock;
}

std::time_t Now() { return Clock() ? Clock()() : std::time(nullptr); }

// The first click's minute, in local time, equals its hour.
bool ComplainingRun(std::time_t first) {
  std::tm local{};
  if (!localtime_r(&first, &local)) return false;
  // A first click at 13:13:40 matches, one at 13:14 does not; minutes 24 to 59 can never match.
  return local.tm_hour == local.tm_min;
}

const reviva::RegisterResetForTests kReset([] {
  AboutFirstClickTime.reset();
  AboutComplaintCount = 0;
  Clock() = {};
});

}  // namespace

void reviva::SetAboutClock(CalendarClock clock) { Clock() = std::move(clock); }

TfrmAboutImage::TfrmAboutImage(const reviva::res::ResourceModule& program, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), program_(program) {
  setFixedSize(621, 421);
  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 620, 420);
  Version = new QLabel(this);
  Version->setGeometry(0, 352, 625, 20);
  Version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Version->setAttribute(Qt::WA_TranslucentBackground);
  QFont bold(QStringLiteral("DejaVu Sans"));
  bold.setPixelSize(13);
  bold.setBold(true);
  Version->setFont(bold);
  // Black on the picture's parchment band; the longer complaints run past it onto the night sky,
  // so the letters carry a glow of the parchment's colour.
  Version->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
  auto* glow = new QGraphicsDropShadowEffect(Version);
  glow->setColor(QColor(0xfb, 0xf2, 0xdc));
  glow->setOffset(0, 0);
  glow->setBlurRadius(8);
  Version->setGraphicsEffect(glow);
  // Version lies over part of the picture and gets the clicks there itself, so both labels need
  // the filter.
  Image1->installEventFilter(this);
  Version->installEventFilter(this);
  // The first window keeps the pointer; the destructor clears it only when it is its own.
  if (!frmAboutImage) frmAboutImage = this;
}

TfrmAboutImage::~TfrmAboutImage() {
  if (frmAboutImage == this) frmAboutImage = nullptr;
}

void TfrmAboutImage::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

// Runs at every showing, so the version replaces a complaint left standing from the last one.
void TfrmAboutImage::FormShow() {
  Image1->setPixmap(QPixmap::fromImage(DibToPicture(program_.Bitmap(kBitmapAbout))));
  Version->setText(QStringLiteral("Version ") +
                   QString::fromStdString(GetAppVersionString(reviva::ModuleStrings(program_))));
  if (QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
    move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

bool TfrmAboutImage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Image1 && watched != Version) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return false;
  // A click is a press and a release on the same control.
  if (type == QEvent::MouseButtonPress) {
    pressedOn_ = watched;
    return true;
  }
  // Qt keeps sending mouse events to the widget that got the press, so a release far off the
  // control still comes here; the rectangle test turns it down.
  const bool clicked =
      pressedOn_ == watched && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
  pressedOn_ = nullptr;
  if (clicked) Clicked();
  return true;
}

void TfrmAboutImage::Clicked() {
  // Set once and kept, even when this click closes the window: after a first click at 10:10 the
  // texts 0 to 7 come one by one, and the ninth click closes.
  if (!AboutFirstClickTime) AboutFirstClickTime = Now();
  if (AboutComplaintCount < kAboutComplaints && ComplainingRun(*AboutFirstClickTime)) {
    Version->setText(QString::fromLatin1(kComplaints[AboutComplaintCount]));
    GetSoundEffects().PlaySoundEffectSlot0(kSoundAboutComplaint);
    ++AboutComplaintCount;
    return;
  }
  done(1);
}

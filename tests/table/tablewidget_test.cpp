/*
 * Checks the widget that paints a table buffer, at its own size and scaled. Shows must paint
 * synchronously, so the tests count paint events without running the event loop. Presses take the
 * opposite path, from widget coordinates back to table pixels. Scaled painting is compared with a
 * reference picture drawn by QPainter, since partial repaints must not differ from a full one.
 */
#include "tablewidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <random>

#include "fixturecolours.h"
#include "tablebuffer.h"
#include "tablerig.h"

namespace {

// Counts paint events and keeps the last area before handing the event to the real painting, so
// the widget still draws normally.
class CountingTableWidget : public TableWidget {
 public:
  using TableWidget::TableWidget;
  int paints = 0;
  QRect lastArea;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    lastArea = event->rect();
    TableWidget::paintEvent(event);
  }
};

}  // namespace

TEST(TableWidget, AShowIsOnTheScreenBeforeItReturns) {
  TableRig rig;
  ASSERT_FALSE(rig.loadFailed);
  CountingTableWidget widget(rig.location.Buffer());
  rig.view.SetWidget(&widget);
  widget.resize(widget.sizeHint());
  EXPECT_EQ(widget.sizeHint(), QSize(fixture::kTableWidth, fixture::kTableHeight));
  widget.show();
  QCoreApplication::processEvents();
  // Taken after the event loop has delivered the paints caused by showing the window, so the next
  // increase comes from ShowHandSlot alone.
  const int before = widget.paints;
  rig.view.ShowHandSlot(0, 2);
  EXPECT_EQ(widget.paints, before + 1) << "painted without the event loop";
  EXPECT_EQ(widget.lastArea, QRect(64, 205, 20, 30));
  // The grab starts at the slot's corner, so pixel (1, 1) here is widget pixel (65, 206).
  const QImage shown = widget.grab(QRect(64, 205, 20, 30)).toImage();
  EXPECT_EQ(shown.pixel(1, 1), fixture::kFace);
  EXPECT_EQ(rig.view.GetClientRect(), (Rect{0, 0, fixture::kTableWidth, fixture::kTableHeight}));
  rig.view.SetWaitCursor(true);
  EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
  rig.view.SetWaitCursor(false);
  EXPECT_TRUE(rig.view.TrackPassArrowPress()) << "no button down: a plain click";
  // The widget is declared after the rig and so is destroyed first; the view must let go of it
  // before that.
  rig.view.SetWidget(nullptr);
}

namespace {

constexpr QRgb kFlat = 0xff206020;
constexpr QRgb kMark = 0xffe0c040;

// A flat 618 x 420 table with one marked pixel on its last row.
struct ScaledTable {
  // Declared before the widget, which is built on it and must be destroyed first.
  TableBuffer buffer;
  CountingTableWidget widget{buffer};

  explicit ScaledTable(double scale) {
    QImage flat(618, 420, QImage::Format_RGB32);
    flat.fill(kFlat);
    buffer.SetBackground(flat);
    buffer.BackBuffer().setPixel(100, 419, kMark);
    widget.Attach();
    widget.SetScale(scale);
    widget.resize(widget.ScaledSize());
    widget.show();
    QCoreApplication::processEvents();
  }
  QImage Shown() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Sends a left press at a widget position and returns the table point the signal carried, or
  // (-1000, -1000) if none came. sendEvent delivers before it returns, so the lambda may write to
  // the local by reference.
  QPoint Press(QPointF at) {
    QPoint reached(-1000, -1000);
    const auto c =
        QObject::connect(&widget, &TableWidget::mousePressed, [&](QPoint p, Qt::MouseButton) { reached = p; });
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QObject::disconnect(c);
    return reached;
  }
};

}  // namespace

TEST(TableWidget, AtTwiceTheSizeEachTablePixelIsATwoByTwoBlock) {
  ScaledTable table(2.0);
  EXPECT_EQ(table.widget.ScaledSize(), QSize(1236, 840));
  EXPECT_EQ(table.widget.ClientSize(), QSize(618, 420));
  const QImage shown = table.Shown();
  ASSERT_EQ(shown.size(), QSize(1236, 840));
  // Table pixel (100, 419) doubled covers columns 200 and 201 and rows 838 and 839. The flat
  // neighbours checked below show that nothing is blended at a whole scale.
  for (const QPoint p : {QPoint(200, 838), QPoint(201, 838), QPoint(200, 839), QPoint(201, 839)})
    EXPECT_EQ(shown.pixel(p), kMark) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(199, 839), QPoint(202, 839), QPoint(200, 837), QPoint(0, 0), QPoint(1235, 839)})
    EXPECT_EQ(shown.pixel(p), kFlat) << p.x() << "," << p.y();
}

TEST(TableWidget, AScaledShowRepaintsTheScaledRectangleAtOnce) {
  ScaledTable table(1.6);
  table.buffer.BackBuffer().fill(kMark);
  // Drops the paints made while the table was being set up.
  table.widget.paints = 0;
  table.widget.ShowRect(Rect{10, 20, 30, 40});
  EXPECT_EQ(table.widget.paints, 1) << "painted without the event loop";
  // At 1.6, left 10 becomes 16 and top 20 becomes 32, and the 20 x 20 size becomes 32 x 32. Two
  // spare pixels of width are allowed for the edges.
  EXPECT_TRUE(table.widget.lastArea.contains(QRect(16, 32, 32, 32))) << "covers the table rectangle scaled";
  EXPECT_LE(table.widget.lastArea.width(), 32 + 2);
}

TEST(TableWidget, APressReachesTheTableAtThePointItShows) {
  struct Case {
    double scale;
    QPointF at;
    QPoint table;
  };
  // The table point is the position divided by the scale, rounded down: 201.5 / 2 is 100.75 and
  // gives 100, and 159.9 / 1.6 is about 99.94 and gives 99.
  const Case cases[] = {
      {1.0, {300, 419}, {300, 419}},    {2.0, {0, 0}, {0, 0}},           {2.0, {201.5, 839.5}, {100, 419}},
      {2.0, {1235.9, 838}, {617, 419}}, {2.0, {600, 837.9}, {300, 418}}, {1.6, {160, 671.9}, {100, 419}},
      {1.6, {159.9, 670.3}, {99, 418}}, {1.6, {987.9, 0}, {617, 0}},
  };
  for (const Case& c : cases) {
    ScaledTable table(c.scale);
    EXPECT_EQ(table.Press(c.at), c.table) << c.scale << " at " << c.at.x() << "," << c.at.y();
  }
}

// A scaled repaint draws only the part of the table under it; what it shows must be exactly what
// the whole picture under the same transform and clip shows there, smoothing included.
TEST(TableWidget, AScaledRepaintDrawsWhatTheWholePictureWould) {
  // A fixed seed repeats the same pixels and areas on each run, so a failure can be reproduced.
  std::mt19937 random(618);
  for (const double scale : {1.25, 1.28, 1.6, 1.8, 2.0, 2.5}) {
    SCOPED_TRACE(scale);
    ScaledTable table(scale);
    QImage& back = table.buffer.BackBuffer();
    for (int y = 0; y < back.height(); ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(back.scanLine(y));
      // Noise makes a sampling shift of even one pixel visible. The top byte stays 0xff, as
      // Format_RGB32 requires.
      for (int x = 0; x < back.width(); ++x) row[x] = random() | 0xFF000000u;
    }
    const QSize size = table.widget.ScaledSize();
    for (int k = 0; k < 15; ++k) {
      // Small areas, and tall ones (drawn in one piece rather than in bands).
      const int most = k % 5 ? 90 : 600;
      // The corner lies inside the widget and both sides are at least 1, so the clipped area is
      // never empty.
      const QRect area = QRect(int(random() % unsigned(size.width())), int(random() % unsigned(size.height())),
                               1 + int(random() % unsigned(most)), 1 + int(random() % unsigned(most)))
                             .intersected(QRect(QPoint(0, 0), size));
      QImage whole(size, QImage::Format_RGB32);
      whole.fill(Qt::white);
      {
        QPainter painter(&whole);
        painter.setClipRect(area);
        // Smoothing applies to fractional scales such as 1.25 and is off at 2.0, where pixels are
        // plain blocks.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
        painter.scale(scale, scale);
        painter.drawImage(QPointF(0, 0), back);
      }
      // Painted where the screen has it, so that the device pixels are those of the screen.
      QImage shown(size, QImage::Format_RGB32);
      shown.fill(Qt::white);
      table.widget.render(&shown, area.topLeft(), QRegion(area));
      ASSERT_EQ(shown.copy(area), whole.copy(area))
          << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }
  }
}

TEST(TableWidget, NoPixelOfTheScaledWidgetIsBelowTheTable) {
  for (const double scale : {1.0, 1.25, 1.6, 1.7067, 2.0, 2.5}) {
    ScaledTable table(scale);
    const QSize size = table.widget.ScaledSize();
    // Just inside the far corner, where rounding matters: 618 x 1.7067 is about 1054.74, and the
    // last pixel of a widget 1055 wide would divide back to column 618, one past the table, unless
    // it were clamped.
    const QPoint last = table.widget.ToTable(QPointF(size.width() - 0.01, size.height() - 0.01));
    EXPECT_EQ(last, QPoint(617, 419)) << scale;
  }
}

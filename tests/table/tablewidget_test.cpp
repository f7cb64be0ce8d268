#include "tablewidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>

#include "fixturecolours.h"
#include "tablerig.h"

namespace {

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
  const int before = widget.paints;
  rig.view.ShowHandSlot(0, 2);
  EXPECT_EQ(widget.paints, before + 1) << "painted without the event loop";
  EXPECT_EQ(widget.lastArea, QRect(64, 205, 20, 30));
  const QImage shown = widget.grab(QRect(64, 205, 20, 30)).toImage();
  EXPECT_EQ(shown.pixel(1, 1), fixture::kFace);
  EXPECT_EQ(rig.view.GetClientRect(), (Rect{0, 0, fixture::kTableWidth, fixture::kTableHeight}));
  rig.view.SetWaitCursor(true);
  EXPECT_EQ(widget.cursor().shape(), Qt::WaitCursor);
  rig.view.SetWaitCursor(false);
  EXPECT_TRUE(rig.view.TrackPassArrowPress()) << "no button down: a plain click";
  rig.view.SetWidget(nullptr);
}

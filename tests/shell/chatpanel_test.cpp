/*
 * Checks the chat's layout arithmetic, its history, its key handling and its separate window. The
 * layout functions take plain heights and return a plan, so they are tested without a window. The
 * history and key tests drive real Qt widgets, because scrolling, focus and text blocks belong to
 * what is checked.
 */
#include "chatpanel.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "chathistory.h"
#include "chatpalette.h"
#include "programresources.h"

namespace {

// One row of the table: three inputs, then the expected plan. When resize is false the last two
// numbers are not compared.
struct ShowCase {
  int clientHeight;
  int screenHeight;
  int windowTop;
  bool resize;
  int newHeight;
  int moveUp;
};

TEST(ChatPanel, ShowingGrowsTheWindowByTheScreenHeight) {
  // The new height is 572 where the screen has room, 522 on a screen 600 high and 472 on one 480
  // high. On the 600 screen a window top at 66 moves up by 65, while a top at 65 stays. A window
  // already 472 high is left alone, but 471 still grows.
  const ShowCase cases[] = {
      {418, 768, 100, true, 572, 0}, {418, 600, 100, true, 522, 0 + 65}, {418, 600, 65, true, 522, 0},
      {418, 600, 66, true, 522, 65}, {418, 480, 10, true, 472, 0},       {471, 1080, 0, true, 572, 0},
      {472, 768, 100, false, 0, 0},  {572, 600, 100, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.clientHeight) + " on " + std::to_string(c.screenHeight) + " at " +
                 std::to_string(c.windowTop));
    const ChatPanelLayout layout = ShowChatPanelLayout(c.clientHeight, c.screenHeight, c.windowTop);
    EXPECT_EQ(layout.resize, c.resize);
    if (!c.resize) continue;
    EXPECT_EQ(layout.clientHeight, c.newHeight);
    EXPECT_EQ(layout.moveUp, c.moveUp);
    EXPECT_EQ(layout.minClientHeight, 472);
    EXPECT_EQ(layout.maxClientHeight, 0);
  }
}

TEST(ChatPanel, HidingFixesTheTableHeightOnlyWhenTheWindowWasTaller) {
  ChatPanelLayout layout = HideChatPanelLayout(572);
  EXPECT_TRUE(layout.resize);
  EXPECT_EQ(layout.clientHeight, 418);
  // Equal minimum and maximum fix the height at 418.
  EXPECT_EQ(layout.minClientHeight, 418);
  EXPECT_EQ(layout.maxClientHeight, 418);
  layout = HideChatPanelLayout(418);
  EXPECT_FALSE(layout.resize);
  // Two pixels over the table height are tolerated; 421 is the first height that is cut back.
  EXPECT_FALSE(HideChatPanelLayout(420).resize);
  EXPECT_TRUE(HideChatPanelLayout(421).resize);
}

}  // namespace

namespace {

// A history the size of the main window's, shown, with n lines in it.
struct History {
  explicit History(int lines) {
    // Sized and shown so that the text is laid out and the scroll bar gets a real range.
    memo.resize(618, 53);
    memo.show();
    for (int i = 0; i < lines; ++i) AddChatHistoryLine(memo, "<Ann> line " + std::to_string(i));
  }
  QString First() const { return memo.document()->firstBlock().text(); }
  QString Last() const { return memo.document()->lastBlock().text(); }
  QPlainTextEdit memo;
};

TEST(ChatHistory, PastAThousandLinesTheOldestGoesBeforeTheNextComes) {
  History history(1001);
  EXPECT_EQ(history.memo.document()->blockCount(), 1001);
  EXPECT_EQ(history.First(), "<Ann> line 0");
  AddChatHistoryLine(history.memo, "<Bob> one more");
  EXPECT_EQ(history.memo.document()->blockCount(), 1001);
  EXPECT_EQ(history.First(), "<Ann> line 1");
  EXPECT_EQ(history.Last(), "<Bob> one more");
}

TEST(ChatHistory, TheViewFollowsTheNewestLineUnlessThePlayerScrolledBack) {
  History history(30);
  QScrollBar* bar = history.memo.verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
  AddChatHistoryLine(history.memo, "<Bob> new");
  EXPECT_EQ(bar->value(), bar->maximum());
  // Moves the view off the bottom, as a player reading older lines would; the next line must be
  // added without moving it.
  bar->setValue(3);
  AddChatHistoryLine(history.memo, "<Bob> newer");
  EXPECT_EQ(bar->value(), 3);
  EXPECT_EQ(history.Last(), "<Bob> newer");
}

TEST(ChatHistory, TextsAreTheGamesWindows1252) {
  History history(0);
  AddChatHistoryLine(history.memo, "<Zo\xEB> caf\xE9");
  EXPECT_EQ(history.Last(), QString::fromUtf8("<Zoë> café"));
}

TEST(ChatKeysTest, EnterSendsClearEmptiesAndTypingIntoTheHistoryGoesToTheLine) {
  QWidget window;
  auto* entry = new QLineEdit(&window);
  auto* memo = new QPlainTextEdit(&window);
  int sent = 0;
  new ChatKeys(*entry, *memo, [&] { ++sent; });
  window.show();
  entry->setText("hello");
  QTest::keyClick(entry, Qt::Key_Return);
  QTest::keyClick(entry, Qt::Key_Enter);
  EXPECT_EQ(sent, 2);
  // Both Enter keys only run the callback; the text stays, so emptying the line after sending is
  // the callback's business.
  EXPECT_EQ(entry->text(), "hello");
  QTest::keyClick(entry, Qt::Key_Clear);
  EXPECT_EQ(entry->text(), "");
  memo->setFocus();
  // The history has the focus, yet the letters must land in the entry, with the cursor behind them
  // so that typing can go on.
  QTest::keyClicks(memo, "hi");
  EXPECT_EQ(entry->text(), "hi");
  EXPECT_EQ(entry->cursorPosition(), 2);
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST(ChatWindow, ClosingItRunsTheToggleAndTheButtonsShowTheirPressedPicture) {
  int closed = 0;
  // The callback here only counts and hides nothing, which is why the window is still visible
  // after close.
  TfrmChatPalette palette(reviva::ProgramResources(), [&] { ++closed; });
  EXPECT_EQ(palette.windowTitle(), "Chat");
  EXPECT_GE(palette.minimumWidth(), 250);
  EXPECT_GE(palette.minimumHeight(), 100);
  // The constructor also sets the global pointer to this window.
  EXPECT_EQ(frmChatPalette, &palette);
  palette.show();
  palette.close();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(palette.isVisible());  // the toggle hides it, the close does not
  // Compared as images because QPixmap has no equality operator.
  const QImage up = palette.HappyButton->icon().pixmap(19, 20).toImage();
  palette.HappyButtonMouseDown();
  EXPECT_NE(palette.HappyButton->icon().pixmap(19, 20).toImage(), up);
  palette.ChatText->setText("no table");
  palette.HappyButtonMouseUp();
  EXPECT_EQ(palette.HappyButton->icon().pixmap(19, 20).toImage(), up);
  // Nobody else at a table: the entry stays as it was.
  EXPECT_EQ(palette.ChatText->text(), "no table");
}

}  // namespace

#include "chatpanel.h"

#include <gtest/gtest.h>

namespace {

struct ShowCase {
  int clientHeight;
  int screenHeight;
  int windowTop;
  bool resize;
  int newHeight;
  int moveUp;
};

TEST(ChatPanel, ShowingGrowsTheWindowByTheScreenHeight) {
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
  EXPECT_EQ(layout.minClientHeight, 418);
  EXPECT_EQ(layout.maxClientHeight, 418);
  layout = HideChatPanelLayout(418);
  EXPECT_FALSE(layout.resize);
  EXPECT_FALSE(HideChatPanelLayout(420).resize);
  EXPECT_TRUE(HideChatPanelLayout(421).resize);
}

}  // namespace

/*
 * Checks how a list of five picture slots is loaded from the shared key, saved to it and edited.
 * Loading leaves out paths that the caller's presence test rejects, closes the gaps and lets the
 * selection follow its picture, with -1 for no selection. The gender in gMyGender travels with the
 * same load and save. Presence is looked up in a set, so no picture has to exist on disk.
 */
#include "glimmethistory.h"

#include <gtest/gtest.h>

#include <set>

#include "preferences.h"
#include "preferencesfixture.h"

namespace {

using reviva::GlimmetHistory;

class GlimmetHistoryTest : public PreferencesTest {
 protected:
  // Slot 0 goes to "22001" and slot 4 to "22005". Empty slots are written too, so a second call
  // replaces all that the first one stored.
  void Store(const std::array<const char*, 5>& paths, int selected) {
    auto key = SharedKey();
    ASSERT_TRUE(key);
    for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(key->WriteString(std::to_string(22001 + slot), paths[slot]));
    ASSERT_TRUE(key->WriteInteger("22000", selected));
  }
  // The key is opened without creating it, so a missing key reaches the loader as null.
  GlimmetHistory Load(const std::set<std::string>& present) {
    const auto key = reviva::RegistryKey::Open(kSharedKeyPath, false);
    return reviva::LoadGlimmetSettings(key.get(), [&](const std::string& path) { return present.count(path) > 0; });
  }
};

TEST_F(GlimmetHistoryTest, PicturesKeepTheirSlotsAndTheSelection) {
  Store({"a.jpg", "b.jpg", "c.bmp", "", ""}, 1);
  const GlimmetHistory history = Load({"a.jpg", "b.jpg", "c.bmp"});
  EXPECT_EQ(history.paths, (std::array<std::string, 5>{"a.jpg", "b.jpg", "c.bmp", "", ""}));
  EXPECT_EQ(history.selected, 1);
}

// A file that has gone leaves a gap the later pictures close; the saved slot number would then
// name another picture or none, so the selection follows the picture it named.
TEST_F(GlimmetHistoryTest, TheSelectionIsCheckedAgainstThePicturesThatExist) {
  struct Case {
    const char* name;
    std::set<std::string> present;
    int stored;
    int selected;
  };
  // With b.jpg gone, a stored 2 named c.jpg, which moves to slot 1, while a stored 1 named b.jpg
  // itself and gives -1. Slot 4 is empty even with all four pictures present.
  const Case cases[] = {
      {"the selected picture moves forward", {"a.jpg", "c.jpg", "d.jpg"}, 2, 1},
      {"the selected picture has gone", {"a.jpg", "c.jpg", "d.jpg"}, 1, -1},
      {"a slot past the pictures", {"a.jpg"}, 3, -1},
      {"an empty slot", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}, 4, -1},
      {"out of range", {"a.jpg", "b.jpg"}, 7, -1},
      {"negative", {"a.jpg", "b.jpg"}, -5, -1},
      {"none selected", {"a.jpg", "b.jpg"}, -1, -1},
      {"the first picture, the others gone", {"a.jpg"}, 0, 0},
      {"the last picture, all before it gone", {"d.jpg"}, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store({"a.jpg", "b.jpg", "c.jpg", "d.jpg", ""}, c.stored);
    const GlimmetHistory history = Load(c.present);
    EXPECT_EQ(history.selected, c.selected);
    EXPECT_EQ(history.HasSelection(), c.selected >= 0);
    if (c.selected >= 0) {
      EXPECT_TRUE(c.present.count(history.paths[size_t(c.selected)]));
    }
  }
}

TEST_F(GlimmetHistoryTest, SavingWritesThePathsTheSelectionAndTheGender) {
  GlimmetHistory history;
  history.Add("old.jpg");
  // The newest picture goes to the front, so new.bmp takes slot 0 and selection 1 means old.jpg.
  history.Add("new.bmp");
  history.selected = 1;
  gMyGender = 2;
  auto key = SharedKey();
  ASSERT_TRUE(key);
  ASSERT_TRUE(reviva::SaveGlimmetSettings(*key, history));
  EXPECT_EQ(key->ReadString("22001", "?"), "new.bmp");
  EXPECT_EQ(key->ReadString("22002", "?"), "old.jpg");
  // An unused slot is written as an empty text; a missing value would read as "?".
  EXPECT_EQ(key->ReadString("22005", "?"), "");
  EXPECT_EQ(key->ReadInteger("22000", 9), 1);
  EXPECT_EQ(key->ReadInteger("20018", 9), 2);

  // Changed first, so that the 2 checked below must come from the key.
  gMyGender = 1;
  const GlimmetHistory back = Load({"old.jpg", "new.bmp"});
  EXPECT_EQ(back, history);
  EXPECT_EQ(gMyGender, 2);
}

TEST_F(GlimmetHistoryTest, AMissingKeyReadsAsNoPicturesAndTheDefaultGender) {
  gMyGender = 2;
  const GlimmetHistory history = Load({"a.jpg"});
  EXPECT_EQ(history, GlimmetHistory{});
  EXPECT_FALSE(history.HasSelection());
  EXPECT_EQ(gMyGender, 1);
}

TEST(GlimmetHistoryEdits, DeletingTheSelectedPictureMovesTheLaterOnesForward) {
  GlimmetHistory history;
  // Added last to first, as each one goes to the front: the loop ends with a.jpg in slot 0 and
  // e.jpg in slot 4.
  for (const char* path : {"e.jpg", "d.jpg", "c.jpg", "b.jpg", "a.jpg"}) history.Add(path);
  history.Add("new.jpg");  // a sixth drops the oldest
  EXPECT_EQ(history.paths, (std::array<std::string, 5>{"new.jpg", "a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
  EXPECT_EQ(history.selected, 0);
  history.selected = 1;
  // b.jpg moves into slot 1, but the selection is cleared and does not pass to it.
  history.DeleteSelected();
  EXPECT_EQ(history.paths, (std::array<std::string, 5>{"new.jpg", "b.jpg", "c.jpg", "d.jpg", ""}));
  EXPECT_EQ(history.selected, -1);
  history.DeleteSelected();  // nothing selected: nothing changes
  EXPECT_EQ(history.paths[0], "new.jpg");
}

}  // namespace

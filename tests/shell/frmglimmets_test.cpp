// The player's own pictures: the fit, the history of five, the menu and the button's glyph, the
// sounds, the refusals, and the settings they are kept in.
#include "frmglimmets.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "datafolder.h"
#include "players.h"
#include "preferences.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "settingsroot.h"
#include "soundeffects.h"
#include "toldmessages.h"

namespace {

// Keeps the ids in the order they were asked for, so a test can check the sequence as well as the
// sounds themselves.
struct RecordedSounds : SoundEffects {
  std::vector<int32_t> played;
  void PlaySoundEffect(int32_t id) override { played.push_back(id); }
};

// The fill is needed because a QImage made from a size starts with uninitialised pixels.
QImage Picture(int width, int height, QColor colour = Qt::darkGreen) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// Gives each test a form over its own settings root and data folder, with a Glimmet as the
// player's character. Members are destroyed in reverse order, so the form must stay below the
// players and sounds it works with.
class GlimmetsTest : public testing::Test {
 protected:
  void SetUp() override {
    reviva::SetSettingsRoot(dir.path().toStdString() + "/settings");
    data.Install({"plaGlimmet_Gal.dll", "plaTov.dll"});
    players.SetFolder(data.Path());
    gMyPuppetFile = "plaGlimmet_Gal.dll";
    form.emplace(players);
    // The lambdas read chosen and clipboard when the form calls them, so a test can set either one
    // after SetUp.
    form->SetHost(
        TfrmGlimmets::Host{nullptr, nullptr, [this](QWidget*) { return chosen; }, [this] { return clipboard; }});
  }
  void TearDown() override {
    // The form goes first, while the temporary settings root is still in force.
    form.reset();
    reviva::SetSettingsRoot(std::string());
  }
  std::string WriteJpeg(const std::string& name, int width, int height) {
    const std::string path = dir.path().toStdString() + "/" + name;
    EXPECT_TRUE(Picture(width, height).save(QString::fromStdString(path), "JPEG"));
    return path;
  }
  // Start-up is over: the settings were read and the first refresh made.
  void StartedUp() {
    form->LoadGlimmetSettings(nullptr);
    form->RefreshGlimmet();
    // Whatever sounded during start-up is dropped, so a test sees just the sounds of its own
    // steps.
    sounds.played.clear();
  }

  // Declared first, so it is set up before the other members and ends after them.
  reviva::ResetForTestsScope fresh;
  QTemporaryDir dir;
  DataFolder data;
  TfrmPlayers players;
  ToldMessages told;
  RecordedSounds sounds;
  // Refers to sounds, so it must be declared after it and be gone before it.
  reviva::ScopedInstall<SoundEffects, SoundEffects> soundsInstalled{SoundEffectsSeam(), sounds};
  std::optional<TfrmGlimmets> form;
  std::vector<std::string> chosen;
  QImage clipboard;
};

TEST_F(GlimmetsTest, PicturesAreMadeToFitWithoutGrowing) {
  struct Case {
    QSize given;
    QSize kept;
  };
  // The limit is 64 x 80 with the proportions kept: 640 x 480 shrinks tenfold to 64 x 48, while
  // 100 x 200 is bound by its height, 80 / 200 = 0.4, giving 40 x 80. For 1000 x 10 the height
  // would be 0.64, and it must come out as 1, not 0.
  for (const Case c : {Case{{640, 480}, {64, 48}}, Case{{32, 32}, {32, 32}}, Case{{100, 200}, {40, 80}},
                       Case{{64, 80}, {64, 80}}, Case{{1000, 10}, {64, 1}}}) {
    EXPECT_EQ(GlimmetImages::Fitted(Picture(c.given.width(), c.given.height())).size(), c.kept) << c.given.width();
  }
  // An empty picture has no proportions to keep and must come back empty.
  EXPECT_TRUE(GlimmetImages::Fitted(QImage()).isNull());
}

TEST_F(GlimmetsTest, ASixthPictureDropsTheOldestAndDeletingMovesTheRestForward) {
  StartedUp();
  // The widths run from 11 to 16, so each picture can be told from the others: slot 0 ends with p6
  // at width 16, slot 4 with p2 at width 12, and p1 is gone.
  for (int n = 1; n <= 6; ++n) form->AddGlimmetImage(Picture(10 + n, 10), "p" + std::to_string(n) + ".jpg");
  const GlimmetImages& images = form->Images();
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(images.At(slot).path, "p" + std::to_string(6 - slot) + ".jpg");
    EXPECT_EQ(images.At(slot).picture.width(), 16 - slot);
  }
  EXPECT_EQ(images.Selected(), 0);
  // Slot 1 holds p5. Once it is deleted, p4, p3 and p2 move to slots 1, 2 and 3, and slot 4 is
  // empty. No neighbour takes over the selection.
  form->SelectGlimmetImage(1);
  form->DeleteSelectedGlimmetImage();
  EXPECT_FALSE(form->HasSelectedPicture());
  EXPECT_EQ(images.At(1).path, "p4.jpg");
  EXPECT_EQ(images.At(3).path, "p2.jpg");
  EXPECT_TRUE(images.At(4).picture.isNull());
  // An emptied slot's menu item goes back to its fixed text instead of keeping the old path.
  EXPECT_EQ(form->PictureItem(4)->text(), "Glimmet Image");
  EXPECT_FALSE(form->PictureItem(4)->isEnabled());
  // Without a selection deleting changes nothing.
  form->DeleteSelectedGlimmetImage();
  EXPECT_EQ(images.At(1).path, "p4.jpg");
}

TEST_F(GlimmetsTest, ThePictureFromAJpegFileIsSelectedAndShownOnTheButton) {
  QPushButton button;
  button.resize(44, 44);
  form->SetPuppetButton(&button);
  StartedUp();
  chosen = {WriteJpeg("me.jpg", 640, 480)};
  // Entry 1 takes the picture from the host's file chooser, entry 0 from the clipboard.
  form->HandleGlimmetMenuSelection(1);
  ASSERT_TRUE(form->HasSelectedPicture());
  EXPECT_EQ(form->SelectedPicture().size(), QSize(64, 48));
  EXPECT_EQ(form->PictureItem(0)->text().toStdString(), chosen[0]);
  EXPECT_TRUE(form->PictureItem(0)->isChecked());
  EXPECT_TRUE(form->PictureItem(0)->isEnabled());
  EXPECT_EQ(form->Glyph().size(), QSize(40, 40));
  // The picture fills the glyph's middle; the triangle marks the corner.
  EXPECT_EQ(form->Glyph().pixelColor(20, 20).green(), QColor(Qt::darkGreen).green());
  EXPECT_EQ(form->Glyph().pixelColor(33, 33), QColor(Qt::black));
  EXPECT_FALSE(button.icon().isNull());
  // A picture from a file asks for 9141 alone; a paste asks for 9140 before it.
  EXPECT_EQ(sounds.played, (std::vector<int32_t>{9141}));
  EXPECT_TRUE(told.messages.empty());
}

TEST_F(GlimmetsTest, RefusedFilesSayWhyAndChangeNothing) {
  StartedUp();
  const std::string broken = dir.path().toStdString() + "/broken.jpg";
  std::ofstream(broken) << "not a picture";
  const std::string huge = dir.path().toStdString() + "/huge.jpg";
  {
    // A header that claims 60000 x 60000.
    std::string bytes = std::string("\xFF\xD8\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03", 12) + std::string(20, '\x01');
    // Binary mode keeps the bytes from being changed as line ends. The header string needs its
    // explicit length of 12, because it contains a zero byte at which a plain C string would stop.
    std::ofstream(huge, std::ios::binary) << bytes;
  }
  // me.png was never written, yet the answer is -1 and the message is about the type, so the
  // extension is judged before the file is opened. A supported extension whose content does not
  // load gives 0.
  EXPECT_EQ(form->SetGlimmetImageFromPath(dir.path().toStdString() + "/me.png"), -1);
  EXPECT_EQ(form->SetGlimmetImageFromPath(broken), 0);
  EXPECT_EQ(form->SetGlimmetImageFromPath(huge), 0);
  EXPECT_EQ(told.messages, (std::vector<std::string>{
                               "Unsupported image file type.  Only BMP and JPEG files may be used for Glimmet images.",
                               "An error occurred opening the file.", "An error occurred opening the file."}));
  EXPECT_FALSE(form->HasSelectedPicture());
  EXPECT_TRUE(sounds.played.empty());
}

TEST_F(GlimmetsTest, WithoutAGlimmetThePicturesRest) {
  StartedUp();
  form->AddGlimmetImage(Picture(30, 30), "a.jpg");
  gMyPuppetFile = "plaTov.dll";
  form->RefreshGlimmet();
  EXPECT_FALSE(form->PictureItem(0)->isEnabled());
  // After this, messages 0 and 1 belong to the two menu calls below.
  told.messages.clear();
  // With both a clipboard picture and a chosen file on offer, the refusals can only come from the
  // character.
  clipboard = Picture(20, 20);
  chosen = {"a.jpg"};
  form->HandleGlimmetMenuSelection(0);
  form->HandleGlimmetMenuSelection(1);
  ASSERT_EQ(told.messages.size(), 2u);
  // rfind with position 0 matches only at the start, so this checks how the message begins and
  // leaves its remainder open.
  EXPECT_EQ(told.messages[0].rfind("A new Glimmet image can only be pasted when your puppet is set to an Glimmet.", 0),
            0u);
  EXPECT_EQ(
      told.messages[1].rfind("A new Glimmet image can not be set from a file unless you are using an Glimmet.", 0), 0u);
  // A new picture would have pushed a.jpg into slot 1.
  EXPECT_EQ(form->Images().At(1).path, "");
}

TEST_F(GlimmetsTest, StartUpIsSilentAndAPasteAfterItSoundsTwice) {
  // Start-up is spelled out here because StartedUp would clear the very sounds this test looks
  // for.
  form->AddGlimmetImage(Picture(30, 30), "a.jpg");
  form->LoadGlimmetSettings(nullptr);
  form->RefreshGlimmet();
  EXPECT_TRUE(sounds.played.empty());
  // The clipboard still holds a null image, so the paste is refused with a message.
  form->HandleGlimmetMenuSelection(0);
  EXPECT_EQ(told.messages.back().rfind("A new Glimmet image can only be pasted when there is a picture", 0), 0u);
  clipboard = Picture(200, 100);
  form->HandleGlimmetMenuSelection(0);
  EXPECT_EQ(sounds.played, (std::vector<int32_t>{9140, 9141}));
  EXPECT_EQ(form->PictureItem(0)->text(), "Pasted Image");
  // 200 x 100 is scaled by 64 / 200 = 0.32 to 64 x 32.
  EXPECT_EQ(form->SelectedPicture().size(), QSize(64, 32));
}

TEST_F(GlimmetsTest, TheHistoryComesBackFromTheSettings) {
  const std::string a = WriteJpeg("a.jpg", 640, 480);
  const std::string b = WriteJpeg("b.jpg", 32, 32);
  StartedUp();
  form->SetGlimmetImageFromFile(a);
  form->SetGlimmetImageFromFile(b);
  clipboard = Picture(10, 10);
  form->HandleGlimmetMenuSelection(0);  // a pasted picture has no file to keep
  // The slots now hold the pasted picture, b and a. The pasted one is not saved, so b and a come
  // back in slots 0 and 1, and the selection has to move from 2 to 1 to stay on a.
  form->SelectGlimmetImage(2);
  gMyGender = 2;
  {
    // The inner scope closes the writing key before the settings are opened again for reading.
    auto key = reviva::RegistryKey::Open("Software\\Quenderly\\Glimmets\\1.0", true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(form->SaveGlimmetSettings(*key));
  }
  // Set to a different value, so the 2 found below must have come from the settings.
  gMyGender = 1;
  sounds.played.clear();
  // A second form has no pictures of its own, so all it shows was read back.
  TfrmGlimmets again(players);
  const auto key = reviva::RegistryKey::Open("Software\\Quenderly\\Glimmets\\1.0", false);
  ASSERT_TRUE(key);
  again.LoadGlimmetSettings(key.get());
  EXPECT_EQ(again.Images().At(0).path, b);
  EXPECT_EQ(again.Images().At(1).path, a);
  EXPECT_TRUE(again.Images().At(2).picture.isNull());
  EXPECT_EQ(again.Images().Selected(), 1);
  EXPECT_EQ(again.SelectedPicture().size(), QSize(64, 48));
  EXPECT_EQ(gMyGender, 2);
  EXPECT_TRUE(sounds.played.empty());  // read while the program starts
}

}  // namespace

#pragma once
// A fresh settings folder, start values of every global and a scripted desktop for each test.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "preferencehost.h"
#include "registrykey.h"
#include "resetfortests.h"
#include "seam.h"
#include "shellprompts.h"

// Answers the full-screen question as the test says and keeps the questions asked.
class FullScreenAnswers : public ShellPrompts {
 public:
  bool AskRunFullScreen(const std::string& text) override {
    questions.push_back(text);
    return answerYes;
  }
  bool answerYes = false;
  std::vector<std::string> questions;
};

// Remembers what loading asked of the windows and answers saving from fields.
class RecordingHost : public reviva::PreferenceHost {
 public:
  reviva::DisplaySize DesktopSize() override { return desktop; }
  std::vector<reviva::ScreenRect> Screens() override { return screens; }
  void MoveMainWindow(reviva::WindowPlace place) override { moved.push_back(place); }
  reviva::WindowPlace MainWindowPlace() override { return mainPlace; }
  void ShowScorePad(reviva::ScorePadPlace place) override { scorePadShown.push_back(place); }
  bool ScorePadVisible() override { return scorePadVisible; }
  reviva::ScorePadPlace ScorePadWindowPlace() override { return scorePadPlace; }
  std::string CharacterFile(Seat seat) override { return characterFiles[seat]; }
  std::string LocationFile() override { return locationFile; }
  int LocationView() override { return locationView; }
  void LoadGlimmetSettings(const reviva::RegistryKey* key) override { glimmetLoads.push_back(key != nullptr); }
  void SaveGlimmetSettings(reviva::RegistryKey& key) override { key.WriteInteger("22000", 3); }

  reviva::DisplaySize desktop{1024, 768};
  std::vector<reviva::ScreenRect> screens{{0, 0, 1024, 768}};
  reviva::WindowPlace mainPlace{100, 100};
  bool scorePadVisible = false;
  reviva::ScorePadPlace scorePadPlace;
  std::string characterFiles[5] = {"", "", "plaTov.dll", "plaRix.dll", "plaBem.dll"};
  std::string locationFile = "locLunaford.dll";
  int locationView = 151;

  std::vector<reviva::WindowPlace> moved;
  std::vector<reviva::ScorePadPlace> scorePadShown;
  std::vector<bool> glimmetLoads;
};

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static std::unique_ptr<reviva::RegistryKey> GameKey();
  static std::unique_ptr<reviva::RegistryKey> SharedKey();
  // Whole contents of every file in the settings folder.
  std::string AllSettingsText() const;
  // Names of the files in the settings folder, recursively.
  std::vector<std::string> SettingsFiles() const;

  reviva::ResetForTestsScope reset_;
  QTemporaryDir folder_;
  RecordingHost host_;
  FullScreenAnswers prompts_;
  reviva::ScopedInstall<ShellPrompts, ShellPrompts> promptsInstalled_{ShellPromptsSeam(), prompts_};
};

#pragma once
// The main window: the table with the chat panel below it, the menus and their handlers, the
// 50 ms timer that steps the game and the message hook that feeds it clicks and keys, and the
// close that ends the program in order. The game's parts are wired in GameWiring, start-up is
// GameStartUp's and full-screen mode FullScreenWindow's; the handlers call into them.
#include <QMainWindow>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appmessage.h"
#include "menustate.h"
#include "shellwindows.h"
#include "shutdown.h"
#include "testtableservice.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class FullScreenWindow;
class GameStartUp;
class GameWiring;
class LocationMenus;
class MainPreferenceHost;
class OwnPictures;
class CreditsPeek;
class ScreenTableView;
class ShellPrompts;
class TableWidget;
class TfrmAboutImage;
class TfrmBoss;
class TfrmChatPalette;
class TfrmLocation;
class TfrmOpponents;
class TfrmSettings;
class TfrmPlayers;
class TfrmGameHelpers;
class TfrmPlugIns;
class Tfrmgamerules;

namespace reviva::res {
class ResourceModule;
}

extern uint8_t gWelcomeAsked;

struct MainWindowOptions {
  // The game's data folder: the plug-ins are looked for here.
  std::string folder = ".";
  // The program's own module; none uses the embedded one.
  const reviva::res::ResourceModule* program = nullptr;
  // Who answers the game's questions and reads its messages; none shows the dialogs.
  ShellPrompts* answers = nullptr;
  // The test entry: a network table by address in place of the online service.
  std::optional<TestTableOptions> testTable;
};

class Tfrmmain : public QMainWindow, public AppMessageTarget, public ShellWindows {
  Q_OBJECT

 public:
  using Options = MainWindowOptions;

  Tfrmmain() : Tfrmmain(Options()) {}
  explicit Tfrmmain(Options options);
  ~Tfrmmain() override;

  // Fields the hook keeps.
  bool StartingUp = true;
  uint32_t LastMessage[7] = {};  // window, message, wParam, lParam, time, x, y (client)
  bool CtrlKeyDown = false;
  bool ShiftKeyDown = false;

  // The form's components.
  TableWidget* Table = nullptr;
  QWidget* ChatPanel = nullptr;
  QLineEdit* ChatText = nullptr;
  QPushButton* SendButton = nullptr;
  QPlainTextEdit* ChatHistory = nullptr;
  QPushButton* HappyButton = nullptr;
  QPushButton* SadButton = nullptr;
  QPushButton* WinkButton = nullptr;
  QPushButton* CryButton = nullptr;
  QPushButton* PuppetButton = nullptr;
  QTimer* Timer1 = nullptr;

  QMenu* File1 = nullptr;
  QMenu* Edit1 = nullptr;
  QMenu* Game1 = nullptr;
  QMenu* Network1 = nullptr;
  QMenu* Help1 = nullptr;
  QMenu* QuitandSwitchTo1 = nullptr;
  QMenu* Location1 = nullptr;
  QMenu* View1 = nullptr;
  QMenu* AddPlayer1 = nullptr;
  QMenu* RemovePlayer1 = nullptr;
  QAction* NewsoloGame1 = nullptr;
  QAction* Close1 = nullptr;
  QAction* BossComing1 = nullptr;
  QAction* Quit1 = nullptr;
  QAction* SwitchTo[4] = {};
  QAction* Undo1 = nullptr;
  QAction* Cut1 = nullptr;
  QAction* Copy1 = nullptr;
  QAction* Paste1 = nullptr;
  QAction* Clear1 = nullptr;
  QAction* Preferences1 = nullptr;
  QAction* Rules1 = nullptr;
  QAction* Opponents1 = nullptr;
  QAction* SoloStats1 = nullptr;
  QAction* ShowScorePad1 = nullptr;
  QAction* ShowLastTrick1 = nullptr;
  QAction* Tutor1 = nullptr;
  QAction* Telepathy1 = nullptr;
  QAction* Embark1 = nullptr;
  QAction* LeaveGame1 = nullptr;
  QAction* RestartGame1 = nullptr;
  QAction* ShowQORQuenderly1 = nullptr;
  QAction* PemrysRevivaHelp1 = nullptr;
  QAction* AboutGlimmetReviva1 = nullptr;
  QAction* Support1 = nullptr;
  QAction* Orvakcom1 = nullptr;
  QAction* Quenderlycom1 = nullptr;

  // The game's parts the main window holds.
  OwnPictures& Pictures() { return *ownPictures_; }
  TfrmSettings& Settings() { return *settings_; }
  TfrmLocation& Location();
  ScreenTableView& View();
  TfrmPlayers& Players();
  TfrmPlugIns& PlugIns();
  TfrmGameHelpers& Sequences();

  void FormShow();
  // The start-up failed (a plug-in could not be loaded): the player was told, the window closes.
  bool StartUpFailed() const { return startUpFailed_; }
  void UpdateMenus() override;
  // The menu state worked out last.
  const MenuState& MenusShown() const { return menus_; }
  void HideChatPanel() override;
  void ShowChatPanel() override;
  // The chat of a table that starts: the chat window when the player prefers it, else the panel.
  void ShowTableChat() override;
  bool FullScreenShown() const;
  // The frame's width outside full-screen mode: the table's texts are placed by it.
  int NormalWidth() const;

  bool AppMessage(const HookMessage& message) override;
  void FormActivate();
  void FormDeactivate();
  // Questions and dialogs of the shell keep the hook inert while they are open.
  void BeginModal() override { ++modalDepth_; }
  void EndModal() override { --modalDepth_; }
  bool HookActive() const;
  bool PeekCreditsPicture(int32_t x, int32_t y) override;

  QPoint GetLastClickPoint() const { return QPoint(int(LastMessage[5]), int(LastMessage[6])); }
  // The pointer in the table's coordinates.
  QPoint GetMousePoint() const;

  void Timer1Timer();
  // The game is stepped (by the timer, a click, a key or the sequencer) only from the event
  // loop itself: never inside a modal dialog or a wait that a step of the game opened.
  bool GameStepAllowed() const;

  // Menu handlers of the shell.
  void NewsoloGame1Click();
  void BossComing1Click();
  void Quit1Click() { close(); }
  void Copy1Click();
  void Rules1Click();
  void Preferences1Click();
  void Opponents1Click();
  void SoloStats1Click();
  void ShowScorePad1Click();
  void Undo1Click();
  void ShowLastTrick1Click();
  void Tutor1Click();
  void Telepathy1Click();
  void PemrysRevivaHelp1Click();
  void Embark1Click();
  void LeaveGame1Click();
  void RestartGame1Click();
  void ShowQORQuenderly1Click();
  void AboutGlimmetReviva1Click();
  void OpenWebPage(const char* address);

  // The chat panel's handlers, and the switch between the panel and the chat window.
  void SendButtonClick();
  void HappyButtonClick();
  void WinkButtonClick();
  void SadButtonClick();
  void CryButtonClick();
  void ShowChatWindow1Click();
  TfrmChatPalette* ChatPalette() const { return chatPalette_; }
  void SwitchToGame(int number);
  void LaunchGame(const std::string& fileName);

  // The close's steps (tests record them); none runs the real ones.
  void SetShutdownSteps(ShutdownSteps* steps) { shutdownOverride_ = steps; }
  bool SwitchingGame = false;
  // Where a dropped picture goes instead of the own-picture form (tests).
  std::function<void(const std::string& path)> setGlimmetImageFromFile;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildChatPanel(QWidget* central);
  void ConnectChatPanel();
  // The entry line with an emote's suffix sent to the table.
  void SendChat(const char* suffix);
  void SetClientHeight(int height, int minHeight, int maxHeight);
  void SetClientWidth(int width);
  int MenuBarHeight() const;
  void LayOutChatPanel(int clientHeight);
  void Tell(const std::string& text);
  QPoint ToClient(int globalX, int globalY) const;
  bool ChatHasFocus() const;
  void AskWelcome();
  void DoSequenceStep();
  // Runs one entry into the game when GameStepAllowed; anything that reaches the game while it
  // runs (a tick inside its dialog) is dropped.
  template <class Step>
  void RunGameStep(Step&& step);

  Options options_;
  const reviva::res::ResourceModule* program_;
  std::unique_ptr<GameWiring> game_;
  std::unique_ptr<FullScreenWindow> fullScreen_;
  std::unique_ptr<OwnPictures> ownPictures_;
  std::unique_ptr<MainPreferenceHost> preferenceHost_;
  std::unique_ptr<GameShutdownSteps> steps_;
  std::unique_ptr<GameStartUp> startUp_;
  std::unique_ptr<CreditsPeek> creditsPeek_;
  Tfrmgamerules* rules_ = nullptr;
  TfrmSettings* settings_ = nullptr;
  TfrmOpponents* opponents_ = nullptr;
  TfrmBoss* boss_ = nullptr;
  TfrmAboutImage* about_ = nullptr;
  TfrmChatPalette* chatPalette_ = nullptr;
  LocationMenus* locationMenus_ = nullptr;
  AppMessageFilter* hook_ = nullptr;
  QWidget* central_ = nullptr;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  int minClientHeight_ = 0;
  int maxClientHeight_ = 0;
  ShutdownSteps* shutdownOverride_ = nullptr;
  MenuState menus_;
  std::vector<std::string> removePlayerShown_;
  int modalDepth_ = 0;
  int gameStepDepth_ = 0;
  bool shown_ = false;
  bool closed_ = false;
  bool startUpFailed_ = false;
};

extern Tfrmmain* frmmain;

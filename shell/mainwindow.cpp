/*
 * Builds and runs the main window: lays out the table and chat panel, fills the menus and feeds
 * clicks, keys and timer ticks to the game. Input reaches AppMessage through the message hook and
 * time reaches Timer1Timer. Presses, keys and ticks enter the game through RunGameStep, which
 * drops them while another step or a modal dialog is running. StartingUp, closed_ and modalDepth_
 * together decide when input counts, and UpdateMenus brings the menus back in line with the game's
 * state. The constructor wires the parts, the first show runs the start-up and the first close
 * runs the shutdown steps.
 */
#include "mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "aboutimage.h"
#include "boss.h"
#include "chatpanel.h"
#include "creditspeek.h"
#include "dropfiles.h"
#include "frmgamehelpers.h"
#include "frmgamerules.h"
#include "frmglimmets.h"
#include "frmopponents.h"
#include "frmsettings.h"
#include "frmstatistics.h"
#include "fullscreenwindow.h"
#include "gameflow.h"
#include "gamestate.h"
#include "gamewiring.h"
#include "help.h"
#include "locationmenus.h"
#include "mainpreferencehost.h"
#include "netmembership.h"
#include "netplayers.h"
#include "ownpictures.h"
#include "peersession.h"
#include "preferences.h"
#include "programresources.h"
#include "programstrings.h"
#include "random.h"
#include "scoring.h"
#include "screenmode.h"
#include "sequencer.h"
#include "startup.h"
#include "tableinput.h"
#include "tableservice.h"
#include "tabletext.h"
#include "tablewidget.h"
#include "tutor.h"
#include "undo.h"
#include "version.h"

Tfrmmain* frmmain = nullptr;
// Nonzero once the welcome question was put in this run; the constructor clears it, so each new
// window may ask again.
uint8_t gWelcomeAsked = 0;

namespace {

constexpr const char* kTitle = "Pemry's Reviva";
constexpr const char* kSupportAddress = "https://www.quenderly.example/support/reviva/";
constexpr const char* kPublisherAddress = "https://www.orvak.example/";

constexpr const char* kTelepathyText =
    "Clicking player's heads will now show you what's on their minds. For entertainment purposes "
    "only.\r\rFor more information see the User Manual.";

QString Text(const std::string& windows1252) { return FromWindows1252(windows1252); }

}  // namespace

// The flags leave out the maximise button, because the width is fixed to the table's. The order
// below matters: several parts take references to earlier ones, and the size setters need
// fullScreen_ to exist.
Tfrmmain::Tfrmmain(Options options)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      options_(std::move(options)),
      program_(options_.program ? options_.program : &reviva::ProgramResources()) {
  // Set before the parts are built, so whatever the later steps call can already reach the window
  // through the global.
  frmmain = this;
  StartingUp = true;
  SeedRandom();
  gFirstRun = 0;
  gShowMessages = 1;
  gWelcomeAsked = 0;
  gMain.PlayStep = 0;
  reviva::RecordDesktopSize();

  setWindowTitle(QString::fromLatin1(kTitle) + " " +
                 QString::fromStdString(GetAppVersionString(reviva::ModuleStrings(*program_))));

  game_ = std::make_unique<GameWiring>(options_.folder, *program_, *this, *this, options_.answers);
  if (options_.testTable) {
    game_->Network().UseTestTable(*options_.testTable);
    setWindowTitle(windowTitle() + " - " + Text(options_.testTable->name) + " (test table)");
  }
  TfrmLocation& location = game_->Location();
  // NormalWidth reads fullScreen_, which is made further down, so this callback must not run
  // before then.
  location.SetWindowWidth([this] { return NormalWidth(); });
  // The global keeps a plain pointer to the form while ownPictures_ takes the ownership; the
  // destructor clears the global before the form goes.
  auto glimmets = std::make_unique<TfrmGlimmets>(game_->Players(), this);
  frmGlimmets = glimmets.get();
  ownPictures_ = std::move(glimmets);
  // Made now: the network tells it whether OK is allowed even before it was first shown.
  settings_ = new TfrmSettings(game_->Players(), *ownPictures_, *this, this);

  central_ = new QWidget(this);
  setCentralWidget(central_);
  Table = new TableWidget(location.Buffer(), central_);
  Table->setGeometry(0, 0, kClientWidth, kTableHeight);
  game_->SetTable(Table);
  BuildChatPanel(central_);
  // Needs settings_ and the PuppetButton that BuildChatPanel has just made, so it can't move above
  // them.
  frmGlimmets->FormCreate(*settings_);
  frmGlimmets->SetPuppetButton(PuppetButton);
  // Settings opened from the own-picture form get the same BeginModal and EndModal pair as the
  // menu's Preferences, so the hook stays inert meanwhile.
  frmGlimmets->SetHost(TfrmGlimmets::Host{[this](int page) {
                                            BeginModal();
                                            settings_->Execute(page);
                                            EndModal();
                                          },
                                          [] { SendMyProfile(false); }, nullptr, nullptr});
  ConnectChatPanel();
  // The network's tick obeys the same three conditions that make Timer1Timer return early,
  // wherever the tick is called from.
  game_->Network().SetTickGate([this] { return !StartingUp && !closed_ && !game_->InfoTip().Held(); });
  game_->Network().SetStepGate([this] { return GameStepAllowed(); });
  BuildMenus();
  // The callback gives the table its normal size again and lays the window out from the stored
  // client sizes. The setters keep those up to date in full-screen mode too, so a change made
  // there isn't lost.
  fullScreen_ = std::make_unique<FullScreenWindow>(*this, *central_, *Table, *ChatPanel, [this] {
    Table->resize(clientWidth_, kTableHeight);
    SetClientWidth(clientWidth_);
    SetClientHeight(clientHeight_, minClientHeight_, maxClientHeight_);
  });
  // Both setters ask fullScreen_ for its mode, so they come after it is made. A maximum height of
  // 0 means no upper limit.
  SetClientWidth(kClientWidth);
  SetClientHeight(526, kHiddenClientHeight, 0);

  // Made before steps_ and startUp_, which are both handed a reference to it; the destructor takes
  // them down the other way round.
  preferenceHost_ = std::make_unique<MainPreferenceHost>(*this, *fullScreen_, *game_, *ownPictures_);
  steps_ = std::make_unique<GameShutdownSteps>(*game_, *preferenceHost_);
  connect(&location, &TfrmLocation::clientWidthWanted, this, [this](int width) { SetClientWidth(width); });
  locationMenus_ = new LocationMenus(location, Location1, View1, this);
  connect(locationMenus_, &LocationMenus::locationChosen, this,
          [this](const QString& file) { PlugIns().ChangeLocationPlugIn(file.toStdString()); });
  // Takes the location menus and the Add Player menu, so BuildMenus must have run.
  startUp_ = std::make_unique<GameStartUp>(*game_, *preferenceHost_, *this, *locationMenus_, *AddPlayer1);

  hook_ = new AppMessageFilter(*this, *this, this);
  // Twenty ticks a second. They start to arrive before the start-up is done, but Timer1Timer
  // ignores them until FormShow clears StartingUp.
  Timer1 = new QTimer(this);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, &Tfrmmain::Timer1Timer);
  Timer1->start();
  creditsPeek_ = std::make_unique<CreditsPeek>(location, *this, *Timer1, *this);
}

// Takes the window apart against the order of construction. The hook goes first, so no message
// reaches a half-destroyed window; then the parts that refer to others go before the parts they
// refer to, with game_ last because nearly all of them were built on it.
Tfrmmain::~Tfrmmain() {
  delete hook_;
  hook_ = nullptr;
  creditsPeek_.reset();
  if (Timer1) Timer1->stop();
  startUp_.reset();
  steps_.reset();
  preferenceHost_.reset();
  fullScreen_.reset();
  frmGlimmets = nullptr;
  ownPictures_.reset();
  game_.reset();
  // Cleared only if it still points here, since a window made later may have taken the global
  // over.
  if (frmmain == this) frmmain = nullptr;
}

TfrmLocation& Tfrmmain::Location() { return game_->Location(); }
ScreenTableView& Tfrmmain::View() { return game_->View(); }
TfrmPlayers& Tfrmmain::Players() { return game_->Players(); }
TfrmPlugIns& Tfrmmain::PlugIns() { return game_->PlugIns(); }
TfrmGameHelpers& Tfrmmain::Sequences() { return game_->Sequences(); }

// The numbers such as 436 and 472 are heights in the client area; taking off kTableHeight turns
// them into positions inside the panel, which begins right below the table.
void Tfrmmain::BuildChatPanel(QWidget* central) {
  ChatPanel = new QWidget(central);
  ChatPanel->setGeometry(0, kTableHeight, kClientWidth, 106);
  const int top = kTableHeight;
  ChatText = new QLineEdit(ChatPanel);
  ChatText->setGeometry(0, 436 - top, 441, 24);
  SendButton = new QPushButton("Send", ChatPanel);
  SendButton->setToolTip("Sends the current chat message to other players");
  SendButton->setGeometry(445, 436 - top, 50, 24);
  // Without a focus policy a click on an emote leaves the keyboard focus where it was, so the
  // player can go on typing in the entry line.
  const auto emote = [this](const char* name, int x) {
    auto* button = new QPushButton(ChatPanel);
    button->setObjectName(name);
    button->setGeometry(x, 438 - top, 20, 20);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
  };
  HappyButton = emote("HappyButton", 500);
  SadButton = emote("SadButton", 522);
  WinkButton = emote("WinkButton", 544);
  CryButton = emote("CryButton", 566);
  // HideChatPanel and ShowChatPanel leave this button out of their lists, so it isn't hidden along
  // with the chat controls.
  PuppetButton = new QPushButton(ChatPanel);
  PuppetButton->setToolTip("Puppet Popup Menu");
  PuppetButton->setGeometry(574, 424 - top, 44, 44);
  PuppetButton->setFocusPolicy(Qt::NoFocus);
  ChatHistory = new QPlainTextEdit(ChatPanel);
  ChatHistory->setReadOnly(true);
  ChatHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ChatHistory->setGeometry(0, 472 - top, kClientWidth, 53);
}

// Makes all the items first and connects them at the end. The states set here are starting values:
// UpdateMenus later sets those that depend on the game, but doesn't touch Close, Cut, Paste and
// Clear, which stay disabled.
void Tfrmmain::BuildMenus() {
  QMenuBar* bar = menuBar();
  const auto item = [this](QMenu* menu, const char* caption, const QKeySequence& key = {}) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    if (!key.isEmpty()) action->setShortcut(key);
    return action;
  };
  const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };

  File1 = bar->addMenu("&File");
  NewsoloGame1 = item(File1, "&New Solo Game", ctrl(Qt::Key_N));
  Close1 = item(File1, "Close", ctrl(Qt::Key_W));
  Close1->setEnabled(false);
  File1->addSeparator();
  BossComing1 = item(File1, "&Boss Coming", ctrl(Qt::Key_B));
  File1->addSeparator();
  QuitandSwitchTo1 = File1->addMenu("Quit and Switch To");
  for (int i = 0; i < 4; ++i) {
    SwitchTo[i] = QuitandSwitchTo1->addAction(QString::fromLatin1(kSiblingGames[i].caption));
    // SwitchToGame counts from 1: the third entry has i = 2, passes 3 and so looks up
    // kSiblingGames[2]. The number is captured by value, so each action keeps its own.
    const int number = i + 1;
    connect(SwitchTo[i], &QAction::triggered, this, [this, number] { SwitchToGame(number); });
  }
  SwitchTo[0]->setEnabled(false);
  Quit1 = item(File1, "&Quit", ctrl(Qt::Key_Q));

  Edit1 = bar->addMenu("&Edit");
  Undo1 = item(Edit1, "Undo", ctrl(Qt::Key_Z));
  Edit1->addSeparator();
  Cut1 = item(Edit1, "Cut", ctrl(Qt::Key_X));
  Copy1 = item(Edit1, "Copy", ctrl(Qt::Key_C));
  Paste1 = item(Edit1, "Paste", ctrl(Qt::Key_V));
  Clear1 = item(Edit1, "Clear");
  Cut1->setEnabled(false);
  Paste1->setEnabled(false);
  Clear1->setEnabled(false);
  Edit1->addSeparator();
  Preferences1 = item(Edit1, "Preferences...", ctrl(Qt::Key_Semicolon));

  Game1 = bar->addMenu("&Game");
  Rules1 = item(Game1, "&Rules...", ctrl(Qt::Key_R));
  Opponents1 = item(Game1, "&Puppets...", ctrl(Qt::Key_P));
  Game1->addSeparator();
  Location1 = Game1->addMenu("Location");
  View1 = Game1->addMenu("View");
  Game1->addSeparator();
  SoloStats1 = item(Game1, "Solo Stats...");
  ShowScorePad1 = item(Game1, "Show Score Pad", ctrl(Qt::Key_1));
  ShowLastTrick1 = item(Game1, "Show &Last Trick", ctrl(Qt::Key_L));
  ShowLastTrick1->setEnabled(false);
  Game1->addSeparator();
  Tutor1 = item(Game1, "Tutor");
  // Qt flips the check mark itself on a click; the handler then changes the game's flag and
  // UpdateMenus sets the mark from that flag, so the two can't drift apart.
  Tutor1->setCheckable(true);
  Telepathy1 = item(Game1, "&Telepathy", ctrl(Qt::Key_T));
  Telepathy1->setCheckable(true);

  Network1 = bar->addMenu("&Network");
  Embark1 = item(Network1, "&Connect...");
  Network1->addSeparator();
  LeaveGame1 = item(Network1, "Leave Game...");
  RestartGame1 = item(Network1, "Restart Game...");
  LeaveGame1->setEnabled(false);
  RestartGame1->setEnabled(false);
  AddPlayer1 = Network1->addMenu("Add Player");
  RemovePlayer1 = Network1->addMenu("Remove Player");
  // A submenu is greyed out through its menuAction, the entry that stands for it in the parent
  // menu.
  AddPlayer1->menuAction()->setEnabled(false);
  RemovePlayer1->menuAction()->setEnabled(false);
  Network1->addSeparator();
  ShowQORQuenderly1 = item(Network1, "Show OrvakWorld");
  ShowQORQuenderly1->setEnabled(false);
  Network1->menuAction()->setEnabled(false);

  Help1 = bar->addMenu("&Help");
  PemrysRevivaHelp1 = item(Help1, "Pemry's Reviva Help...");
  AboutGlimmetReviva1 = item(Help1, "About Pemry's Reviva...");
  Help1->addSeparator();
  Support1 = item(Help1, "Online Support");
  Help1->addSeparator();
  Orvakcom1 = item(Help1, "www.orvak.example");
  Quenderlycom1 = item(Help1, "www.quenderly.example");

  connect(NewsoloGame1, &QAction::triggered, this, &Tfrmmain::NewsoloGame1Click);
  connect(BossComing1, &QAction::triggered, this, &Tfrmmain::BossComing1Click);
  connect(Quit1, &QAction::triggered, this, &Tfrmmain::Quit1Click);
  connect(Copy1, &QAction::triggered, this, &Tfrmmain::Copy1Click);
  connect(Rules1, &QAction::triggered, this, &Tfrmmain::Rules1Click);
  connect(Preferences1, &QAction::triggered, this, &Tfrmmain::Preferences1Click);
  connect(Opponents1, &QAction::triggered, this, &Tfrmmain::Opponents1Click);
  connect(SoloStats1, &QAction::triggered, this, &Tfrmmain::SoloStats1Click);
  connect(ShowScorePad1, &QAction::triggered, this, &Tfrmmain::ShowScorePad1Click);
  connect(Undo1, &QAction::triggered, this, &Tfrmmain::Undo1Click);
  connect(ShowLastTrick1, &QAction::triggered, this, &Tfrmmain::ShowLastTrick1Click);
  connect(Tutor1, &QAction::triggered, this, &Tfrmmain::Tutor1Click);
  connect(Telepathy1, &QAction::triggered, this, &Tfrmmain::Telepathy1Click);
  connect(PemrysRevivaHelp1, &QAction::triggered, this, &Tfrmmain::PemrysRevivaHelp1Click);
  connect(AboutGlimmetReviva1, &QAction::triggered, this, &Tfrmmain::AboutGlimmetReviva1Click);
  connect(Support1, &QAction::triggered, this, [this] { OpenWebPage(kSupportAddress); });
  connect(Orvakcom1, &QAction::triggered, this, [this] { OpenWebPage(kPublisherAddress); });
  connect(Quenderlycom1, &QAction::triggered, this, [this] { OpenWebPage(kMakerAddress); });
  connect(Embark1, &QAction::triggered, this, &Tfrmmain::Embark1Click);
  connect(LeaveGame1, &QAction::triggered, this, &Tfrmmain::LeaveGame1Click);
  connect(RestartGame1, &QAction::triggered, this, &Tfrmmain::RestartGame1Click);
  connect(ShowQORQuenderly1, &QAction::triggered, this, &Tfrmmain::ShowQORQuenderly1Click);
  // Connected to the menu and not to its items, because UpdateMenus clears and refills them. The
  // item's position, counted from 0, tells which player is meant, so the items must keep the order
  // of removePlayerItems.
  connect(RemovePlayer1, &QMenu::triggered, this,
          [this](QAction* item) { RemovePlayerMenuClick(int(RemovePlayer1->actions().indexOf(item))); });
}

// The width is stored before the mode is looked at: in full-screen mode only the full-screen
// layout is redone, and the window takes the new width when the stored sizes are applied again.
void Tfrmmain::SetClientWidth(int width) {
  clientWidth_ = width;
  ChatPanel->setFixedWidth(width);
  if (fullScreen_->InMode()) {
    fullScreen_->LayOut();
    return;
  }
  central_->setFixedWidth(width);
  Table->setFixedWidth(width);
  // The window's own width is the table's: it is neither resized nor maximised.
  setFixedWidth(width);
}

// Heights are those of the client area without the menu bar. Equal minimum and maximum fix the
// height; a maximum of 0 lifts the upper limit. In full-screen mode the values are stored for
// later and the window's own limits stay as they are.
void Tfrmmain::SetClientHeight(int height, int minHeight, int maxHeight) {
  clientHeight_ = height;
  minClientHeight_ = minHeight;
  maxClientHeight_ = maxHeight;
  LayOutChatPanel(height);
  if (fullScreen_->InMode()) {
    fullScreen_->LayOut();
    return;
  }
  // The window's own height: fixed while the chat panel is hidden, only taller with it.
  const int bar = MenuBarHeight();
  // The window's height includes the menu bar, so the bar is added here, while central_ below gets
  // the bare client heights.
  setMinimumHeight(bar + minHeight);
  setMaximumHeight(maxHeight > 0 ? bar + maxHeight : QWIDGETSIZE_MAX);
  central_->setMinimumHeight(minHeight);
  central_->setMaximumHeight(maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
  central_->resize(central_->width(), height);
  resize(width(), bar + height);
}

// Before the window is first shown the bar reports itself invisible although it will take up room,
// so its size hint is used then as well. The result is 0 only when the window is visible and the
// bar isn't.
int Tfrmmain::MenuBarHeight() const {
  return menuBar()->isVisible() || !isVisible() ? menuBar()->sizeHint().height() : 0;
}

// The chat history takes what the table leaves of the client height.
void Tfrmmain::LayOutChatPanel(int clientHeight) {
  // A client height below the table's would give a negative height, so it stops at 0.
  ChatPanel->setFixedHeight(std::max(0, clientHeight - kTableHeight));
  // The history begins at 472 and leaves one pixel free at the bottom: a client height of 526
  // gives 526 - 472 - 1 = 53, the height BuildChatPanel starts with.
  ChatHistory->resize(ChatHistory->width(), std::max(0, clientHeight - 472 - 1));
}

// Resize events can come while the window is being built or taken down, hence the test of
// fullScreen_ before its use.
void Tfrmmain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // With the chat panel shown the player may make the window taller; the history grows.
  if (fullScreen_ && !fullScreen_->InMode() && central_->height() != clientHeight_ &&
      central_->height() >= minClientHeight_) {
    // Remembers the height the player chose, so that a return from full-screen mode brings it
    // back; the limits stay unchanged.
    clientHeight_ = central_->height();
    LayOutChatPanel(clientHeight_);
  }
}

// The new height is worked out from the present one, and the layout may ask for no resize at all.
// The controls are hidden in either case.
void Tfrmmain::HideChatPanel() {
  const ChatPanelLayout layout = HideChatPanelLayout(central_->height());
  if (layout.resize) SetClientHeight(layout.clientHeight, layout.minClientHeight, layout.maxClientHeight);
  for (QWidget* control :
       {static_cast<QWidget*>(ChatText), static_cast<QWidget*>(ChatHistory), static_cast<QWidget*>(SendButton),
        static_cast<QWidget*>(HappyButton), static_cast<QWidget*>(SadButton), static_cast<QWidget*>(WinkButton),
        static_cast<QWidget*>(CryButton)})
    control->hide();
}

// The screen's height and the window's top edge go into the layout, which may ask for the window
// to move up as well as grow.
void Tfrmmain::ShowChatPanel() {
  const int screenHeight = reviva::ScreenSize().height;
  const ChatPanelLayout layout = ShowChatPanelLayout(central_->height(), screenHeight, frameGeometry().top());
  if (layout.resize) {
    // Moves before growing: with y at 300 and a moveUp of 80 the window goes to 220. In
    // full-screen mode the position is left alone.
    if (layout.moveUp && !fullScreen_->InMode()) move(x(), y() - layout.moveUp);
    SetClientHeight(layout.clientHeight, layout.minClientHeight, layout.maxClientHeight);
  }
  for (QWidget* control :
       {static_cast<QWidget*>(ChatText), static_cast<QWidget*>(ChatHistory), static_cast<QWidget*>(SendButton),
        static_cast<QWidget*>(HappyButton), static_cast<QWidget*>(SadButton), static_cast<QWidget*>(WinkButton),
        static_cast<QWidget*>(CryButton)})
    control->show();
}

bool Tfrmmain::FullScreenShown() const { return fullScreen_->Shown(); }

// In full-screen mode the frame is not that of the normal window, so its width is rebuilt from the
// stored client width and the frame's extra: 600 and 16 would give 616.
int Tfrmmain::NormalWidth() const {
  return fullScreen_->InMode() ? clientWidth_ + fullScreen_->FrameExtraWidth() : frameGeometry().width();
}

void Tfrmmain::Tell(const std::string& text) { game_->Prompts().ShowMessage(text); }

// Qt may send further show events, for instance after the window was hidden; shown_ lets only the
// first run the start-up.
void Tfrmmain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

// Runs the start-up inside the first show event. Until it succeeds StartingUp stays true, which
// keeps the timer, the hook and the network tick idle.
void Tfrmmain::FormShow() {
  HideChatPanel();
  if (!startUp_->StartUp()) {
    startUpFailed_ = true;
    // The close is put off to the event loop, because the window is still in the middle of being
    // shown. StartingUp is left true, so nothing steps the game before then.
    QTimer::singleShot(0, this, [this] { close(); });
    return;
  }
  setAcceptDrops(true);
  StartingUp = false;
  activateWindow();
}

// Copies the game's globals into a MenuInputs, lets ComputeMenuState decide and applies the
// result. It holds no rules of its own and can be called at any time after the menus are built;
// the timer does so on each tick while the hook is active.
void Tfrmmain::UpdateMenus() {
  MenuInputs in;
  in.mode = gGameMode;
  in.state = gGameState;
  in.undoDepth = UndoDepth();
  in.pastFirstTrick = IsPastFirstTrick();
  in.tutor = gTutor != 0;
  in.telepathy = gTelepathy != 0;
  in.networkAvailable = gNetworkAvailable != 0;
  in.isHost = IsNetworkHost();
  in.signedOn = IsSignedOn();
  in.lobbyVisible = GetTableService().IsLobbyVisible();
  in.inNetworkGame = IsInNetworkGame();
  in.playerCount = gNetPlayerCount;
  // Seat 1 is left out and the count limits the rest: with three players the names of seats 2 and
  // 3 are collected, with one player none.
  for (Seat seat = 2; seat <= 4 && seat <= in.playerCount; ++seat)
    in.seatNames.push_back(GetNetPlayerName(SeatToNetPlayer(seat)));
  menus_ = ComputeMenuState(in);
  // An empty caption keeps the present text. Setting the check mark from here doesn't emit
  // triggered, so the menu handlers aren't run again.
  const auto apply = [](QAction* action, const MenuItemState& state, bool built) {
    if (!state.caption.empty()) action->setText(QString::fromStdString(state.caption));
    action->setEnabled(state.enabled && built);
    if (action->isCheckable()) action->setChecked(state.checked);
  };
  apply(Undo1, menus_.Undo1, true);
  apply(ShowLastTrick1, menus_.ShowLastTrick1, true);
  apply(Tutor1, menus_.Tutor1, true);
  apply(Telepathy1, menus_.Telepathy1, true);
  Network1->menuAction()->setEnabled(menus_.Network1.enabled);
  apply(RestartGame1, menus_.RestartGame1, true);
  apply(LeaveGame1, menus_.LeaveGame1, true);
  apply(ShowQORQuenderly1, menus_.ShowQORQuenderly1, true);
  Embark1->setText(QString::fromStdString(menus_.Embark1.caption));
  AddPlayer1->menuAction()->setEnabled(menus_.AddPlayer1.enabled);
  RemovePlayer1->menuAction()->setEnabled(menus_.RemovePlayer1.enabled);
  // Refilled only when the names differ from those shown. This runs on nearly every tick, and
  // clearing the menu each time would delete its items under an open menu.
  if (menus_.RemovePlayer1.enabled && menus_.removePlayerItems != removePlayerShown_) {
    removePlayerShown_ = menus_.removePlayerItems;
    RemovePlayer1->clear();
    for (const auto& name : menus_.removePlayerItems) RemovePlayer1->addAction(Text(name));
  }
}

// The depth counter catches a step already running, modalDepth_ the dialogs bracketed by
// BeginModal, and the active modal widget the dialogs opened without it.
bool Tfrmmain::GameStepAllowed() const {
  return gameStepDepth_ == 0 && modalDepth_ == 0 && QApplication::activeModalWidget() == nullptr;
}

// A refused step is dropped, not kept for later. The counter stays raised while the step runs, so
// if the step opens a dialog with its own event loop, ticks and clicks arriving there are refused.
template <class Step>
void Tfrmmain::RunGameStep(Step&& step) {
  if (!GameStepAllowed()) return;
  ++gameStepDepth_;
  step();
  --gameStepDepth_;
}

// Stricter than GameStepAllowed: the window must also be visible and active, so input meant for
// another window isn't taken for the table's.
bool Tfrmmain::HookActive() const {
  return !StartingUp && !closed_ && modalDepth_ == 0 && isVisible() && isActiveWindow();
}

void Tfrmmain::FormActivate() { UpdateMenus(); }

void Tfrmmain::FormDeactivate() {}

void Tfrmmain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) && !fullScreen_->InMode()) {
    // The window has no maximise box; a window system that maximises it all the same is undone.
    QTimer::singleShot(0, this, [this] {
      // The mode is tested again because this runs later from the event loop, and full-screen mode
      // may have begun in between.
      if (!fullScreen_->InMode()) setWindowState(windowState() & ~Qt::WindowMaximized);
    });
  }
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    FormActivate();
  else
    FormDeactivate();
}

// Two conversions: from the screen to the table widget, then through ToTable to the table's own
// coordinates, which the game works in.
QPoint Tfrmmain::ToClient(int globalX, int globalY) const {
  return Table->ToTable(Table->mapFromGlobal(QPointF(globalX, globalY)));
}

QPoint Tfrmmain::GetMousePoint() const { return Table->ToTable(Table->mapFromGlobal(QPointF(hook_->Pointer()))); }

bool Tfrmmain::ChatHasFocus() const { return ChatText->hasFocus() || ChatHistory->hasFocus(); }

void Tfrmmain::AskWelcome() {
  // Set before the question opens, so a message or tick that arrives while it is open doesn't ask
  // a second time.
  gWelcomeAsked = 1;
  if (game_->Prompts().AskWelcome()) Opponents1Click();
}

// Returns true when the message was used up here, false to let it go on its way. While the hook is
// inert nothing is recorded and LastMessage keeps its old content. After any message it accepts,
// the sequencer gets a step and the menus are refreshed.
bool Tfrmmain::AppMessage(const HookMessage& message) {
  if (!HookActive()) return false;
  if (gFirstRun && isVisible() && !gWelcomeAsked) AskWelcome();
  const QPoint client = ToClient(message.globalX, message.globalY);
  LastMessage[0] = uint32_t(winId());
  LastMessage[1] = message.code;
  LastMessage[2] = message.key;
  // Packs y into the high and x into the low 16 bits: x = 300 and y = 200 give 200 * 65536 + 300 =
  // 13107500.
  LastMessage[3] = (uint32_t(uint16_t(client.y())) << 16) | uint16_t(client.x());
  LastMessage[4] = message.time;
  // The whole coordinates are kept beside the packed ones, which are cut to 16 bits. A negative
  // value survives the unsigned field, because GetLastClickPoint casts it back to int.
  LastMessage[5] = uint32_t(client.x());
  LastMessage[6] = uint32_t(client.y());

  bool handled = false;
  const QPoint inCentral = central_->mapFromGlobal(QPoint(message.globalX, message.globalY));
  // Scaled, the black around the table is not the table's.
  const bool onTable = fullScreen_->OnTable(inCentral);
  // The press must lie in the central widget and above kTableHeight; lower down it belongs to the
  // chat panel and is passed on. A press on the table counts as handled even if RunGameStep drops
  // it.
  if (message.code == kWmLButtonDown && central_->rect().contains(inCentral) && onTable && client.y() < kTableHeight) {
    RunGameStep([&] { TableClick(GameInput::LeftPress(client.x(), client.y())); });
    handled = true;
  } else if (message.code == kWmLButtonUp) {
    // Wherever it is: it may end a press that began on the table.
    TableRelease(GameInput::LeftRelease(client.x(), client.y()));
  } else if (message.code == kWmKeyDown && !ChatHasFocus()) {
    // Stored before the step runs, so the code handling the key can read the modifiers that came
    // with it.
    CtrlKeyDown = message.ctrl;
    ShiftKeyDown = message.shift;
    RunGameStep([&] { TableKeyDown(GameInput::Key(uint8_t(message.key & 0xFF))); });
    // Keys with Ctrl are passed on, so that menu shortcuts such as Ctrl+N still work.
    handled = !message.ctrl;
  }
  DoSequenceStep();
  UpdateMenus();
  return handled;
}

void Tfrmmain::DoSequenceStep() {
  RunGameStep([] { GetSequencer().DoSequenceStep(); });
}

// An inactive window skips the welcome question, the sequencer and the menus, but the game's own
// tick and the network go on.
void Tfrmmain::Timer1Timer() {
  // While the information tip shows, the game waits for the button to come up.
  if (StartingUp || closed_ || game_->InfoTip().Held()) return;
  // The tick passes the hook like any message: the welcome question, the sequencer, the menus.
  if (HookActive()) {
    if (gFirstRun && !gWelcomeAsked) AskWelcome();
    DoSequenceStep();
    UpdateMenus();
  }
  const QPoint pointer = GetMousePoint();
  RunGameStep([&] { GameTick(GameInput::Tick(pointer.x(), pointer.y())); });
  // The table's network keeps going behind a dialog (the boss window), as it always did.
  game_->Network().Tick();
}

// Refusing the question leaves everything as it was. The network game is ended before the solo
// game starts, so the two don't overlap.
void Tfrmmain::NewsoloGame1Click() {
  if (!ConfirmLeaveNetworkGame("leave it")) return;
  TerminateNetworkGame();
  NewSoloGame();
}

// One item for both directions: it leaves when signed on and connects otherwise. UpdateMenus
// changes its caption.
void Tfrmmain::Embark1Click() {
  if (IsSignedOn())
    LeaveNetworkSession();
  else
    EmbarkNetworkGame();
}

void Tfrmmain::LeaveGame1Click() {
  if (ConfirmLeaveNetworkGame("leave it")) LeaveNetworkGame();
}

void Tfrmmain::RestartGame1Click() {
  if (ConfirmLeaveNetworkGame("restart it")) RestartNetworkGame();
}

void Tfrmmain::ShowQORQuenderly1Click() {
  TableService& service = GetTableService();
  if (service.IsLobbyVisible())
    service.HideLobbyWindow();
  else
    service.ShowLobbyWindow();
}

// The hook is left as it is: the decoy takes the activation, so the table is inert meanwhile.
void Tfrmmain::BossComing1Click() {
  // Made at first use and kept; as a child of this window it is deleted with it.
  if (!boss_) boss_ = new TfrmBoss(this);
  // BeginModal isn't called, but exec makes the decoy the active modal widget, so GameStepAllowed
  // still refuses steps.
  boss_->exec();
}

bool Tfrmmain::PeekCreditsPicture(int32_t x, int32_t y) {
  return creditsPeek_ && creditsPeek_->PeekCreditsPicture(x, y);
}

// Copies the table's back buffer, without the chat panel or the window frame. With no image yet,
// the clipboard keeps what it had.
void Tfrmmain::Copy1Click() {
  const QImage& table = Location().Buffer().BackBuffer();
  if (!table.isNull()) QGuiApplication::clipboard()->setImage(table);
}

void Tfrmmain::Rules1Click() {
  // Made at first use: nothing of it costs the start-up.
  if (!rules_) rules_ = new Tfrmgamerules(this);
  // BeginModal and EndModal count up and down, so each call needs its partner; a missing EndModal
  // would leave both the hook and the game's steps blocked.
  BeginModal();
  ShowRulesDialog(*rules_);
  EndModal();
}

void Tfrmmain::Preferences1Click() {
  BeginModal();
  settings_->Execute();
  EndModal();
}

void Tfrmmain::Opponents1Click() {
  if (!opponents_)
    opponents_ = new TfrmOpponents(game_->Players(), game_->PlugIns(),
                                   GetAppVersionString(reviva::ModuleStrings(*program_)), this);
  BeginModal();
  opponents_->exec();
  EndModal();
}

void Tfrmmain::SoloStats1Click() { ShowSoloStats(); }

// Shown without blocking, so play goes on beside it; raise brings it to the front if it was
// already open.
void Tfrmmain::ShowScorePad1Click() {
  TfrmStatistics& pad = game_->ScorePadWindow();
  pad.show();
  pad.raise();
}

void Tfrmmain::Undo1Click() {
  // Goes through RunGameStep, so undo can't cut into a step that is still running.
  RunGameStep([] { UndoLastTrick(); });
  UpdateMenus();
}

void Tfrmmain::ShowLastTrick1Click() {
  RunGameStep([] { ShowLastTrick(); });
  UpdateMenus();
}

void Tfrmmain::Tutor1Click() {
  SwitchTutor();
  UpdateMenus();
}

void Tfrmmain::Telepathy1Click() {
  gTelepathy = gTelepathy ? 0 : 1;
  // The explanation comes only on switching on, and only if gTelepathyTold isn't set yet; the flag
  // is set before the message opens.
  if (gTelepathy && !gTelepathyTold) {
    gTelepathyTold = 1;
    Tell(kTelepathyText);
  }
  UpdateMenus();
}

void Tfrmmain::PemrysRevivaHelp1Click() { ShowHelp(0, this); }

void Tfrmmain::AboutGlimmetReviva1Click() {
  if (!about_) about_ = new TfrmAboutImage(*program_, this);
  about_->exec();
}

void Tfrmmain::OpenWebPage(const char* address) { QDesktopServices::openUrl(QUrl(QString::fromLatin1(address))); }

void Tfrmmain::SwitchToGame(int number) {
  if (number < 1 || number > 4) return;
  LaunchGame(kSiblingGames[number - 1].fileName);
}

// If the other program isn't found the player is told and this game carries on. Otherwise the
// preferences are saved, the window is closed, the other program is started and this one quits.
void Tfrmmain::LaunchGame(const std::string& fileName) {
  const std::string path = FindSiblingProgram(options_.folder, fileName);
  if (path.empty()) {
    Tell(SiblingNotFoundText(fileName));
    return;
  }
  // Must be set before close(), since closeEvent hands it to RunFormClose.
  SwitchingGame = true;
  (shutdownOverride_ ? *shutdownOverride_ : *steps_).SavePreferences();
  close();
  // Started detached, so it outlives this process; the pause that follows holds up the event loop
  // for one second before the quit.
  QProcess::startDetached(QString::fromStdString(path), {});
  QThread::sleep(1);
  QCoreApplication::quit();
}

// The shutdown steps run at the first close; a further close event is just accepted.
void Tfrmmain::closeEvent(QCloseEvent* event) {
  if (closed_) {
    event->accept();
    return;
  }
  // Set before the steps run, so the timer, the hook and the network tick are already inert if the
  // shutdown lets events through.
  closed_ = true;
  fullScreen_->Closing();
  Timer1->stop();
  RunFormClose(shutdownOverride_ ? *shutdownOverride_ : *steps_, SwitchingGame);
  event->accept();
}

// Takes any drag that carries URLs; whether they are a usable picture is decided in dropEvent.
void Tfrmmain::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

// Several files bring a message, a single picture goes to setGlimmetImageFromFile if that is set
// and else to the own-picture form, and anything else is ignored without a word.
void Tfrmmain::dropEvent(QDropEvent* event) {
  const DroppedFiles dropped = PickDroppedImage(event->mimeData()->urls());
  event->acceptProposedAction();
  if (dropped.kind == DroppedFiles::Kind::TooMany) {
    Tell(kDropOneFileText);
  } else if (dropped.kind == DroppedFiles::Kind::Image) {
    if (setGlimmetImageFromFile)
      setGlimmetImageFromFile(dropped.path.toStdString());
    else
      ownPictures_->SetGlimmetImageFromFile(dropped.path.toStdString());
  }
}

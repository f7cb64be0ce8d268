#pragma once
// The location: the plug-in that holds the table's background, views, sprite sheet, layout
// and sounds, the table background composed from it, and the back buffer the table is drawn
// on. Interface thread only.
#include <QImage>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rects.h"
#include "tablebuffer.h"
#include "tablelayout.h"

namespace reviva::res {
class ResourceModule;
}

// Set by the first background composition's width taking effect; program-wide.
extern uint8_t FirstComposeFlag;
// The hidden credits picture is blended into the background while set.
extern uint8_t gCreditsPictureShown;
void ResetLocationGlobals();

constexpr int16_t kFirstViewId = 151;
constexpr int16_t kLastViewId = 250;
constexpr int16_t kRandomView = -1;
constexpr int16_t kNoViews = 0;

constexpr int32_t kBitmapBackground = 127;
constexpr int32_t kBitmapSheet = 129;
constexpr int32_t kBitmapSheetMask = 130;
constexpr int32_t kStringLocationName = 50501;
constexpr int32_t kWavePass = 4000;
constexpr int32_t kBitmapCredits = 30000;
constexpr int32_t kBitmapCreditsMask = 30001;

class TfrmLocation : public QObject {
  Q_OBJECT

 public:
  // program: the program's own module (strings and pictures); none uses ProgramResources().
  explicit TfrmLocation(const reviva::res::ResourceModule* program = nullptr, QObject* parent = nullptr);
  ~TfrmLocation() override;

  // The folder the plug-ins are in: the current directory unless a test says otherwise.
  void SetFolder(const std::string& folder) { folder_ = folder; }
  const std::string& Folder() const { return folder_; }

  // True on failure; the player is told and everything stays as it was.
  [[nodiscard]] bool LoadLocationPlugin(const std::string& name);
  void UnloadLocationPlugin();
  // The new plug-in is loaded first; when it fails the old one stays. True on failure.
  [[nodiscard]] bool SwitchLocationPlugin(const std::string& name);
  bool IsLoaded() const { return plugIn_ != nullptr; }
  const reviva::res::ResourceModule* PlugIn() const { return plugIn_.get(); }

  // The last view id 151-250, or -1 without views.
  int16_t CountLocationViews() const;
  // The view's caption: its string, or "View <id>".
  std::string ViewCaption(int16_t id) const;
  int16_t GetLocationViewSetting() const { return viewChoice_; }
  void SetLocationViewSetting(int16_t choice) { viewChoice_ = choice; }
  void ViewMenuClick(int16_t viewId);
  void RebuildTableBackground();
  void ComposeTableBackground();
  // The view composed last (for tests and the credits picture).
  int16_t ComposedViewId() const { return composedView_; }

  const std::string& GetLocationFileName() const { return fileName_; }
  std::string GetLocationDisplayName() const;
  // WAVE 4000 + n of the plug-in played centred, when it exists.
  void LoadLocationSound(int8_t n);
  std::optional<std::vector<uint8_t>> LocationWave(int32_t id) const;

  TableLayout& Layout() { return layout_; }
  TableBuffer& Buffer() { return buffer_; }
  const TableBuffer& Buffer() const { return buffer_; }
  const reviva::res::ResourceModule& Program() const { return *program_; }

  // The sheet and mask of the plug-in, loaded on first use after each load.
  bool LoadSpriteSheet();
  // Composes the sheet rectangle at (dst.left, dst.top).
  void ComposeSprite(const Rect& dst, const Rect& sheetRect);
  void Erase(const Rect& r) { buffer_.Erase(r); }
  void Show(const Rect& r) { buffer_.Show(r); }

  // The whole table again (the game's full redraw), set by the table view.
  void SetRedrawTable(std::function<void()> redraw) { redrawTable_ = std::move(redraw); }
  void RedrawTable() {
    if (redrawTable_) redrawTable_();
  }
  // Plays a location sound: the WAVE bytes, pan 3 centred.
  void SetWavePlayer(std::function<void(const std::vector<uint8_t>&, int)> player) { wavePlayer_ = std::move(player); }
  // The main window's outer width, for the centred status line.
  void SetWindowWidth(std::function<int()> width) { windowWidth_ = std::move(width); }
  int WindowWidth() const;

  // Messages waiting to be told, oldest first; taking them empties the queue. What nobody takes
  // goes to the game's prompts from the event loop, never while drawing.
  std::vector<std::string> TakePendingMessages();

 signals:
  // A plug-in was loaded: the menus rebuild.
  void locationLoaded();
  // The view choice or the views changed: the View menu updates.
  void viewChoiceChanged();
  // The first composition asks the main window for this client width.
  void clientWidthWanted(int width);

 private:
  void PostMessage(const std::string& text);
  void FlushMessages();
  void CheckViewChoice();

  const reviva::res::ResourceModule* program_;
  std::string folder_ = ".";
  std::string fileName_;
  std::unique_ptr<reviva::res::ResourceModule> plugIn_;
  int16_t viewChoice_ = kFirstViewId;
  int16_t composedView_ = 0;
  QImage viewPicture_;
  TableLayout layout_;
  TableBuffer buffer_;
  bool sheetLoaded_ = false;
  QImage sheet_;
  QImage sheetMask_;
  std::vector<std::string> pending_;
  bool flushQueued_ = false;
  std::function<void()> redrawTable_;
  std::function<void(const std::vector<uint8_t>&, int)> wavePlayer_;
  std::function<int()> windowWidth_;
};

// The Location menu's caption of a plug-in file: its string 50501, else the file name without
// "loc" and ".dll".
std::string LocationMenuCaption(const std::string& folder, const std::string& fileName);
// The display name of a plug-in file: the file name after "loc" (case counts) up to the first
// "." with underscores as blanks; else its string 50501; else the file name.
std::string LocationDisplayName(const std::string& folder, const std::string& fileName);

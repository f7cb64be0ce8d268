/*
 * Builds a loaded table for tests. The program module is opened first, the location is made on it
 * and the view on the location. The constructor then clears global state, hooks the buffer's
 * screen callback and loads the plug-in. Each rectangle passed to that callback is logged in shown
 * and copied from the back buffer to screen, so drawn and shown pixels can be compared.
 */
#pragma once
// A location holder on the fixture plug-ins with the program's fixture module, and a screen
// image that receives every show, for tests that look at what the table draws.
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "gamestate.h"
#include "location.h"
#include "locationfiles.h"
#include "resourcemodule.h"
#include "screentableview.h"
#include "tablepuppets.h"

inline std::string FixtureFolder() { return TABLE_FIXTURE_DIR; }

inline std::unique_ptr<reviva::res::ResourceModule> OpenFixtureProgram() {
  std::string error;
  auto module = reviva::res::ResourceModule::Open(FixtureFolder() + "/program_fixture.dll", &error);
  if (!module) ADD_FAILURE() << "program fixture: " << error;
  return module;
}

struct TableRig {
  std::unique_ptr<reviva::res::ResourceModule> program = OpenFixtureProgram();
  // Holds a raw pointer into program, so program is declared before it.
  TfrmLocation location{program.get()};
  ScreenTableView view{location};
  QImage screen;
  std::vector<Rect> shown;

  explicit TableRig(const std::string& plugIn = "locFixture.dll") {
    ResetGameState();
    ResetLocationGlobals();
    location.SetFolder(FixtureFolder());
    // Hooked before the plug-in loads, so a show during loading is recorded too.
    location.Buffer().SetScreen([this](const Rect& r) {
      shown.push_back(r);
      if (screen.size() != location.Buffer().BackBuffer().size()) {
        screen = QImage(location.Buffer().BackBuffer().size(), QImage::Format_RGB32);
        screen.fill(0xff000000);
      }
      CopyRectToCanvas(location.Buffer().BackBuffer(), screen, r, r);
    });
    if (!plugIn.empty()) loadFailed = location.LoadLocationPlugin(plugIn);
  }
  ~TableRig() { ResetGameState(); }

  QRgb Back(int x, int y) const { return location.Buffer().BackBuffer().pixel(x, y); }
  QRgb Screen(int x, int y) const { return screen.pixel(x, y); }

  bool loadFailed = false;
};

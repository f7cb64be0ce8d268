// The program entry: the application and its windows, then the message loop. The test options
// (--test-host PORT or --test-join ADDRESS:PORT with --name NAME) open a network table by
// address for the end-to-end tests; the game's own way to a table is the online lobby.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "frmsongs.h"
#include "mainwindow.h"
#include "testtableservice.h"

int main(int argc, char** argv) {
  // Read before Qt takes its own options out (it knows -name too).
  MainWindowOptions options;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  options.testTable = ParseTestTableArguments(arguments, &error);
  if (!error.empty()) {
    std::fprintf(stderr, "reviva: %s\n", error.c_str());
    return 2;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Pemry's Reviva");
  try {
    Tfrmmain window(options);
    // Before any window shows, the intro movie may play; a table for the tests starts without it.
    TfrmSongs songs(".", options.testTable ? TfrmSongs::Player([](const std::string&) {}) : nullptr);
    window.show();
    const int result = QApplication::exec();
    return window.StartUpFailed() ? 1 : result;
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, "Pemry's Reviva", QString::fromLocal8Bit(error.what()));
    return 1;
  }
}

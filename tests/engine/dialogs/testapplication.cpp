/*
 * Creates one QApplication on first call, with static arguments that Qt keeps using.
 */
#include "testapplication.h"

#include <QApplication>

void EnsureTestApplication() {
  static int argc = 1;
  static char name[] = "engine_dialogs_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

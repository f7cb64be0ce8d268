// The shell's tests run its windows inside a Qt application (offscreen without a display).
#include <gtest/gtest.h>

#include <QApplication>

#include "soundslots.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Closing a window waits for its sounds; the tests need not sit through those waits.
  reviva::SetSoundSleep([](uint32_t) {});
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

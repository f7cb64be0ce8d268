/*
 * Helpers for command-line tools that check arguments, resolve paths, report errors and save a
 * stamp.
 */
#include "arttool.h"

#include <QDir>
#include <cstdio>

#include "binaryfile.h"

namespace reviva::art {

bool EnoughArguments(int argc, int needed, const char* usage) {
  // argc includes the program name, so needing 2 arguments requires argc of 3.
  if (argc > needed) return true;
  std::fprintf(stderr, "%s\n", usage);
  return false;
}

QString PathArgument(char** argv, int i) { return QDir(QString::fromLocal8Bit(argv[i])).absolutePath(); }

int Fail(const char* tool, const QString& message) {
  std::fprintf(stderr, "%s: %s\n", tool, qPrintable(message));
  return 1;
}

bool WriteStamp(const QString& path, const QByteArray& text) { return SaveBytes(path, text); }

}  // namespace reviva::art

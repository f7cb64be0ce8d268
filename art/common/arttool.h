#pragma once
// What every art program does around its drawing: check its arguments, report a failure, and
// write the stamp file the build waits for.
#include <QByteArray>
#include <QString>

namespace reviva::art {

// False, after printing the usage line, when fewer than `needed` arguments follow the name.
bool EnoughArguments(int argc, int needed, const char* usage);
// Argument i as an absolute path.
QString PathArgument(char** argv, int i);
// Prints "<tool>: <message>" on stderr and answers the exit code of a failed run.
int Fail(const char* tool, const QString& message);
// Written last, so the build may read it as "every file is there".
bool WriteStamp(const QString& path, const QByteArray& text);

}  // namespace reviva::art

#pragma once
// A temporary data folder holding copies of the game's plug-ins (from the build's run folder) or
// of the test fixtures, so each test chooses exactly which plug-ins are installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <string>

class DataFolder {
 public:
  DataFolder() { EXPECT_TRUE(dir_.isValid()); }

  std::string Path() const { return dir_.path().toStdString(); }

  // Copies files of the run folder (or of another folder) under their names.
  void Install(std::initializer_list<const char*> names, const std::string& from = REVIVA_RUN_DIR) {
    for (const char* name : names) InstallAs(from + "/" + name, name);
  }
  void InstallAs(const std::string& source, const std::string& name) {
    const QString target = dir_.filePath(QString::fromStdString(name));
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(source), target)) << source;
  }
  void Write(const std::string& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(QString::fromStdString(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void MakeFolder(const std::string& name) { ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromStdString(name))); }

 private:
  QTemporaryDir dir_;
};

inline std::initializer_list<const char*> kAllPlayerPlugIns = {"plaBem.dll", "plaGlimmet_Gal.dll", "plaGlimmet_Guy.dll",
                                                               "plaRix.dll", "plaTov.dll",         "plaUmbrix.dll"};

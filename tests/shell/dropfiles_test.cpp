/*
 * Creates real files in a temporary folder and hands lists of URLs to PickDroppedImage, which must
 * accept exactly one existing local JPEG or BMP file and return its path, refuse other single
 * items and an empty list, and report two files as too many.
 */
#include "dropfiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(DropFiles, TakesExactlyOneLocalImageFile) {
  QTemporaryDir dir;
  for (const char* name : {"me.jpg", "me.JPEG", "me.bmp", "me.png", "notes.txt"}) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // A folder with an image extension shows that a matching name is not enough.
  QDir(dir.path()).mkdir("folder.jpg");
  const auto local = [&](const char* name) { return QUrl::fromLocalFile(dir.filePath(name)); };
  struct Case {
    QList<QUrl> urls;
    DroppedFiles::Kind kind;
  };
  const Case cases[] = {
      {{local("me.jpg")}, DroppedFiles::Kind::Image},
      {{local("me.JPEG")}, DroppedFiles::Kind::Image},
      {{local("me.bmp")}, DroppedFiles::Kind::Image},
      {{local("me.png")}, DroppedFiles::Kind::Refused},
      {{local("notes.txt")}, DroppedFiles::Kind::Refused},
      {{local("missing.jpg")}, DroppedFiles::Kind::Refused},
      {{local("folder.jpg")}, DroppedFiles::Kind::Refused},
      {{QUrl("https://example.org/me.jpg")}, DroppedFiles::Kind::Refused},
      {{}, DroppedFiles::Kind::Refused},
      {{local("me.jpg"), local("me.bmp")}, DroppedFiles::Kind::TooMany},
  };
  for (const auto& c : cases) {
    // front() may not be called on an empty list, so that case gets a fixed label.
    SCOPED_TRACE(c.urls.isEmpty() ? QString("nothing").toStdString() : c.urls.front().toString().toStdString());
    const DroppedFiles dropped = PickDroppedImage(c.urls);
    EXPECT_EQ(dropped.kind, c.kind);
    // The path is compared just for accepted drops.
    if (c.kind == DroppedFiles::Kind::Image) {
      EXPECT_EQ(dropped.path, c.urls.front().toLocalFile());
    }
  }
}

}  // namespace

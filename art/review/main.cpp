// reviva_review_sheet <sheet.png> <title> <picture.png> [<title> <picture.png>...]: one review
// sheet of the pictures that the separate art programs drew, each under its title, so that the
// whole art build is looked over in one place.
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <utility>
#include <vector>

#include "arttool.h"
#include "contactsheet.h"

using namespace reviva::art;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  constexpr const char* kTool = "reviva_review_sheet";
  if (!EnoughArguments(argc, 3, "usage: reviva_review_sheet <sheet.png> <title> <picture.png>...") || argc % 2 != 0)
    return 2;
  std::vector<std::pair<QString, QImage>> parts;
  int width = 0;
  for (int i = 2; i + 1 < argc; i += 2) {
    const QString path = PathArgument(argv, i + 1);
    QImage picture(path);
    if (picture.isNull()) return Fail(kTool, "cannot read " + path);
    width = std::max(width, picture.width());
    parts.emplace_back(QString::fromLocal8Bit(argv[i]), std::move(picture));
  }
  ContactSheet sheet(ContactSheet::WidthFor(width));
  for (const auto& [title, picture] : parts) {
    sheet.Section(title);
    sheet.Add(picture, QString());
  }
  if (!sheet.Save(PathArgument(argv, 1))) return Fail(kTool, "cannot write " + PathArgument(argv, 1));
  return 0;
}

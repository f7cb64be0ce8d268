/*
 * Sorts dropped URLs into refused, too many or one usable picture, judging the file by its suffix
 * without opening it.
 */
#include "dropfiles.h"

#include <QFileInfo>

DroppedFiles PickDroppedImage(const QList<QUrl>& urls) {
  DroppedFiles result;
  if (urls.size() > 1) {
    result.kind = DroppedFiles::Kind::TooMany;
    return result;
  }
  // An empty list ends here too and keeps the default Refused.
  if (urls.size() != 1 || !urls.front().isLocalFile()) return result;
  const QFileInfo info(urls.front().toLocalFile());
  const QString suffix = info.suffix().toLower();
  if (!info.isFile() || (suffix != "jpg" && suffix != "jpeg" && suffix != "bmp")) return result;
  result.kind = DroppedFiles::Kind::Image;
  result.path = info.absoluteFilePath();
  return result;
}

/*
 * Appends integers low byte first and saves byte arrays as whole files.
 */
#include "binaryfile.h"

#include <QSaveFile>

namespace reviva::art {

void PutLe16(QByteArray& out, uint16_t v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}

void PutLe32(QByteArray& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
}

bool SaveBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  // Returning before commit() makes QSaveFile drop its temporary file and keep the old one.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
  return f.commit();
}

}  // namespace reviva::art

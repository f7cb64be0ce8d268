#pragma once
// Little-endian fields and whole-file writes for the binary formats the generators make.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace reviva::art {

void PutLe16(QByteArray& out, uint16_t v);
void PutLe32(QByteArray& out, uint32_t v);

// Writes through a temporary file renamed over the old one, so a failed run never leaves half
// a file for the resource compiler.
bool SaveBytes(const QString& path, const QByteArray& bytes);

}  // namespace reviva::art

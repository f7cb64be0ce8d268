/*
 * Formats layout rectangles and text for resource scripts; the QRect form reduces to the
 * four-number form, and string lines go through RcQuote.
 */
#include "rctext.h"

#include <QStringEncoder>

namespace reviva::art {

QString LayoutRectText(const QRect& r) {
  // QRect's own right() and bottom() are inclusive, so size is added instead: left 10 and width 44
  // give 54.
  return LayoutRectText(r.top(), r.left(), r.top() + r.height(), r.left() + r.width());
}

QString LayoutRectText(int top, int left, int bottom, int right) {
  return QStringLiteral("%1,%2,%3,%4").arg(top).arg(left).arg(bottom).arg(right);
}

QString RcQuote(const QString& text) {
  QStringEncoder enc("windows-1252");
  QString out = QStringLiteral("\"");
  for (QChar c : text) {
    if (c == u'"') {
      out += QStringLiteral("\"\"");
    } else if (c == u'\\') {
      out += QStringLiteral("\\\\");
    } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
      out += c;
    } else {
      const QByteArray b = enc.encode(QString(c));
      const int byte = b.isEmpty() ? '?' : uchar(b[0]);
      // Three digits, zero-padded, so a digit following in the text cannot join the escape: a line
      // feed becomes \012.
      out += QStringLiteral("\\%1").arg(byte, 3, 8, QLatin1Char('0'));
    }
  }
  out += u'"';
  return out;
}

QString RcStringLine(int id, const QString& text) { return QStringLiteral("  %1, %2").arg(id).arg(RcQuote(text)); }

}  // namespace reviva::art

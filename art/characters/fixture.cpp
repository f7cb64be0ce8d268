#include "fixture.h"

#include <QDir>
#include <QPainter>

#include <map>

#include "bmpwriter.h"
#include "cast.h"
#include "frameset.h"
#include "plugwriter.h"

namespace reviva::chars {

namespace {

QImage Stack(const QImage& top, const QImage& bottom) {
  QImage sheet(top.width(), top.height() + 1 + bottom.height(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter p(&sheet);
  p.drawImage(0, 0, top);
  p.drawImage(0, top.height() + 1, bottom);
  return sheet;
}

// Grey mask as an RGB picture: black where opaque, white where transparent.
QImage MaskPicture(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QImage mask(image.size(), QImage::Format_RGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      const int v = 255 - qAlpha(in[x]);
      out[x] = qRgb(v, v, v);
    }
  }
  return mask;
}

}  // namespace

bool WritePictureCharacter(const QString& folder, QString* error) {
  if (!QDir().mkpath(folder)) {
    *error = "cannot create " + folder;
    return false;
  }
  const auto figure = MakeSamFigure();
  bool ok = true;
  auto jpeg = [&](int id, const QImage& image) {
    ok = ok && QImage(art::UnpremultipliedOpaque(image)).save(QString("%1/%2.jpg").arg(folder).arg(id), "JPEG", 92);
  };
  auto picture = [&](int id, const QImage& image) {
    jpeg(id, image);
    ok = ok && MaskPicture(image).save(QString("%1/%2.jpg").arg(folder).arg(id + 1), "JPEG", 92);
  };
  for (int off : {0, 2, 4}) {
    const View view = off == 2 ? View::Front : View::Side;
    std::map<Slot, QImage> f;
    for (Slot s : kSlots) {
      const QImage image = figure->Render(SpecFor(s, view));
      f[s] = off == 4 ? image.mirrored(true, false) : image;
    }
    picture(5000 + off, f[Slot::Body]);
    picture(5100 + off, Stack(f[Slot::Pose1], f[Slot::Pose2]));
    picture(5200 + off, f[Slot::Attention]);
    picture(5210 + off, f[Slot::Closed]);
    if (off == 2) {
      // Across: gestures are drawn in a larger box (left 199, top 0 on the table), the mouth
      // frames are small pictures at 289, 83.
      const QRect gestureBox(199, 0, 203, 196);
      const QPoint body = BodyPlace(2);
      for (auto [id, slot] : {std::pair{5302, Slot::Gesture1}, std::pair{5312, Slot::Gesture2}}) {
        QImage big(gestureBox.size(), QImage::Format_ARGB32_Premultiplied);
        big.fill(Qt::transparent);
        QPainter p(&big);
        p.drawImage(body - gestureBox.topLeft(), f[slot]);
        p.end();
        picture(id, big);
      }
      const QRect mouth = QRect(289, 83, 33, 44).translated(-body);
      picture(5402, Stack(f[Slot::Mouth1].copy(mouth), f[Slot::Mouth2].copy(mouth)));
    } else {
      picture(5300 + off, f[Slot::Gesture1]);
      picture(5310 + off, f[Slot::Gesture2]);
      picture(5400 + off, Stack(f[Slot::Mouth1], f[Slot::Mouth2]));
    }
  }
  jpeg(6000, MakePortrait(*figure, QColor(0x8a, 0x6a, 0x4a)));
  if (!ok) *error = "cannot write the pictures of " + folder;
  return ok;
}

}  // namespace reviva::chars

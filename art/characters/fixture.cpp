/*
 * Renders one figure in the three table positions and saves each frame as a numbered JPEG, with
 * its grey mask in the JPEG numbered one higher. RenderPosition supplies the frames, the two
 * saving lambdas write them, and a success flag they share stops further saving after a failure.
 * The portrait comes last and has no mask.
 */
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

// The grey mask as an RGB picture: black where opaque, white where transparent.
QImage MaskPicture(const QImage& image) {
  const std::vector<uint8_t> mask = art::MaskFromAlpha(image);
  // The QImage only wraps the vector's bytes, so the conversion has to happen while mask is alive;
  // its result owns its pixels. The row length is passed because the mask rows carry no padding.
  return QImage(mask.data(), image.width(), image.height(), image.width(), QImage::Format_Grayscale8)
      .convertToFormat(QImage::Format_RGB32);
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
    std::map<Slot, QImage> f = RenderPosition(*figure, off);
    picture(5000 + off, f[Slot::Body]);
    picture(5100 + off, StackFrames(f[Slot::Pose1], f[Slot::Pose2]));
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
        // With the body at (227, 35) the frame lands at (28, 35) in the larger box.
        p.drawImage(body - gestureBox.topLeft(), f[slot]);
        p.end();
        picture(id, big);
      }
      // Table coordinates less the body place give frame coordinates: the crop is 33 x 44 at (62,
      // 48).
      const QRect mouth = QRect(289, 83, 33, 44).translated(-body);
      picture(5402, StackFrames(f[Slot::Mouth1].copy(mouth), f[Slot::Mouth2].copy(mouth)));
    } else {
      picture(5300 + off, f[Slot::Gesture1]);
      picture(5310 + off, f[Slot::Gesture2]);
      picture(5400 + off, StackFrames(f[Slot::Mouth1], f[Slot::Mouth2]));
    }
  }
  jpeg(6000, MakePortrait(*figure, QColor(0x8a, 0x6a, 0x4a)));
  if (!ok) *error = "cannot write the pictures of " + folder;
  return ok;
}

}  // namespace reviva::chars

/*
 * Produces the pictures, layout strings, voice jobs and resource text of one cast member. Write
 * runs WritePosition for the offsets 0, 2 and 4, each of which renders the frames, cuts small
 * patches for the eyes and mouths, saves pictures with masks and appends to two shared lists of
 * strings and media lines. Only when the pictures have succeeded are the voices queued and the
 * lists written to generated.rc. The review rows collected on the way are what Review returns
 * afterwards.
 */
#include "plugwriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTextStream>

#include "bmpwriter.h"
#include "frameset.h"
#include "rctext.h"

namespace reviva::chars {

namespace {

using reviva::art::LayoutRectText;
using reviva::art::RcQuote;
using reviva::art::RcStringLine;

// The smallest rectangle holding every pixel where two frames differ, grown by a margin.
QRect DiffBox(const QImage& a, const QImage& b, int margin) {
  // The bounds start inside out, so x1 stays -1 when the frames are equal and an empty rectangle
  // is returned. Pixels differing at (10, 5) and (14, 9) with a margin of 2 give (8, 3) to (16,
  // 11), both ends included, clipped to the image. Both images must have the same size and 32-bit
  // pixels.
  int x0 = a.width(), y0 = a.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (ra[x] == rb[x]) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x);
      y0 = std::min(y0, y);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  return QRect(QPoint(x0, y0), QPoint(x1, y1)).adjusted(-margin, -margin, margin, margin) & a.rect();
}

// QRect's bottom and right are the last row and column inside it, hence the <=. The box must lie
// within the image, as DiffBox's clipping ensures.
bool Opaque(const QImage& image, const QRect& box) {
  for (int y = box.top(); y <= box.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = box.left(); x <= box.right(); ++x)
      if (qAlpha(row[x]) != 255) return false;
  }
  return true;
}

QImage Over(const QImage& base, const QImage& patch, QPoint at) {
  // The copy shares pixels with base until the painter draws on it, which detaches it and leaves
  // base unchanged.
  QImage out = base;
  QPainter p(&out);
  p.drawImage(at, patch);
  return out;
}

QString RectLine(int id, const QRect& r) { return RcStringLine(id, LayoutRectText(r)); }

}  // namespace

QPoint BodyPlace(int off) {
  switch (off) {
    case 0:
      return {1, 31};
    case 2:
      return {227, 35};
    default:
      return {396, 31};
  }
}

QImage MakePortrait(const Figure& figure, QColor backdrop) {
  QImage portrait(160, 100, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&portrait);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient g(QPointF(80, 40), 110);
  g.setColorAt(0, backdrop.lighter(150));
  g.setColorAt(1, backdrop.darker(140));
  p.fillRect(portrait.rect(), g);
  FrameSpec f = SpecFor(Slot::Body, View::Front);
  f.face.attention = true;
  const QImage bust = figure.Render(f);
  // The head and shoulders, scaled to fill the height.
  const QRectF source(0, 0, bust.width(), 130);
  const double scale = 104.0 / source.height();
  const QRectF target(80 - bust.width() * scale / 2, 2, bust.width() * scale, 104);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(target, bust, source);
  p.setPen(QPen(backdrop.darker(220), 2));
  p.setBrush(Qt::NoBrush);
  // A pen two wide centred on this rectangle fills the outermost two pixels on each side. It is
  // drawn last so that it covers the edge of the bust.
  p.drawRect(QRectF(1, 1, 158, 98));
  return portrait;
}

// The member is kept by reference and must outlive the writer.
PluginWriter::PluginWriter(const CastMember& member, const QString& artDir)
    : member_(member), dir_(artDir + "/characters/" + member.folder), relative_("characters/" + member.folder) {}

QString PluginWriter::Bmp(int id) const { return QString("%1/%2.bmp").arg(dir_).arg(id); }

bool PluginWriter::WritePosition(int off, QStringList* strings, QStringList* media, QString* error) {
  const auto figure = member_.figure();
  const View view = PositionView(off);
  const bool mirror = off == 4;
  std::map<Slot, QImage> frames = RenderPosition(*figure, off);
  // A reference into the map, which stays valid during the lookups below because std::map does not
  // move its elements.
  const QImage& body = frames[Slot::Body];
  const QPoint place = BodyPlace(off);
  const QString where = QString("%1 %2").arg(member_.file).arg(off);

  bool ok = true;
  auto picture = [&](int id, const QImage& image) {
    // After one failed write the remaining pictures are skipped, though their media lines are
    // still added. That does no harm to the output, as the check near the end returns false and
    // Write then stops before generated.rc.
    ok = ok && art::WriteSprite(Bmp(id), Bmp(id + 1), image);
    *media << QString("%1 BITMAP \"%2/%1.bmp\"").arg(id).arg(relative_);
    *media << QString("%1 BITMAP \"%2/%1.bmp\"").arg(id + 1).arg(relative_);
  };
  // Finds the box a patch must cover and rejects the frame if nothing changed or if either image
  // has a pixel in the box that is not fully opaque. Drawing a patch over the body cannot clear
  // body pixels, so a changed outline could not be shown this way.
  auto patch = [&](Slot s, QRect* box) {
    *box = DiffBox(body, frames[s], 2);
    if (box->isEmpty() || !Opaque(body, *box) || !Opaque(frames[s], *box)) {
      *error = QString("%1: %2 changes the outline or nothing").arg(where, SlotName(s));
      return false;
    }
    return true;
  };

  picture(5000 + off, body);
  *strings << RectLine(5000 + off, QRect(place, body.size()));

  // Both poses share one sheet and one place on the table. Strings 6105 and 6110 give the part of
  // the sheet each occupies, the second starting one row below the body's height to skip the
  // transparent row.
  QImage poses = StackFrames(frames[Slot::Pose1], frames[Slot::Pose2]);
  picture(5100 + off, poses);
  *strings << RectLine(5100 + off, QRect(place, body.size()));
  *strings << RectLine(6105 + off, QRect(QPoint(0, 0), body.size()));
  *strings << RectLine(6110 + off, QRect(QPoint(0, body.height() + 1), body.size()));

  QRect attention, closed, mouth1, mouth2;
  if (!patch(Slot::Attention, &attention) || !patch(Slot::Closed, &closed) || !patch(Slot::Mouth1, &mouth1) ||
      !patch(Slot::Mouth2, &mouth2))
    return false;
  picture(5200 + off, frames[Slot::Attention].copy(attention));
  picture(5210 + off, frames[Slot::Closed].copy(closed));
  *strings << RectLine(5200 + off, attention.translated(place));
  *strings << RectLine(5210 + off, closed.translated(place));

  // Both mouths are cut with the union of their boxes, so they have equal size and either one fits
  // the single table rectangle.
  const QRect mouth = mouth1 | mouth2;
  QImage mouths = StackFrames(frames[Slot::Mouth1].copy(mouth), frames[Slot::Mouth2].copy(mouth));
  picture(5400 + off, mouths);
  *strings << RectLine(5400 + off, mouth.translated(place));
  *strings << RectLine(6400 + off, QRect(QPoint(0, 0), mouth.size()));
  *strings << RectLine(6410 + off, QRect(QPoint(0, mouth.height() + 1), mouth.size()));

  // The gestures are whole frames of the body's size, so one rectangle string is written for the
  // two.
  picture(5300 + off, frames[Slot::Gesture1]);
  picture(5310 + off, frames[Slot::Gesture2]);
  *strings << RectLine(5300 + off, QRect(place, body.size()));

  // Speech bubbles attach above the head on the side toward the table; the information tip
  // covers the head.
  const Rig rig = figure->MakeRig(view);
  QRect head(int(rig.head.x() - rig.hr), int(rig.head.y() - rig.hry), int(2 * rig.hr), int(2 * rig.hry));
  QPoint anchor(int(rig.head.x() + 0.2 * rig.hr * rig.turn), int(rig.head.y() - rig.hry + 6));
  // The rig describes the figure before RenderPosition flipped it, so its positions are flipped
  // here. In a body 200 wide, a head over columns 50 to 89 moves to 110 to 149, and an anchor at x
  // = 60 goes to 139.
  if (mirror) {
    head.moveLeft(body.width() - head.right() - 1);
    anchor.setX(body.width() - 1 - anchor.x());
  }
  *strings << RectLine(6500 + off, head.translated(place));
  *strings << RcStringLine(6510 + off, LayoutRectText(place.y() + anchor.y(), place.x() + anchor.x(), 0, 0));

  if (member_.photoFrame) {
    // Unlike the rectangles above, the opening is written relative to the body picture, without
    // adding the table place.
    QRect opening = figure->PhotoOpening(view);
    if (mirror) opening.moveLeft(body.width() - opening.right() - 1);
    *strings << RectLine(6600 + off, opening);
    // The frame picture is the photo's mask: the opening shows it, the rest stays as it was.
    QImage frame(opening.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the corners outside the rounded rectangle need
    // clearing.
    frame.fill(Qt::transparent);
    QPainter p(&frame);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, opening.width(), opening.height()), 2, 2);
    p.end();
    ok = ok && art::WriteMask8(Bmp(6600 + off), frame);
    *media << QString("%1 BITMAP \"%2/%1.bmp\"").arg(6600 + off).arg(relative_);
  }

  if (!ok) {
    *error = where + ": could not write a picture";
    return false;
  }

  // The small frames are rebuilt by laying the cut patches on the body, so the contact sheet shows
  // a patch that was cut or placed badly.
  ReviewRow row;
  row.title = QString("%1 %2").arg(member_.file, off == 0 ? "Left" : off == 2 ? "Across" : "Right");
  row.frames.push_back({"body", body});
  row.frames.push_back({"closed eyes", Over(body, frames[Slot::Closed].copy(closed), closed.topLeft())});
  row.frames.push_back({"attention", Over(body, frames[Slot::Attention].copy(attention), attention.topLeft())});
  row.frames.push_back({"mouth 1", Over(body, frames[Slot::Mouth1].copy(mouth), mouth.topLeft())});
  row.frames.push_back({"mouth 2", Over(body, frames[Slot::Mouth2].copy(mouth), mouth.topLeft())});
  row.frames.push_back({"pose 1", frames[Slot::Pose1]});
  row.frames.push_back({"pose 2", frames[Slot::Pose2]});
  row.frames.push_back({"gesture 1", frames[Slot::Gesture1]});
  row.frames.push_back({"gesture 2", frames[Slot::Gesture2]});
  review_.push_back(std::move(row));
  return true;
}

bool PluginWriter::Write(std::vector<VoiceJob>* voices, QString* error) {
  if (!QDir().mkpath(dir_)) {
    *error = "cannot create " + dir_;
    return false;
  }
  QStringList strings, media;
  for (int off : {0, 2, 4})
    if (!WritePosition(off, &strings, &media, error)) return false;

  const auto figure = member_.figure();
  const QImage portrait =
      MakePortrait(*figure, member_.photoFrame ? QColor(0x7a, 0x8c, 0xa8) : QColor(0x4a, 0x6a, 0x5a));
  if (!art::WriteBmp24(Bmp(6000), portrait)) {
    *error = "cannot write the portrait of " + member_.file;
    return false;
  }
  media << QString("6000 BITMAP \"%1/6000.bmp\"").arg(relative_);
  // front() is the Left row; it exists because the loop above has already succeeded for all
  // positions.
  review_.front().frames.push_back({"portrait 6000", portrait});

  // Only queues the recording and names its .wav in the script; the sound itself is rendered later
  // from the shared list.
  auto voice = [&](int id, const QString& text) {
    voices->push_back({member_.voice, text, QString("%1/%2.wav").arg(dir_).arg(id)});
    media << QString("%1 WAVE \"%2/%1.wav\"").arg(id).arg(relative_);
  };
  for (const auto& [category, lines] : member_.lines) {
    // Ten lines at most, because ids are category + k and an eleventh would run into category +
    // 10. Category 20 with k = 3 gives string 55023 and sound 5023.
    for (int k = 0; k < lines.size() && k < 10; ++k) {
      strings << RcStringLine(55000 + category + k, lines[k]);
      voice(5000 + category + k, lines[k]);
    }
  }
  for (int k = 0; k < member_.greetings.size() && k < 10; ++k) voice(4970 + k, member_.greetings[k]);

  QFile file(dir_ + "/generated.rc");
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *error = "cannot write " + file.fileName();
    return false;
  }
  // Declared after the file, so it is destroyed first and flushes its buffer while the file is
  // still open.
  QTextStream out(&file);
  out << "// Generated by reviva_chargen: layout, phrases, pictures and voices of " << member_.file
      << ".\n\nSTRINGTABLE\nBEGIN\n"
      << strings.join("\n") << "\nEND\n\n"
      << media.join("\n") << "\n";
  return true;
}

}  // namespace reviva::chars

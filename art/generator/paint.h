#pragma once
// Small drawing helpers shared by the table and program art.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <cstdint>

namespace reviva::art {

// Colours the table art, the cards and the program art share.
inline const QColor kBrass(0xc9, 0xa2, 0x4a);
inline const QColor kMoon(0xdf, 0xe8, 0xff);

// Suits in the order of the game's sheet ids: spades, hearts, clubs, diamonds.
enum Suit { kSpades = 0, kHearts = 1, kClubs = 2, kDiamonds = 3 };

// A transparent ARGB image ready for painting.
QImage NewImage(int width, int height);
// A painter with antialiasing for shapes, text and images.
void PrepPainter(QPainter& p);

// The suit symbol filling the box (the symbol's own proportions are kept inside it).
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);

// A font of the family at a pixel size.
QFont PixelFont(const QString& family, int px, bool bold = true);

// Text drawn with a soft dark outline so it reads on any background.
void OutlinedText(QPainter& p, const QRectF& box, int flags, const QString& text, QColor fill, QColor outline,
                  qreal width);

// A five-pointed star around a centre, point up unless turned (radians, clockwise).
QPainterPath StarPath(QPointF centre, double outer, double inner, double turn = 0);

// The shadow a raised piece casts: a translucent black rounded rectangle without outline.
void DropShadow(QPainter& p, const QRectF& r, qreal radius, int alpha);

// A glow without outline: an ellipse filled from `inner` at the centre to `outer` at rx.
void Glow(QPainter& p, QPointF centre, qreal rx, qreal ry, QColor inner, QColor outer);

// A blurred copy of the image's alpha, filled with a colour: glows and drop shadows.
QImage SoftShadow(const QImage& image, int radius, QColor colour);

// The colour between a and b (t 0 gives a).
QColor Mix(QColor a, QColor b, qreal t);

// A fixed-seed generator so every run draws the same stars and felt.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 1) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() / 4294967296.0); }

 private:
  uint32_t state_;
};

}  // namespace reviva::art

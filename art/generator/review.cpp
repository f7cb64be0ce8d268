/*
 * Builds pictures for judging the art by eye. The contact sheet is drawn from images in memory,
 * with the program art painted afresh, while the mock tables load the bitmaps below the given
 * folder, so those must be written first. A MockTable keeps one table image that each drawing call
 * paints onto; the order of calls is therefore the stacking order, and Save comes last.
 */
#include "review.h"

#include <QFontMetrics>
#include <QPainter>

#include "cardart.h"
#include "contactsheet.h"
#include "paint.h"
#include "programart.h"
#include "tableart.h"

namespace reviva::art {
namespace {

using lunaford::Layout;
using lunaford::LayoutRect;

// Right and bottom are taken as exclusive: edges at 10 and 76 give a width of 66.
QRect Sheet(const Layout& L, int id) {
  const LayoutRect& r = L.at(id);
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
QPoint Pos(const Layout& L, int id) { return QPoint(L.at(id).left, L.at(id).top); }

// Draws the table the way the game composes it, from the written sheet and mask.
class MockTable {
 public:
  // The sheet gets its transparency once, here, and later sprites are cut from the result. The
  // background is converted so that translucent pieces can blend onto it.
  MockTable(const Layout& layout, const QString& dir) : L(layout), dir_(dir) {
    sheet_ = ApplyGreyMask(QImage(dir + "/lunaford/sheet.bmp"), QImage(dir + "/lunaford/sheetmask.bmp"));
    table_ = QImage(dir + "/lunaford/background.bmp").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  // Painted without a mask, so it hides whatever was drawn in its place earlier. Call it before
  // the pieces that lie over it.
  void View(int id) {
    QPainter p(&table_);
    p.drawImage(Pos(L, 529), QImage(dir_ + QStringLiteral("/lunaford/view%1.bmp").arg(id)));
  }
  void Sprite(int id, QPoint at) {
    QPainter p(&table_);
    p.drawImage(at, sheet_, Sheet(L, id));
  }
  // The mask defaults to the picture's name plus _mask. The arrows need it spelled out, because
  // their three states share one.
  void Program(const QString& name, QPoint at, const QString& mask = {}) {
    QPainter p(&table_);
    p.drawImage(at, ApplyGreyMask(QImage(dir_ + "/program/" + name + ".bmp"),
                                  QImage(dir_ + "/program/" + (mask.isEmpty() ? name + "_mask" : mask) + ".bmp")));
  }
  // Cards run 0 to 51 as suit * 13 + rank, and 255 draws sprite 708 alone. Card 36 is suit 2 and
  // rank 10, so it adds sprites 693 and 705 to the blank face.
  void HandCard(int card, QPoint at) {
    if (card == 255) return Sprite(708, at);
    const QRect face = Sheet(L, 690);
    Sprite(690, at);
    for (int id : {691 + card / 13, 695 + card % 13}) {
      const QRect s = Sheet(L, id);
      // Ids below 695 are suit symbols, the rest ranks. Each kind has its own height on the card,
      // and both are centred across it.
      const int top = id < 695 ? L.at(522).top : L.at(523).top;
      Sprite(id, QPoint(at.x() + (face.width() - s.width()) / 2, at.y() + top));
    }
  }
  void Hand(const int cards[13]) {
    // An entry of 255 is skipped but keeps its slot, which leaves a gap like that of a played
    // card.
    for (int i = 0; i < 13; ++i)
      if (cards[i] != 255) HandCard(cards[i], Pos(L, 501) + QPoint(i * L.at(502).left, 0));
  }
  // Seats run 1 to 4, each with its own 20 sprite ids and 3 layout ids. Seat 3 with card 24 uses
  // card sprite 650, suit 652 and rank 666.
  void TrickCard(int seat, int card) {
    const int k = seat - 1;
    const QPoint c = Pos(L, 510 + 3 * k);
    const QRect cs = Sheet(L, 610 + 20 * k);
    Sprite(610 + 20 * k, c);
    auto place = [&](int offsetId, int spriteId) {
      const LayoutRect& o = L.at(offsetId);
      const QRect s = Sheet(L, spriteId);
      // An offset of 1000 means centred on that axis; other values count from the card's corner.
      const int left = o.left == 1000 ? c.x() + (cs.width() - s.width()) / 2 : c.x() + o.left;
      const int top = o.top == 1000 ? c.y() + (cs.height() - s.height()) / 2 : c.y() + o.top;
      Sprite(spriteId, QPoint(left, top));
    };
    place(511 + 3 * k, 611 + 20 * k + card / 13);
    place(512 + 3 * k, 615 + 20 * k + card % 13);
  }
  void Pile(int seat, int n) {
    if (n <= 0) return;
    const int pileId[4] = {527, 524, 525, 526}, offId[4] = {537, 534, 535, 536};
    // Indexed by seat, and one less than the id for a count of 1, since an empty pile has returned
    // already. Seat 1 with 3 cards uses 894.
    const int overlay[4] = {891, 855, 873, 909};
    const QPoint at = Pos(L, pileId[seat - 1]);
    Sprite(609 + 20 * (seat - 1), at);
    Sprite(overlay[seat - 1] + n, at + Pos(L, offId[seat - 1]));
  }
  void CharacterBoxes() {
    // Where the opponents' pictures go (the picture-character layout), as a faint guide.
    QPainter p(&table_);
    PrepPainter(p);
    const QRect boxes[3] = {QRect(1, 31, 217, 335), QRect(227, 35, 168, 165), QRect(396, 31, 217, 335)};
    const char* names[3] = {"Left (seat 2)", "Across (seat 3)", "Right (seat 4)"};
    for (int i = 0; i < 3; ++i) {
      p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
      p.setBrush(QColor(255, 255, 255, 14));
      // A one pixel pen draws along the right and bottom edge outside the rectangle's size, so the
      // box is shrunk by one to stay in its area.
      p.drawRect(boxes[i].adjusted(0, 0, -1, -1));
      p.setFont(PixelFont("DejaVu Sans", 10, false));
      p.setPen(QColor(255, 255, 255, 150));
      p.drawText(boxes[i].adjusted(4, 4, -4, -4), Qt::AlignTop | Qt::AlignHCenter, names[i]);
    }
  }
  void NameBoard(const char* names[4], const int scores[4]) {
    // The board moves to the left edge when the layout has an entry 10100, and otherwise starts at
    // x 424.
    const QPoint board(L.count(10100) ? 0 : 424, 1);
    Program("nameboard", board);
    QPainter p(&table_);
    QFont f("DejaVu Sans");
    f.setPixelSize(11);
    const QPoint anchors[4] = {{83, 9}, {153, 9}, {83, 24}, {153, 24}};
    for (int s = 0; s < 4; ++s) {
      f.setBold(true);
      p.setFont(f);
      const QFontMetrics fm(f);
      const QPoint a = board + anchors[s];
      const int w = fm.horizontalAdvance(names[s]);
      p.setPen(QColor(255, 255, 0));
      // Names end at a common edge: one 20 wide at anchor 83 starts at 60, its colon follows at 80
      // and the score at 88. Text is placed by its baseline, hence the added ascent.
      p.drawText(QPoint(a.x() - w - 3, a.y() + fm.ascent()), QString(names[s]) + ":");
      p.setPen(Qt::white);
      p.drawText(QPoint(a.x() + 5, a.y() + fm.ascent()), QString::number(scores[s]));
    }
  }
  void Status(const QString& text) {
    QPainter p(&table_);
    QFont f("DejaVu Sans");
    f.setPixelSize(12);
    p.setFont(f);
    const QFontMetrics fm(f);
    const int w = fm.horizontalAdvance(text);
    const LayoutRect& r = L.at(505);
    const int y = r.top;
    // A left value of -1 asks for centring: text 100 wide on a table 618 wide starts at 259.
    const int x = r.left == -1 ? (table_.width() - w) / 2 : r.left;
    const QRect box(x - 5, y - 12, w + 10, 16);
    p.fillRect(box, Qt::yellow);
    p.setPen(Qt::black);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.drawText(QPoint(x, y - 11 + fm.ascent()), text);
  }
  bool Save(const QString& path) const { return table_.save(path, "PNG"); }

 private:
  // Held by reference, so the layout must outlive the table.
  const Layout& L;
  QString dir_;
  QImage sheet_, table_;
};

}  // namespace

bool WriteContactSheet(const lunaford::LocationArt& art, const QString& path) {
  ContactSheet cs(1300);
  cs.Section(QStringLiteral("Lunaford: background 127 with view 151, and view 152"));
  // A separate image, so the view can be painted in without touching the art passed in.
  QImage table = art.background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&table);
    p.drawImage(lunaford::kViewRect.topLeft(), art.views[0]);
  }
  cs.Add(table, QStringLiteral("127 + 151 \"Harbour at Night\""));
  cs.Add(art.views[1], QStringLiteral("152 \"Lighthouse at Dawn\""), 2);
  cs.Section(QStringLiteral("Sprite sheet 129 with mask 130 (as blended)"));
  cs.Add(art.sheet, QStringLiteral("sheet"), 2);
  cs.Section(QStringLiteral("All 52 faces as the table composes them (200%)"));
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 13; ++r) cs.Add(cards::Composed(s, r), QString(), 2);
    cs.NewRow();
  }
  cs.Section(QStringLiteral("Program art: boards 10000/10100, pass arrows 10200-10222 in states 1-3"));
  cs.Add(program::ScoreBoard(), QStringLiteral("10000"), 2);
  cs.Add(program::NameBoard(), QStringLiteral("10100"), 2);
  cs.NewRow();
  // Counts down so that the captions count up. Direction 1 in state 3 is labelled 10210 + 2, or
  // 10212.
  for (int d : {2, 1, 0})
    for (int s = 1; s <= 3; ++s)
      cs.Add(program::PassArrow(d, s), QStringLiteral("%1").arg((d == 2 ? 10200 : d == 1 ? 10210 : 10220) + s - 1));
  cs.Section(QStringLiteral("Mascot 1050-1054, won 300-303, lost 350-352"));
  for (int f = 0; f < 5; ++f) cs.Add(program::Mascot(f), QString::number(1050 + f));
  cs.NewRow();
  for (int f = 0; f < 4; ++f) cs.Add(program::GameWon(f), QString::number(300 + f));
  cs.NewRow();
  for (int f = 0; f < 3; ++f) cs.Add(program::GameLost(f), QString::number(350 + f));
  cs.Section(QStringLiteral("Credits 30000, about 500, chat buttons 501-506 (300%)"));
  cs.Add(program::Credits(), QStringLiteral("30000"));
  cs.Add(program::About(), QStringLiteral("500"));
  using program::ChatFace;
  cs.Add(program::ChatButton(ChatFace::Happy, false), QStringLiteral("501"), 3);
  cs.Add(program::ChatButton(ChatFace::Happy, true), QStringLiteral("502"), 3);
  cs.Add(program::ChatButton(ChatFace::Sad, false), QStringLiteral("503"), 3);
  cs.Add(program::ChatButton(ChatFace::Sad, true), QStringLiteral("504"), 3);
  cs.Add(program::ChatButton(ChatFace::Wink, false), QStringLiteral("505"), 3);
  cs.Add(program::ChatButton(ChatFace::Cry, false), QStringLiteral("506"), 3);
  return cs.Save(path);
}

// Composes three scenes and saves each as a PNG in the folder it reads from. After a failed save
// the later scenes are still drawn but not saved.
bool WriteMockTables(const lunaford::Layout& layout, const QString& dir) {
  const char* names[4] = {"You", "Tov", "Rix", "Bem"};
  // Play: a trick half done, piles with counts, the boards up.
  MockTable play(layout, dir);
  play.View(151);
  play.Pile(1, 3);
  play.Pile(2, 5);
  play.Pile(3, 13);
  play.Pile(4, 2);
  play.TrickCard(2, 36);
  play.TrickCard(3, 11 + 13);
  play.TrickCard(4, 12);
  play.TrickCard(1, 10 + 13);
  play.Program("scoreboard", QPoint(119, 310));
  play.CharacterBoxes();
  play.Sprite(601, Pos(layout, 507));
  const int scores[4] = {26, 104, 7, 63};
  play.NameBoard(names, scores);
  const int hand[13] = {0, 5, 9, 14, 17, 22, 255, 30, 33, 38, 44, 48, 51};
  play.Hand(hand);
  play.Status(QStringLiteral("Rix is thinking..."));
  bool ok = play.Save(dir + "/mock-table.png");
  // Passing: the arrow ready, three chosen cards in the pass row, view 152.
  MockTable pass(layout, dir);
  pass.View(152);
  pass.CharacterBoxes();
  pass.Sprite(602, Pos(layout, 507));
  pass.Program("arrow_right_2", QPoint(235, 209), "arrow_right_mask");
  const int chosen[3] = {12, 25, 50};
  // The row starts at entry 554 and uses the same step between cards as the hand.
  for (int i = 0; i < 3; ++i) pass.HandCard(chosen[i], Pos(layout, 554) + QPoint(i * layout.at(502).left, 0));
  const int hand2[13] = {1, 2, 255, 13, 255, 20, 26, 255, 31, 39, 40, 41, 47};
  pass.Hand(hand2);
  pass.Status(QStringLiteral("Pass right."));
  ok = ok && pass.Save(dir + "/mock-pass.png");
  // Game over and the mascot, over the play table.
  MockTable over(layout, dir);
  over.View(151);
  over.CharacterBoxes();
  over.Pile(1, 6);
  over.Pile(3, 7);
  // Centres the 240 and 180 pixel wide pictures on a width of 618, at x 189 and 219. The numbers
  // must follow if Banner or Mascot changes its canvas.
  over.Program("won1", QPoint((618 - 240) / 2, 200));
  over.Program("mascot3", QPoint((618 - 180) / 2, 60));
  ok = ok && over.Save(dir + "/mock-gameover.png");
  return ok;
}

}  // namespace reviva::art

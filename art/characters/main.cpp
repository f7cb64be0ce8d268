// reviva_chargen <art folder>: draws the character plug-ins' pictures, renders their voices,
// writes the generated parts of their resource scripts, the picture-character fixture and a
// contact sheet of every frame.
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "cast.h"
#include "contactsheet.h"
#include "fixture.h"
#include "plugwriter.h"
#include "voices.h"

using namespace reviva::chars;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: reviva_chargen <art folder> [stamp file]\n");
    return 2;
  }
  const QString artDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  std::vector<VoiceJob> voices;
  reviva::art::ContactSheet sheet(2150);
  for (const CastMember& member : Cast()) {
    PluginWriter writer(member, artDir);
    QString error;
    if (!writer.Write(&voices, &error)) {
      std::fprintf(stderr, "reviva_chargen: %s\n", qPrintable(error));
      return 1;
    }
    sheet.Section("pla" + member.file + ".dll");
    for (const ReviewRow& row : writer.Review()) {
      for (const auto& [label, frame] : row.frames)
        sheet.Add(frame, row.title.section(' ', 1) + " " + label, 1);
      sheet.NewRow();
    }
  }
  QString error;
  if (!WritePictureCharacter(artDir + "/characters/HF Sam", &error)) {
    std::fprintf(stderr, "reviva_chargen: %s\n", qPrintable(error));
    return 1;
  }
  // The fixture as the game would see it: each JPEG with its mask.
  sheet.Section("HF Sam (picture-character fixture)");
  const QString sam = artDir + "/characters/HF Sam/";
  for (int off : {0, 2, 4}) {
    for (int id : {5000, 5100, 5200, 5210, 5300, 5310, 5400}) {
      const QImage picture(sam + QString::number(id + off) + ".jpg");
      const QImage mask(sam + QString::number(id + off + 1) + ".jpg");
      if (!picture.isNull() && !mask.isNull())
        sheet.Add(reviva::art::ApplyGreyMask(picture, mask), QString::number(id + off) + ".jpg", 1);
    }
    sheet.NewRow();
  }
  sheet.Add(QImage(sam + "6000.jpg"), "6000.jpg", 1);
  if (!sheet.Save(artDir + "/characters/contact-sheet.png")) {
    std::fprintf(stderr, "reviva_chargen: cannot write the contact sheet\n");
    return 1;
  }
  if (!RenderVoices(voices)) return 1;
  if (argc > 2) {
    QFile stamp(QString::fromLocal8Bit(argv[2]));
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    stamp.write("characters generated\n");
  }
  return 0;
}

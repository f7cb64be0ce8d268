// reviva_chargen <art folder>: draws the character plug-ins' pictures, renders their voices,
// writes the generated parts of their resource scripts, the picture-character fixture and a
// contact sheet of every frame.
#include <QGuiApplication>

#include "arttool.h"
#include "cast.h"
#include "contactsheet.h"
#include "fixture.h"
#include "plugwriter.h"
#include "voices.h"

using namespace reviva::chars;
using reviva::art::Fail;

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  constexpr const char* kTool = "reviva_chargen";
  if (!reviva::art::EnoughArguments(argc, 1, "usage: reviva_chargen <art folder> [stamp file]")) return 2;
  const QString artDir = reviva::art::PathArgument(argv, 1);
  std::vector<VoiceJob> voices;
  reviva::art::ContactSheet sheet(2150);
  for (const CastMember& member : Cast()) {
    PluginWriter writer(member, artDir);
    QString error;
    if (!writer.Write(&voices, &error)) return Fail(kTool, error);
    sheet.Section("pla" + member.file + ".dll");
    for (const ReviewRow& row : writer.Review()) {
      for (const auto& [label, frame] : row.frames) sheet.Add(frame, row.title.section(' ', 1) + " " + label, 1);
      sheet.NewRow();
    }
  }
  QString error;
  if (!WritePictureCharacter(artDir + "/characters/HF Sam", &error)) return Fail(kTool, error);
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
  // The characters' part of the review sheet; the build puts it together with the table art's.
  if (!sheet.Save(artDir + "/characters/contact-sheet.png")) return Fail(kTool, "cannot write the contact sheet");
  if (!RenderVoices(voices)) return 1;
  if (argc > 2 && !reviva::art::WriteStamp(QString::fromLocal8Bit(argv[2]), "characters generated\n")) return 1;
  return 0;
}

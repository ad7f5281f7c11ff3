// zelq_pictures <folder>: draws the program's built-in pictures into <folder>.

#include "pictures/MenuPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelq_pictures <folder>\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "zelq_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"title.png", zelq::pictures::TitleArtwork()},
      {"board.png", zelq::pictures::CountBoard()},
  };
  for (const auto& p : pictures) {
    if (!p.image.save(out.filePath(QLatin1String(p.name)))) {
      std::fprintf(stderr, "zelq_pictures: cannot write %s\n", p.name);
      return 1;
    }
  }
  return 0;
}

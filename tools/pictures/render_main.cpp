// zelq_pictures <folder> [quiz|charts]: draws the start screen's built-in
// pictures into <folder>, with "quiz" the quiz screens' JPEG pictures, with
// "charts" the backgrounds of the result charts.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "pictures/ChartPictures.h"
#include "pictures/MenuPictures.h"
#include "pictures/QuizPictures.h"

namespace {

std::vector<std::pair<QString, QImage>> MenuPictures() {
  return {{QStringLiteral("title.png"), zelq::pictures::TitleArtwork()},
          {QStringLiteral("board.png"), zelq::pictures::CountBoard()}};
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const bool quiz = argc == 3 && std::strcmp(argv[2], "quiz") == 0;
  const bool charts = argc == 3 && std::strcmp(argv[2], "charts") == 0;
  if (argc != 2 && !quiz && !charts) {
    std::fprintf(stderr, "usage: zelq_pictures <folder> [quiz|charts]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "zelq_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  const auto pictures = quiz     ? zelq::pictures::QuizPictures()
                        : charts ? zelq::pictures::ChartPictures()
                                 : MenuPictures();
  for (const auto& [name, image] : pictures) {
    if (!image.save(out.filePath(name), nullptr, quiz ? 92 : -1)) {
      std::fprintf(stderr, "zelq_pictures: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  return 0;
}

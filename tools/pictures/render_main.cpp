// zelq_pictures <folder> [quiz|charts|figures|icon]: draws the start screen's
// built-in pictures into <folder>; with "quiz" the quiz screens' JPEG
// pictures, with "charts" the backgrounds of the result charts, with
// "figures" the figures of the sample questions (JPEG), with "icon" the
// program icon (and zelq.ico, the Windows icon file). All but the icon are
// drawn twice: "name.ext" at their size and "name@2x.ext" at twice it, for
// screens scaled above 100 %.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <functional>

#include "pictures/ChartPictures.h"
#include "pictures/FigurePictures.h"
#include "pictures/IconPictures.h"
#include "pictures/MenuPictures.h"
#include "pictures/QuizPictures.h"
#include "widgets/RawPicture.h"
#include "widgets/ScreenPicture.h"

namespace {

using PictureList = std::vector<std::pair<QString, QImage>>;

PictureList MenuPictures(int scale) {
  return {{QStringLiteral("title.raw"), zelq::pictures::TitleArtwork(scale)},
          {QStringLiteral("board.raw"), zelq::pictures::CountBoard(scale)}};
}

struct Mode {
  const char* name;  // nullptr: no mode given
  std::function<PictureList(int scale)> pictures;
  int quality;   // for JPEG files; -1 the writer's default
  bool doubled;  // drawn at twice the size as well
};

// The icon comes in its own sizes.
PictureList Figures(int scale) { return zelq::pictures::FigurePictures(scale); }
PictureList Icons(int) { return zelq::pictures::IconPictures(); }

const Mode kModes[] = {{nullptr, MenuPictures, -1, true},
                       {"quiz", zelq::pictures::QuizPictures, 92, true},
                       {"charts", zelq::pictures::ChartPictures, -1, true},
                       {"figures", Figures, 90, true},
                       {"icon", Icons, -1, false}};

// Every picture of the mode with its file name.
PictureList AllPictures(const Mode& mode) {
  PictureList all = mode.pictures(1);
  if (mode.doubled)
    for (auto& [name, image] : mode.pictures(2))
      all.emplace_back(zelq::DoublePictureFile(name), std::move(image));
  return all;
}

const Mode* FindMode(int argc, char* argv[]) {
  for (const Mode& mode : kModes) {
    if (argc == 2 && !mode.name) return &mode;
    if (argc == 3 && mode.name && std::strcmp(argv[2], mode.name) == 0) return &mode;
  }
  return nullptr;
}

// A ".raw" name takes the raw pixels the start screen and the windows' icon
// show without decoding.
bool Save(const QImage& image, const QString& path, int quality) {
  if (!path.endsWith(QLatin1String(".raw"))) return image.save(path, nullptr, quality);
  QFile file(path);
  const QByteArray bytes = zelq::RawPictureBytes(image);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const Mode* mode = FindMode(argc, argv);
  if (!mode) {
    std::fprintf(stderr, "usage: zelq_pictures <folder> [quiz|charts|figures|icon]\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "zelq_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  for (const auto& [name, image] : AllPictures(*mode)) {
    if (!Save(image, out.filePath(name), mode->quality)) {
      std::fprintf(stderr, "zelq_pictures: cannot write %s\n", qPrintable(name));
      return 1;
    }
  }
  if (mode->name && std::strcmp(mode->name, "icon") == 0) {
    QFile ico(out.filePath(QStringLiteral("zelq.ico")));
    const QByteArray bytes = zelq::pictures::WindowsIconFile();
    if (!ico.open(QIODevice::WriteOnly) || ico.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "zelq_pictures: cannot write zelq.ico\n");
      return 1;
    }
  }
  return 0;
}

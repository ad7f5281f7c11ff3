// The figure-name check on any name (as UTF-8, and as UTF-16 when the input
// has an even length), against a real figure folder that holds files, a
// subfolder and links that lead inside, outside, nowhere and round in a loop.
// A path that comes back must be the folder, "/", and a tail free of "." and
// ".." segments; where it names something that exists, that thing must lie
// inside the folder too.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "quiz/FigureName.h"

namespace {

struct Volume {
  QTemporaryDir base;
  QString folder;      // the figure folder, without a trailing "/"
  QString realFolder;  // the same with every link resolved

  Volume() {
    if (!base.isValid()) zelq::fuzz::Fail("no temporary folder", base.errorString());
    const QDir dir(base.path());
    dir.mkpath(QStringLiteral("Zuhan/sub"));
    dir.mkpath(QStringLiteral("outside"));
    Touch(dir.filePath(QStringLiteral("Zuhan/Z1.jpg")));
    Touch(dir.filePath(QStringLiteral("Zuhan/sub/Z2.jpg")));
    Touch(dir.filePath(QStringLiteral("outside/secret.jpg")));
    folder = dir.filePath(QStringLiteral("Zuhan"));
    QFile::link(QStringLiteral("../outside/secret.jpg"), folder + QStringLiteral("/out.jpg"));
    QFile::link(QStringLiteral("../outside"), folder + QStringLiteral("/outdir"));
    QFile::link(QStringLiteral("sub/Z2.jpg"), folder + QStringLiteral("/in.jpg"));
    QFile::link(QStringLiteral("/nonexistent/figure.jpg"), folder + QStringLiteral("/gone.jpg"));
    QFile::link(QStringLiteral("loop2"), folder + QStringLiteral("/loop1"));
    QFile::link(QStringLiteral("loop1"), folder + QStringLiteral("/loop2"));
    realFolder = QFileInfo(folder).canonicalFilePath();
  }

  static void Touch(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("figure") != 6) {
      zelq::fuzz::Fail("cannot write a figure", path);
    }
  }
};

void Check(const Volume& v, const QString& name) {
  const std::optional<QString> path = zelq::FigurePathIn(v.folder, name);
  if (!path) return;
  const QString detail = QStringLiteral("name \"%1\" gave \"%2\"").arg(name, *path);
  const QString head = v.folder + QLatin1Char('/');
  if (!path->startsWith(head)) zelq::fuzz::Fail("the path is not in the folder", detail);
  for (const QString& segment : path->mid(head.size()).split(QLatin1Char('/'))) {
    if (segment == QLatin1String(".") || segment == QLatin1String("..")) {
      zelq::fuzz::Fail("the path has a \".\" or \"..\" segment", detail);
    }
  }
  const QString real = QFileInfo(*path).canonicalFilePath();
  if (!real.isEmpty() && !real.startsWith(v.realFolder + QLatin1Char('/'))) {
    zelq::fuzz::Fail("the path leads out of the folder through a link", detail + " -> " + real);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelq::fuzz::QuietQt();
  static const Volume volume;
  Check(volume,
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (size % 2 == 0) {
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, size);
    Check(volume, QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size())));
  }
  return 0;
}

#pragma once
// A temporary folder of plain pictures of one colour each, for the tests of
// pictures and their doubles.

#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace zelq::test {

struct PictureFolder {
  QString Path(const char* name) const { return dir.filePath(QLatin1String(name)); }
  // A PNG file `name` of `size` pixels, all `colour`.
  void Draw(const char* name, QSize size, const QColor& colour) const {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(Path(name), "PNG"));
  }

  QTemporaryDir dir;
};

}  // namespace zelq::test

// A figure for a window's scale: the one drawn at twice its size above 100 %
// where the figure folder, on a volume or in the image, holds a good one; the
// figure itself otherwise.

#include "quiz/FigureReader.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/FigureImage.h"
#include "support/IsoImage.h"

namespace zelq::test {

namespace {

// The size every single figure is written at. Doubles are written at twice this, and a read figure
// must always come back with this device-independent size, whichever file was used.
constexpr QSize kFigure(40, 30);

// Encodes a plain filled picture of the given size as JPEG bytes, so the cases get real, decodable
// files without fixtures on disk.
QByteArray Jpeg(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes;
}

}  // namespace

// Every read case runs twice over the same files. One run reads the folder under the temporary
// directory, the other reads an ISO image built from that folder when images can be made here.
class FigureReaderTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // The built image's path. It stays empty when no image could be made, and the image cases use
  // that to skip.
  QString image;

  // Fails the running test when the file cannot be opened or not every byte is written, so a
  // half-written fixture is not mistaken for a damaged double.
  void Write(const char* name, const QByteArray& bytes) const {
    QFile file(dir.filePath(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
  }
  // The image source pairs the image path with Zuhan/ inside it. The folder source has no image
  // and points at content/Zuhan/ on disk.
  FigureSource Source(bool fromImage) const {
    if (fromImage) return {image, image + QStringLiteral("/Zuhan/")};
    return {QString(), dir.filePath(QStringLiteral("content/Zuhan/"))};
  }
  void ReadTable() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("doubled");
    QTest::newRow("100 %") << QStringLiteral("fig.jpg") << 1.0 << false;
    QTest::newRow("200 %") << QStringLiteral("fig.jpg") << 2.0 << true;
    QTest::newRow("150 %: brought down, not enlarged") << QStringLiteral("fig.jpg") << 1.5 << true;
    QTest::newRow("in a subfolder") << QStringLiteral("sub/fig.jpg") << 2.0 << true;
    QTest::newRow("no double drawn") << QStringLiteral("plain.jpg") << 2.0 << false;
    QTest::newRow("damaged double") << QStringLiteral("damaged.jpg") << 2.0 << false;
    QTest::newRow("double no picture") << QStringLiteral("text.jpg") << 2.0 << false;
    QTest::newRow("double not twice the size") << QStringLiteral("other.jpg") << 2.0 << false;
    QTest::newRow("double a link out of the folder")
        << QStringLiteral("linked.jpg") << 2.0 << false;
  }
  // A doubled read is twice kFigure in pixels at ratio 2.0, otherwise kFigure at 1.0. Either way
  // the device-independent size is kFigure: 80x60 pixels at 2.0 gives 40x30.
  void ExpectRead(bool fromImage) {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    QFETCH(bool, doubled);
    const FigureSource source = Source(fromImage);
    const std::optional<QString> path = source.Find(name);
    QVERIFY(path);
    const QImage figure = ReadFigure(source, *path, ratio);
    QCOMPARE(figure.size(), doubled ? kFigure * 2 : kFigure);
    QCOMPARE(figure.devicePixelRatio(), doubled ? 2.0 : 1.0);
    QCOMPARE(figure.deviceIndependentSize(), QSizeF(kFigure));
  }

 private slots:
  // Every single figure is a valid 40x30 JPEG. Each bad double fails in one way: cut to 200 bytes,
  // plain text, one pixel too wide (81x60), or a link to a good double outside Zuhan/.
  void initTestCase() {
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("content/Zuhan/sub")));
    const QByteArray single = Jpeg(kFigure), twice = Jpeg(kFigure * 2);
    for (const char* name : {"fig", "sub/fig", "plain", "damaged", "text", "other", "linked"})
      Write(qPrintable(QStringLiteral("content/Zuhan/%1.jpg").arg(QLatin1String(name))), single);
    Write("content/Zuhan/fig@2x.jpg", twice);
    Write("content/Zuhan/sub/fig@2x.jpg", twice);
    Write("content/Zuhan/damaged@2x.jpg", twice.left(200));
    Write("content/Zuhan/text@2x.jpg", "This is no picture at all.");
    Write("content/Zuhan/other@2x.jpg", Jpeg(kFigure * 2 + QSize(1, 0)));
    Write("content/outside@2x.jpg", twice);
    QVERIFY(QFile::link(QStringLiteral("../outside@2x.jpg"),
                        dir.filePath(QStringLiteral("content/Zuhan/linked@2x.jpg"))));
    // broken.jpg is the reverse case: its single is cut to 200 bytes while its double is whole.
    Write("content/Zuhan/broken.jpg", single.left(200));
    Write("content/Zuhan/broken@2x.jpg", twice);
    // Without image support the image path stays empty; the folder cases still run.
    if (!CanMakeIsoImages()) return;
    image = dir.filePath(kFigureImageName);
    QCOMPARE(MakeIsoImage(dir.filePath(QStringLiteral("content")), image), QString());
  }

  void fromAFolder_data() { ReadTable(); }
  void fromAFolder() { ExpectRead(false); }

  void fromTheImage_data() { ReadTable(); }
  void fromTheImage() {
    if (image.isEmpty()) QSKIP("no genisoimage");
    ExpectRead(true);
  }

  // A figure that cannot be read is not shown, whatever its double.
  void aDamagedFigureShowsNothing() {
    // Both sources and both scales are tried. At 1.0 a damaged single is not read, and at 2.0 a
    // whole double does not stand in for it.
    for (bool fromImage : {false, true}) {
      if (fromImage && image.isEmpty()) continue;
      const FigureSource source = Source(fromImage);
      const std::optional<QString> path = source.Find(QStringLiteral("broken.jpg"));
      QVERIFY(path);
      for (qreal ratio : {1.0, 2.0}) QVERIFY(ReadFigure(source, *path, ratio).isNull());
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::FigureReaderTest)
#include "FigureReader_test.moc"

// Choosing between a picture and the one drawn at twice its size, by the
// screen's scale, with real files.

#include "widgets/ScreenPicture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <utility>

#include "support/PictureFolder.h"

namespace zelq::test {

// Every slot reads pictures that initTestCase draws once into `pictures`, and each row names a
// file by its bare name. Path and Draw only forward to that folder.
class ScreenPictureTest : public QObject {
  Q_OBJECT

  PictureFolder pictures;
  QString Path(const char* name) const { return pictures.Path(name); }
  void Draw(const char* name, QSize size, const QColor& colour) const {
    pictures.Draw(name, size, colour);
  }

 private slots:
  // Each double is drawn at twice its single's size (10×8 becomes 20×16) and in another colour, so
  // one loaded pixel shows which file was read. single.png has no double, plain has no extension,
  // and damaged.png gets an unreadable double.
  void initTestCase() {
    Draw("mark.png", {10, 8}, Qt::red);
    Draw("mark@2x.png", {20, 16}, Qt::blue);
    Draw("single.png", {10, 8}, Qt::green);
    Draw("plain", {10, 8}, Qt::green);
    Draw("plain@2x", {20, 16}, Qt::blue);
    Draw("damaged.png", {10, 8}, Qt::green);
    QFile damaged(Path("damaged@2x.png"));
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("\x89PNG cut off") > 0);
  }

  void fileByScale_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("100 %") << Path("mark.png") << 1.0 << Path("mark.png");
    QTest::newRow("200 %") << Path("mark.png") << 2.0 << Path("mark@2x.png");
    QTest::newRow("150 %: brought down, not enlarged")
        << Path("mark.png") << 1.5 << Path("mark@2x.png");
    QTest::newRow("300 %") << Path("mark.png") << 3.0 << Path("mark@2x.png");
    QTest::newRow("no double drawn") << Path("single.png") << 2.0 << Path("single.png");
    QTest::newRow("no extension") << Path("plain") << 2.0 << Path("plain@2x");
    QTest::newRow("missing") << Path("gone.png") << 2.0 << Path("gone.png");
    QTest::newRow("no picture") << QString() << 2.0 << QString();
  }
  void fileByScale() {
    QFETCH(QString, file);
    QFETCH(qreal, ratio);
    QFETCH(QString, chosen);
    QCOMPARE(PictureFile(file, ratio), chosen);
  }

  // @2x goes just before the last extension of the file name. A dot in a folder name, as in
  // zelq.d, is not an extension, and a name without one gets @2x at its end.
  void doubleName() {
    const std::pair<const char*, const char*> names[] = {
        {"jpg/e.jpg", "jpg/e@2x.jpg"},
        {":/pictures/title.raw", ":/pictures/title@2x.raw"},
        {"g1-1.jpg", "g1-1@2x.jpg"},
        {"/opt/zelq.d/plain", "/opt/zelq.d/plain@2x"},
        {"plain", "plain@2x"}};
    for (const auto& [file, doubled] : names)
      QCOMPARE(DoublePictureFile(QLatin1String(file)), QLatin1String(doubled));
  }

  // The double picture keeps the size of the single one on the screen.
  void loadedWithTheRatioItWasDrawnAt() {
    // At ratio 2 the 20×16 double comes back with ratio 2, so it lays out at 10×8 like the single
    // one. The blue pixel proves the @2x file was read.
    const QPixmap single = LoadPicture(Path("mark.png"), 1);
    QCOMPARE(single.size(), QSize(10, 8));
    QCOMPARE(single.devicePixelRatio(), 1.0);
    const QPixmap doubled = LoadPicture(Path("mark.png"), 2);
    QCOMPARE(doubled.size(), QSize(20, 16));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(doubled.deviceIndependentSize(), QSizeF(10, 8));
    QCOMPARE(doubled.toImage().pixelColor(0, 0), QColor(Qt::blue));
    // A missing file gives a null pixmap, with no other picture in its place.
    QVERIFY(LoadPicture(Path("gone.png"), 2).isNull());
  }

  // A double that cannot be read leaves the picture itself, not an empty box.
  void aDamagedDoubleGivesWayToThePicture() {
    // At ratio 2 the unreadable double is passed over for damaged.png itself: 10×8 at ratio 1, and
    // green.
    const QPixmap shown = LoadPicture(Path("damaged.png"), 2);
    QCOMPARE(shown.size(), QSize(10, 8));
    QCOMPARE(shown.devicePixelRatio(), 1.0);
    QCOMPARE(shown.toImage().pixelColor(0, 0), QColor(Qt::green));
  }

  // A missing or empty path set after a real one clears the label, so the earlier picture does not
  // stay shown.
  void aMissingPictureEmptiesTheLabel() {
    QLabel label;
    SetPicture(&label, Path("mark.png"));
    QVERIFY(!label.pixmap().isNull());
    SetPicture(&label, Path("gone.png"));
    QVERIFY(label.pixmap().isNull());
    SetPicture(&label, QString());
    QVERIFY(label.pixmap().isNull());
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::ScreenPictureTest)
#include "ScreenPicture_test.moc"

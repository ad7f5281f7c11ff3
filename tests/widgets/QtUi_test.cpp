// The explanation's gist in its message box: the text cannot be selected or
// copied by any route.

#include "widgets/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace zelq::test {

class QtUiTest : public QObject {
  Q_OBJECT

 private slots:
  void aProtectedNoticeKeepsItsTextInTheBox() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    if (clipboard->supportsSelection())
      clipboard->setText(QStringLiteral("before"), QClipboard::Selection);
    bool inspected = false;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      QCOMPARE(box->text(), QStringLiteral("上腕二頭筋である"));
      for (QLabel* label : box->findChildren<QLabel*>()) {
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(label->contextMenuPolicy(), Qt::NoContextMenu);
        QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
      }
      QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
      QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier);
      QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C,
                      Qt::ControlModifier);
      inspected = true;
      box->accept();
    });
    QtUi ui;
    ui.ProtectedNotice(QStringLiteral("上腕二頭筋である"));
    QVERIFY(inspected);
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    if (clipboard->supportsSelection()) {
      QCOMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("before"));
    }
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::QtUiTest)
#include "QtUi_test.moc"

// The explanation's gist in its message box: the text cannot be selected or
// copied by any route. The yes/no question speaks Japanese and Enter alone
// answers no. Under a dark desktop theme a box keeps the program's colours.

#include "widgets/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "support/ScreenColours.h"
#include "widgets/ProgramColours.h"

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

  void theQuestionAsksInJapaneseAndDefaultsToNo() {
    struct Case {
      const char* name;
      Qt::Key key;
      bool answer;
    };
    const Case cases[] = {{"Enter", Qt::Key_Return, false},
                          {"Escape", Qt::Key_Escape, false},
                          {"Tab to はい, Space", Qt::Key_Space, true}};
    for (const Case& c : cases) {
      QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("はい"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("いいえ"));
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        if (c.key == Qt::Key_Space)
          QTest::keyClick(box->button(QMessageBox::Yes), c.key);
        else
          QTest::keyClick(box, c.key);
      });
      QtUi ui;
      QCOMPARE(ui.AskYesNo(QStringLiteral("よろしいですか？"), QStringLiteral("メッセージ")),
               c.answer);
    }
  }

  // Under a dark desktop theme the box keeps the program's light colours.
  void aMessageBoxKeepsTheProgramColours() {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(DarkDesktop());
    QTimer::singleShot(0, this, [] {
      QWidget* box = QApplication::activeModalWidget();
      QVERIFY(box);
      const QImage shown = Shown(box, box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
      QCOMPARE(CommonestColour(shown), kDefaultBackground);
      QVERIFY(ShowsReadableText(shown, Qt::black, kDefaultBackground));
      box->close();
    });
    QtUi ui;
    ui.MsgBox(QStringLiteral("データベースを開けません"), QString(), MsgIcon::Critical);
    QApplication::setPalette(before);
  }

  // A box during a long task ends its progress: the progress dialog, modal
  // too, never opens over the box (it would after its half second), and
  // Enter answers the box.
  void aBoxEndsTheProgressSoNothingOpensOverIt() {
    QtUi ui;
    ui.Progress(QStringLiteral("変換しています…"), 1, 200);
    QWidget* box = nullptr;
    bool stillOnTop = false;
    QTimer::singleShot(0, this, [&] { box = QApplication::activeModalWidget(); });
    QTimer::singleShot(900, this, [&] {
      stillOnTop = box && QApplication::activeModalWidget() == box;
      QTest::keyClick(box, Qt::Key_Return);
    });
    ui.MsgBox(QStringLiteral("問題ファイルを開けません"), QString(), MsgIcon::Critical);
    QVERIFY(stillOnTop);
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::QtUiTest)
#include "QtUi_test.moc"

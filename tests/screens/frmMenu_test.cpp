// The start screen as a window: controls, hand-over and shut-down.

#include "screens/frmMenu.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/WindowNavigator.h"
#include "support/FirstRun.h"
#include "support/ProgramFolder.h"
#include "support/Screenshot.h"
#include "widgets/WindowKit.h"

namespace zelq::test {

class frmMenuTest : public QObject {
  Q_OBJECT

  struct Run {
    explicit Run(const std::function<void(AppState&)>& options = {}) {
      if (pf.Start() != StartResult::ShowMenu) qFatal("start-up failed");
      if (options) options(pf.state);
      form = frmMenu::frmShow(pf.state, pf.services, nav);
    }
    template <class W>
    W* Child(const char* name) const {
      return form->findChild<W*>(QLatin1String(name));
    }
    void Settle() const { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProgramFolder pf;
    WindowNavigator nav{pf.state, pf.services};
    QPointer<frmMenu> form;
  };

 private slots:
  void initTestCase() { ApplyProgramFont(); }

  void controlsSitAtTheirPlaces() {
    Run run;
    QCOMPARE(run.form->size(), QSize(767, 548));
    QCOMPARE(run.form->palette().color(QPalette::Window), QColor(128, 255, 128));
    QCOMPARE(run.form->windowTitle(), AppTitle);
    const struct {
      const char* name;
      QRect px;
      const char* caption;
    } controls[] = {
        {"Image1", {16, 12, 550, 520}, nullptr},
        {"cmdMondai", {584, 24, 165, 37}, "問題スタート"},
        {"cmdJikeiCH", {584, 80, 165, 37}, "時系列成績グラフ"},
        {"cmdJanruCH", {584, 136, 165, 37}, "ジャンル別成績グラフ"},
        {"cmdOption", {584, 192, 165, 37}, "オプション"},
        {"Image2", {586, 238, 160, 150}, nullptr},
        {"lblRstcnt", {608, 288, 89, 25}, nullptr},
        {"cmdVersion", {584, 400, 165, 37}, "バージョン情報"},
        {"cmdHelp", {584, 448, 165, 37}, "ヘルプ"},
        {"cmdEnd", {584, 496, 165, 37}, "終了"},
    };
    for (const auto& c : controls) {
      QWidget* w = run.Child<QWidget>(c.name);
      QVERIFY2(w, c.name);
      QCOMPARE(w->geometry(), c.px);
      if (c.caption) QCOMPARE(static_cast<QPushButton*>(w)->text(), QString::fromUtf8(c.caption));
    }
    QVERIFY(!run.Child<QLabel>("Image1")->pixmap().isNull());
    QVERIFY(!run.Child<QLabel>("Image2")->pixmap().isNull());
    QCOMPARE(run.Child<QLabel>("lblRstcnt")->text(), QStringLiteral("30問"));
    QVERIFY(run.Child<QLabel>("lblRstcnt")->isVisible());
    SaveScreenshot(run.form, "start-screen");
  }

  void tabOrderStartsAtTheStartButton() {
    Run run;
    run.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(run.form));
    QCOMPARE(QApplication::focusWidget(), run.Child<QWidget>("cmdMondai"));
    QStringList order;
    for (QWidget* w = run.Child<QWidget>("cmdMondai"); order.size() < 7; w = w->nextInFocusChain())
      if (qobject_cast<QPushButton*>(w)) order << w->objectName();
    QCOMPARE(order, QStringList({"cmdMondai", "cmdJikeiCH", "cmdJanruCH", "cmdOption", "cmdVersion",
                                 "cmdHelp", "cmdEnd"}));
  }

  void endButtonWritesTheFirstRunFileOnceAndCloses() {
    Run run;
    QTest::mouseClick(run.Child<QPushButton>("cmdEnd"), Qt::LeftButton);
    run.Settle();
    QVERIFY(run.form.isNull());
    QCOMPARE(run.pf.Read("zelq.txt"), FirstRunAppFile());
    QVERIFY(!run.pf.state.Db);
    QVERIFY(run.pf.ui.shown.empty());  // closing the database twice would report
  }

  void closeBoxWritesTheFileToo() {
    Run run;
    run.form->close();
    run.Settle();
    QVERIFY(run.form.isNull());
    QCOMPARE(run.pf.Read("zelq.txt"), FirstRunAppFile());
    QVERIFY(run.pf.ui.shown.empty());
  }

  void emptySetRefusesTheDrillAndStays() {
    Run run([](AppState& s) {
      s.ZuhanMode = FigureMode::WithoutFigures;
      s.JSyuFlag.fill(GenreFlag::Off);
    });
    QCOMPARE(run.Child<QLabel>("lblRstcnt")->text(), QStringLiteral("0問"));
    QTest::mouseClick(run.Child<QPushButton>("cmdMondai"), Qt::LeftButton);
    QCOMPARE(
        run.pf.ui.Lines(),
        QStringList{"メッセージ|出題する問題がありません。\r\nオプションで選択してください。"});
    QVERIFY(run.form->isVisible());
  }

  void helpButtonAsksForTheStartPage() {
    Run run;
    QTest::mouseClick(run.Child<QPushButton>("cmdHelp"), Qt::LeftButton);
    QCOMPARE(run.pf.api.helpPages, QStringList{run.pf.Path("Html/index.htm")});
    QVERIFY(!run.form.isNull());
  }

  void opensAtTheSharedPlace() {
    Run run([](AppState& s) {
      s.FormLeft = 1200;
      s.FormTop = 900;
    });
    QCOMPARE(run.form->pos(), QPoint(80, 60));
  }
};

}  // namespace zelq::test

QTEST_MAIN(zelq::test::frmMenuTest)
#include "frmMenu_test.moc"

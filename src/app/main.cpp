// zelq: drills of past questions of the PT/OT national examinations.

#include <QApplication>

#include "app/InstanceLock.h"
#include "app/MainMod.h"
#include "app/ProgramIcon.h"
#include "app/WindowNavigator.h"
#include "core/AppState.h"
#include "core/Random.h"
#include "core/Services.h"
#include "platform/ApiMod.h"
#include "store/dbMod.h"
#include "widgets/ProgramZoom.h"
#include "widgets/QtUi.h"
#include "widgets/WindowKit.h"

int main(int argc, char* argv[]) {
  zelq::DatabasePassword();  // takes the password out of the environment first
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral("zelq"));
  zelq::ApplyProgramFont();
  zelq::ApplyProgramIcon();

  zelq::AppState state;
  zelq::QtUi ui;
  // services holds references to ui, api and rnd, so these are declared before it and outlive it.
  const std::unique_ptr<zelq::ApiMod> api = zelq::MakeSystemApiMod(ui);
  zelq::Random rnd;
  zelq::Services services{ui, *api, rnd};
  // The lock lives until main returns, so it is held for the whole event loop.
  zelq::InstanceLock lock;

  // Any result but ShowMenu, the already-running case included, ends with 0 before any window or
  // event filter exists.
  if (zelq::Main(state, services, lock, QCoreApplication::applicationDirPath()) !=
      zelq::StartResult::ShowMenu)
    return 0;
  zelq::ZoomKeys zoomKeys(state, ui);
  // Installed on the application, zoomKeys sees the events of every window; it lives in main's
  // scope, so it outlives exec.
  app.installEventFilter(&zoomKeys);
  zelq::WindowNavigator nav(state, services);
  nav.Show(zelq::Screen::Menu);
  // The raise listener starts only after the menu is shown, so a request has a window to bring
  // forward.
  lock.OnRaiseRequest(&zelq::WindowNavigator::RaiseWindows);
  return app.exec();
}

// zelq_bench_bare_window: the reference of the start-up benchmark. One plain
// top-level window with the client size of the start screen, shown, and the
// event loop; nothing of the program beyond the size.

#include <QApplication>
#include <QWidget>

#include "widgets/WindowKit.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  zelq::SetFixedClientSize(&window, zelq::kMainWidthTwips, zelq::kMainHeightTwips);
  window.show();
  return app.exec();
}

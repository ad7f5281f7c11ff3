#pragma once
// Saves what a window shows as "<name>.png" into $ZELQ_SCREENSHOT_DIR, when set,
// so that people can look at the screens the tests drive.

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zelq::test {

inline void SaveScreenshot(QWidget* w, const char* name) {
  const QString dir = qEnvironmentVariable("ZELQ_SCREENSHOT_DIR");
  if (dir.isEmpty() || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png")));
}

}  // namespace zelq::test

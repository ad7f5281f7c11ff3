#pragma once
// A whole start-up in a temporary program folder: real database, real
// settings file, a recording Ui and fake platform services.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "app/InstanceLock.h"
#include "app/MainMod.h"
#include "core/AppState.h"
#include "core/Random.h"
#include "core/Services.h"
#include "support/FakeApiMod.h"
#include "support/Fixture.h"
#include "support/RecordingNav.h"
#include "support/RecordingUi.h"

namespace zelq::test {

struct ProgramFolder {
  explicit ProgramFolder(const std::vector<QuestionRow>& rows = Questions(1, 30, "K1", "35"),
                         bool withDatabase = true)
      : lock(dir.filePath(QStringLiteral("run"))) {
    // A runtime folder of its own, private as Qt requires (else it falls
    // back to a shared one, where another zelq's lock would be found).
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (withDatabase) MakeDatabase(dir.path(), rows);
  }

  QString Path(const QString& name) const { return dir.filePath(name); }
  StartResult Start() { return Main(state, services, lock, dir.path()); }

  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile f(Path(name));
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
  }

  QTemporaryDir dir;
  AppState state;
  RecordingUi ui;
  FakeApiMod api;
  Random rnd;
  Services services{ui, api, rnd};
  RecordingNav nav{state, services};
  InstanceLock lock;
};

}  // namespace zelq::test

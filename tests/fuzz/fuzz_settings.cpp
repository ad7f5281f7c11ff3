// The settings file reader on any bytes, over the start-up defaults; then the
// writer on what was read. Writing, reading back and writing again must give
// the same bytes, or the settings would drift from one run to the next.

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/AppFile.h"
#include "core/AppState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zelq;
  fuzz::QuietQt();
  fuzz::NullUi ui;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  AppState state;
  state.SetDefaults();
  ApplyAppFileBytes(state, bytes, ui);
  const QByteArray written = AppFileBytes(state);

  AppState again;
  again.SetDefaults();
  ApplyAppFileBytes(again, written, ui);
  const QByteArray rewritten = AppFileBytes(again);
  if (rewritten != written) {
    const QList<QByteArray> before = written.split('\n');
    const QList<QByteArray> after = rewritten.split('\n');
    qsizetype line = 0;
    while (line < before.size() && line < after.size() && before[line] == after[line]) ++line;
    fuzz::Fail("the settings written read back as other settings",
               QStringLiteral("line %1 was written as %2, then as %3")
                   .arg(line + 1)
                   .arg(QString::fromLatin1(before.value(line).toHex(' ')),
                        QString::fromLatin1(after.value(line).toHex(' '))));
  }
  return 0;
}

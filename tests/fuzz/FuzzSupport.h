#pragma once
// What the fuzz targets share: a Ui that shows nothing (with ZELQ_FUZZ_SHOW
// set in the environment it prints its messages, to look at one input),
// quiet Qt messages and a check that aborts, so that libFuzzer and the corpus
// runner both stop on a broken rule with the input that broke it.

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "core/Ui.h"

namespace zelq::fuzz {

inline bool Showing() {
  static const bool show = std::getenv("ZELQ_FUZZ_SHOW") != nullptr;
  return show;
}

class NullUi : public Ui {
 public:
  void MsgBox(const QString& text, const QString& title, MsgIcon) override {
    if (Showing()) std::fprintf(stderr, "[%s] %s\n", qPrintable(title), qPrintable(text));
  }
  bool AskYesNo(const QString&, const QString&) override { return false; }
};

// Qt's warnings on odd inputs would only slow the fuzzer down.
inline void QuietQt() {
  static const bool once = [] {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtFatalMsg) {
        std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(text));
        std::abort();
      }
    });
    return true;
  }();
  (void)once;
}

[[noreturn]] inline void Fail(const char* rule, const QString& detail) {
  std::fprintf(stderr, "fuzz check failed: %s\n  %s\n", rule, qPrintable(detail));
  std::abort();
}

}  // namespace zelq::fuzz

#pragma once
// The standard error report: a failing step shows "number : description" with
// the title "国家試験問題 Error - module.procedure", and the procedure goes on.

#include "core/Ui.h"

#include <QString>

#include <exception>
#include <new>
#include <utility>

namespace zelq {

// A failure with the number and description that the report shows: engine
// errors carry the engine's code and text, file errors errno and its text.
struct AppError {
  int number = 0;
  QString description;
};

inline constexpr int kErrOverflow = 6;
inline constexpr int kErrOutOfMemory = 7;
inline constexpr int kErrInternal = 51;
inline constexpr int kErrFileAccess = 75;
inline constexpr int kErrInvalidPicture = 481;

AppError OverflowError();
AppError ErrnoError(int err);

void ReportError(Ui& ui, const AppError& error, const QString& source);

// Runs one step of a procedure; a failure is reported naming `source` and
// false is returned so the caller can carry on with its next step.
template <class F>
bool Step(Ui& ui, const QString& source, F&& step) {
  try {
    std::forward<F>(step)();
    return true;
  } catch (const AppError& e) {
    ReportError(ui, e, source);
  } catch (const std::bad_alloc&) {
    ReportError(ui, {kErrOutOfMemory, QStringLiteral("Out of memory")}, source);
  } catch (const std::exception& e) {
    ReportError(ui, {kErrInternal, QString::fromLocal8Bit(e.what())}, source);
  }
  return false;
}

}  // namespace zelq

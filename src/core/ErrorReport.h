#pragma once
// The standard error report: a failing step shows "number : description" with
// the title "国家試験問題 Error - module.procedure", and the procedure goes on.

#include <QString>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <utility>

#include "core/ErrorNumbers.h"
#include "core/Ui.h"

namespace zelq {

// A failure with the number and description that the report shows: engine
// errors carry the engine's code and text, file errors errno and its text
// (on Windows, Windows' error number and its text).
struct AppError {
  int number = 0;
  QString description;
};

AppError OverflowError();
AppError ErrnoError(int err);
// An object that the step needs is not there: no database, no question set.
AppError ObjectNotSetError();

// The object behind `object`; throws ObjectNotSetError() when there is none.
template <class T>
T& Required(const std::shared_ptr<T>& object) {
  if (!object) throw ObjectNotSetError();
  return *object;
}

void ReportError(Ui& ui, const AppError& error, const QString& source);

// Runs one step of a procedure and gives back its failure, if any, as the
// report would show it.
template <class F>
std::optional<AppError> TryStep(F&& step) {
  try {
    std::forward<F>(step)();
    return std::nullopt;
  } catch (const AppError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return AppError{kErrOutOfMemory, QStringLiteral("Out of memory")};
  } catch (const std::exception& e) {
    return AppError{kErrInternal, QString::fromLocal8Bit(e.what())};
  }
}

// Runs one step of a procedure; a failure is reported naming `source` and
// false is returned so the caller can carry on with its next step.
template <class F>
bool Step(Ui& ui, const QString& source, F&& step) {
  const std::optional<AppError> failure = TryStep(std::forward<F>(step));
  if (failure) ReportError(ui, *failure, source);
  return !failure;
}

}  // namespace zelq

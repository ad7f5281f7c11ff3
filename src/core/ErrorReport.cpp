/*
 * Builds the errors that the standard report shows and shows one in a critical message box; Step
 * calls ReportError for each failing step.
 */
#include "core/ErrorReport.h"

#include <cstring>

namespace zelq {

AppError OverflowError() { return {kErrOverflow, QStringLiteral("Overflow")}; }

AppError ErrnoError(int err) { return {err, QString::fromLocal8Bit(std::strerror(err))}; }

AppError ObjectNotSetError() {
  return {kErrObjectNotSet, QStringLiteral("Object variable or With block variable not set")};
}

void ReportError(Ui& ui, const AppError& error, const QString& source) {
  // The text reads like "6 : Overflow", and the title is the error prefix followed by the source.
  ui.MsgBox(QString::number(error.number) + QStringLiteral(" : ") + error.description,
            kErrorTitlePrefix + source, MsgIcon::Critical);
}

}  // namespace zelq

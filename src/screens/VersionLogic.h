#pragma once
// The version dialog's texts and where it opens, without widgets.

#include <QPoint>
#include <QString>
#include <optional>

#include "core/AppState.h"
#include "core/Ui.h"

namespace zelq {

inline const QString kVersionCaption = QStringLiteral("Version");
inline const QString kVersionText = QStringLiteral("Version 1.00");
inline const QString kRightsNotice = QStringLiteral("Copyright (C) zelq 開発者一同");

struct VersionView {
  QString label1;            // the program's title
  std::optional<QPoint> at;  // top-left in pixels; none: the window system places it
};

// Opening the dialog: at the dialog offset from the shared place; a sum beyond
// 16 bits is reported naming "frmVersion.frmShow" and the move is left out.
VersionView VersionShow(const AppState& s, Ui& ui);

}  // namespace zelq

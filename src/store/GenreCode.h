#pragma once
// The thirteen two-letter genre codes and their captions.

#include <QString>
#include <QVariant>

namespace zelq {

inline constexpr char kGenreCodes[] = "P1P2P3O1O2O3O4O5K1K2K3K4K5";

// The code of index 0..12.
QString GenreCodeOf(int index);
// The options screen's caption of index 0..12.
QString GenreCaption(int index);
// The index of a code; -1 for any other text and for Null.
int GenreIndex(const QVariant& code);

}  // namespace zelq

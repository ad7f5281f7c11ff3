#pragma once
// The program icon: a rounded green square with "PT・OT" and a check mark.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace zelq::pictures {

// The sides the icon is drawn at: the desktop's usual icon sizes.
inline constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon drawn at `size` x `size` pixels, transparent around the square.
// Below 32 pixels it leaves out the lettering and shows a larger check mark.
QImage ProgramIcon(int size);

// The icon at every side of kIconSides, as "zelq-<side>.png" for the icon
// theme and as raw pixels "zelq-<side>.raw" for the windows' icon.
std::vector<std::pair<QString, QImage>> IconPictures();

// A Windows icon file ("zelq.ico", for the program file's resources) holding
// the icon at every side of kIconSides, each stored as PNG.
QByteArray WindowsIconFile();

}  // namespace zelq::pictures

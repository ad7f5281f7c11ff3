// Compiled with the logic library guard; must not build (tests/layers). The
// header is named past Qt's include root, from the system include folder.
#include <qt6/QtWidgets/qpushbutton.h>

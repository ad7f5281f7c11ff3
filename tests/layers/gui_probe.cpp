// Compiled with the logic library guard; must not build (tests/layers).
#include <QtGui/QPixmap>

// Compiled with the logic library guard; must build (tests/layers): Qt Core
// stays usable, so the other probes fail for the guard and nothing else.
#include <QString>

QString zelqCoreProbe() { return QStringLiteral("core"); }

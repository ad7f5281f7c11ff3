// Only lower layers and its own folder: allowed.
#include "core/Base.h"
#include "screens/Menu.h"
#include "widgets/Kit.h"

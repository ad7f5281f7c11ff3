// A lower layer is allowed; a sibling in the same layer is not, however the
// directive is spaced.
#include "core/Base.h"
#  include "platform/Volume.h"

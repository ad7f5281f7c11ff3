// A sibling window library and the layer above: both reported.
#pragma once
#include <string>

#include "core/Base.h"
#include "screens/Menu.h"
#include "store/Store.h"
#include "widgets/Kit.h"
#include "app/Navigator.h"

// The top layer may include every other folder.
#include "app/Navigator.h"
#include "charts/Chart.h"
#include "quiz/Quiz.h"
#include "screens/Menu.h"
#include "store/Store.h"

#include "fm_window_fixture.h"

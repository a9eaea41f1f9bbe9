#include "Unit3.h"

#include "room4_fixture.h"

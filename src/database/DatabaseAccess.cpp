#include "database/DatabaseAccess.h"

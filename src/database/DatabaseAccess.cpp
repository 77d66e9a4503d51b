// The database access interface; the file anchors its header in the library.
#include "database/DatabaseAccess.h"

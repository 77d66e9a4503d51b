#pragma once

#include <QStringList>

namespace qdl {

// Runs the program for its command line arguments (without the program name) and returns the
// exit code.
int RunApplication(int& argc, char** argv);

}  // namespace qdl

#pragma once

#include <QStringList>

namespace qdl {

// Runs the program for its command line arguments (without the program name) and returns the
// exit code.
int RunApplication(int& argc, char** argv);

// Names the application for settings and the desktop, without a display name: the platform
// would add that to every window title ("Quendel: Untitled — Quendel").
void NameApplication();

}  // namespace qdl

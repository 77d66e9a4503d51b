// The program's entry point.
#include "main/Application.h"

int main(int argc, char** argv) {
  return qdl::RunApplication(argc, argv);
}

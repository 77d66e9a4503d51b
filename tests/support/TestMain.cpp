// The main function of the GoogleTest programs.
#include <gtest/gtest.h>

#include <clocale>

// The program's QCoreApplication sets the C library's locale from the environment at start-up;
// the tests do the same, so that a German LANG turns printf's decimal point into a comma here too.
int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

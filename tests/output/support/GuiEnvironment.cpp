// The GUI application the output tests need.
#include "support/GuiEnvironment.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace qdl::test {

namespace {

// GoogleTest calls SetUp before the first test and TearDown after the last, so the application is
// gone before static objects are destroyed.
class GuiApplicationEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { RequireGuiApplication(); }
  void TearDown() override;
};

// A static inside a function is made on first use, whatever order the files' globals are
// initialised in.
std::unique_ptr<QGuiApplication>& Application() {
  static std::unique_ptr<QGuiApplication> application;
  return application;
}

void GuiApplicationEnvironment::TearDown() {
  Application().reset();
}

}  // namespace

void RequireGuiApplication() {
  // Qt allows one application object at a time. One made elsewhere is left alone, and TearDown
  // then has nothing to destroy.
  if (QGuiApplication::instance() != nullptr)
    return;
  // QGuiApplication keeps referring to argc and argv, so they must outlive it.
  static int argc = 1;
  static char name[] = "qdl_output_tests";
  static char* argv[] = {name, nullptr};
  Application() = std::make_unique<QGuiApplication>(argc, argv);
}

// Registered before main runs; GoogleTest owns the environment.
[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace qdl::test

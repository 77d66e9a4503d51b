#pragma once

namespace qdl::test {

// Fonts, painters and printers need a QGuiApplication: linking this file's object into a
// GoogleTest program creates one (on the offscreen platform the test helpers set) for the
// whole run.
void RequireGuiApplication();

}  // namespace qdl::test

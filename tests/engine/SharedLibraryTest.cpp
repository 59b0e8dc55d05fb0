#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/SharedLibrary.h"

namespace {

using ov::SharedLibrary;

TEST(SharedLibrary, BindsWhatItHasAndSaysWhatIsMissing) {
  const SharedLibrary libc("libc.so.6", "the C library");
  decltype(&std::strlen) len = nullptr;
  libc.bind(len, "strlen");
  ASSERT_TRUE(libc.ok()) << libc.error();
  ASSERT_NE(len, nullptr);
  EXPECT_EQ(len("four"), 4u);

  // A missing function: null, and the library is no longer usable as a whole.
  void (*none)() = nullptr;
  libc.bind(none, "orchava_no_such_function");
  EXPECT_EQ(none, nullptr);
  EXPECT_FALSE(libc.ok());
  EXPECT_EQ(libc.error(), "the C library lacks orchava_no_such_function");
  // The first fault is the one reported.
  libc.bind(none, "orchava_another_missing_one");
  EXPECT_EQ(libc.error(), "the C library lacks orchava_no_such_function");
}

TEST(SharedLibrary, AMissingLibraryBindsNothing) {
  const SharedLibrary gone("liborchava-no-such-library.so.9", "the missing library");
  EXPECT_FALSE(gone.ok());
  EXPECT_EQ(gone.error().rfind("the missing library cannot be loaded: ", 0), 0u) << gone.error();
  decltype(&std::strlen) len = &std::strlen;
  gone.bind(len, "strlen");
  EXPECT_EQ(len, nullptr);
}

}  // namespace

#include <Cs/UiLayoutChanges.h>

#include <gtest/gtest.h>

TEST(Placeholder, Builds) {}

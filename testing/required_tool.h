#pragma once
// A program the tests need from the machine, such as Xvfb. The setup installs them on the CI
// machines, where the environment variable CI is set, so there a missing one fails the test;
// elsewhere the test is skipped. In a test body or a fixture's SetUp; either way it ends there.

#include <gtest/gtest.h>

#include <cstdlib>

#include "testing/virtual_x_server.h"

#define ZKT_REQUIRE_TOOL(present, name)                                  \
  do {                                                                   \
    if (!(present)) {                                                    \
      if (std::getenv("CI") != nullptr) FAIL() << name << " is missing"; \
      GTEST_SKIP() << name << " is not installed";                       \
    }                                                                    \
  } while (false)

#define ZKT_REQUIRE_XVFB() ZKT_REQUIRE_TOOL(::vcl::TVirtualXServer::Installed(), "Xvfb")

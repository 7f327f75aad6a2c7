// The main of every test program: GoogleTest with the unexpected-error listener installed.
#include <gtest/gtest.h>

#include "tests/support/unexpected_error_listener.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    testing_support::InstallUnexpectedErrorListener();
    return RUN_ALL_TESTS();
}

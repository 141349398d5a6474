#include "tests/windows/support/SmokeTestEnvironment.h"

#include <gtest/gtest.h>

// The Windows module's smoke test, run under Wine by the test command:
//
//   VellicorWindowsSmokeTest <Vellicor.vst3 module> <golden render>
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    if (! SmokeTestEnvironment::setUp (argc, argv))
        return 2;

    return RUN_ALL_TESTS();
}

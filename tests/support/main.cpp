/*
 * Enters the private mount table before any thread exists, then runs the tests.
 */
#include "support/volume.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    Volume::enterPrivateMountTable();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

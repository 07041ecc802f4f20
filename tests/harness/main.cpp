/*
 * Sets up gMock, and GoogleTest with it, then the host services, before the tests run.
 */
#include <gmock/gmock.h>

#include "devhost/values/value_machine.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    devhost::InstallHostServices();
    return RUN_ALL_TESTS();
}

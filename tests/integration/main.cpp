#include <QCoreApplication>
#include <gtest/gtest.h>

// The serial port and the timers deliver through the Qt event loop, which the tests run while
// they wait.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

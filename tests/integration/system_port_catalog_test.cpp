/*
 * Checks that the port numbers the catalog stores in an INI file carry over to a new catalog built
 * on the same file. The first test lists the ports twice and expects identical results. The second
 * rewrites the stored numbers to start at 40 and expects a fresh catalog to keep them rather than
 * renumber. Both tests are skipped on a machine without serial ports.
 */
#include "link/qt/system_port_catalog.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace mv38::link {
namespace {

TEST(SystemPortCatalog, AnotherRunFindsTheSameNumbers) {
    QTemporaryDir folder;
    const QString file = folder.filePath("ports.ini");
    // The first catalog creates and fills ports.ini inside a fresh temporary folder, so the test
    // starts with no stored numbers.
    const std::vector<NumberedPort> first = SystemPortCatalog(file).ListPorts();
    if (first.empty()) GTEST_SKIP() << "this machine has no serial port";

    const SystemPortCatalog again(file);
    EXPECT_EQ(again.ListPorts(), first);
    EXPECT_EQ(again.FirstPort(), first.front().Number);
    EXPECT_TRUE(again.PortExists(first.back().Number));
}

TEST(SystemPortCatalog, ANumberGivenInAnEarlierRunStands) {
    QTemporaryDir folder;
    const QString file = folder.filePath("ports.ini");
    const std::vector<NumberedPort> first = SystemPortCatalog(file).ListPorts();
    if (first.empty()) GTEST_SKIP() << "this machine has no serial port";

    // Stand in for an earlier run that gave every device a number from 40 up.
    {
        QSettings store(file, QSettings::IniFormat);
        // The stored device names are read back first so that, when the array is rewritten, only
        // the numbers change.
        const int count = store.beginReadArray("PortNumbers");
        std::vector<QString> devices;
        for (int i = 0; i < count; ++i) {
            store.setArrayIndex(i);
            devices.push_back(store.value("device").toString());
        }
        store.endArray();
        store.beginWriteArray("PortNumbers", count);
        for (int i = 0; i < count; ++i) {
            store.setArrayIndex(i);
            store.setValue("device", devices[static_cast<std::size_t>(i)]);
            store.setValue("number", 40 + i);
        }
        store.endArray();
    }
    const std::vector<NumberedPort> later = SystemPortCatalog(file).ListPorts();
    ASSERT_EQ(later.size(), first.size());
    // A number below 40 would mean the catalog numbered that device afresh instead of taking the
    // stored value.
    for (const NumberedPort& port : later) EXPECT_GE(port.Number, 40) << port.Path;
}

}  // namespace
}  // namespace mv38::link

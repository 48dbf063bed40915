/*
 * Checks that a second start finds and wakes the first one, even among the leftovers of a crash.
 */
#include "platform/files.h"
#include "platform/single_instance.h"

#include <QTest>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

TEST(SingleInstance, SecondActivatesTheFirstWhateverACrashLeftBehind) {
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The lock names a process on another host, and an ordinary file sits where the socket
    // belongs.
    WriteFile(folder + "/korvitan.lock", "1\nkorvitan\nanother-host\n");
    WriteFile(folder + "/korvitan.socket", "");

    TJustOne first;
    ASSERT_TRUE(first.IsFirstInstance());
    int activations = 0;
    first.OnActivate = [&] { ++activations; };

    // The second round shows that the first instance keeps listening after an activation.
    for (const int attempt : {1, 2}) {
        EXPECT_FALSE(TJustOne().IsFirstInstance());
        TJustOne::ActivatePreviousInstance();
        EXPECT_TRUE(QTest::qWaitFor([&] { return activations == attempt; }));
    }
}

} // namespace
} // namespace korvitan

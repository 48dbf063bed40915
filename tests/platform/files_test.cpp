#include "platform/files.h"
#include "support/failure.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

namespace korvitan {
namespace {

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() : Handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &Limit_);
        const rlimit tiny{8, Limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &Limit_);
        std::signal(SIGXFSZ, Handler_);
    }

private:
    void (*Handler_)(int);
    rlimit Limit_{};
};

TEST(Files, FailedWriteLeavesTheOldFileWhole) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    WriteFile(name, "old");
    for (const int size : {100, 1000000}) { // One fails when it is flushed, the other at once.
        const std::string failure = FailureOf([&] {
            const FullDisk full;
            WriteFile(name, QByteArray(size, 'x'));
        });
        EXPECT_THAT(failure, testing::StartsWith("Cannot create file " + name.toStdString()));
        EXPECT_EQ(ReadFile(name), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(Files, OnlyOrdinaryFilesAreRead) {
    const QTemporaryDir folder;
    for (const QString& name : {folder.filePath("missing"), folder.path(), QString("/dev/zero")})
        EXPECT_EQ(FailureOf([&] { ReadFile(name); }), "Cannot open file " + name.toStdString());
}

TEST(Files, ReplacingNeedsAYes) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    ScriptedPrompts prompts;
    prompts.Answers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(MayReplaceFile(name));
    WriteFile(name, "old");
    EXPECT_FALSE(MayReplaceFile(name));
    EXPECT_TRUE(MayReplaceFile(name));
}

TEST(Files, FolderPlaysNoPartInTheExtension) {
    EXPECT_EQ(ExtensionOf("/maps.bmp/pUC19"), "");
    EXPECT_EQ(ExtensionOf("/maps/pUC19.wmf.KVX"), "kvx");
}

} // namespace
} // namespace korvitan

#include "platform/files.h"
#include "support/failure.h"
#include "support/file_hazards.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstring>
#include <sys/wait.h>

namespace korvitan {
namespace {

TEST(Files, FailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    WriteFile(name, "old");
    const auto expectRefused = [&](int reason, const auto& write) {
        EXPECT_EQ(FailureOf(write), "Cannot create file " + name.toStdString() + '\n' + std::strerror(reason));
        EXPECT_EQ(ReadFile(name), "old");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    };
    for (const int size : {FullDisk::kRoom, 100, 1000000}) {
        expectRefused(EFBIG, [&] {
            const FullDisk full;
            WriteFile(name, QByteArray(size, 'x') + "!");
        });
    }
    expectRefused(EACCES, [&] {
        const ReadOnlyFolder readOnly(folder.path());
        WriteFile(name, "new");
    });
}

/// A process that writes the file over and over, each time with the other of the two contents, until it is killed;
/// `prepare` runs in it first.
template <class Preparation>
pid_t StartWriter(const QString& name, const QByteArray (&contents)[2], Preparation prepare) {
    const pid_t writer = fork();
    if (writer == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        prepare();
        try {
            for (int turn = 1;; ++turn)
                WriteFile(name, contents[turn % 2]);
        } catch (...) {
        }
        _exit(1);
    }
    return writer;
}

int EndOf(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

TEST(Files, AWriterKilledAtAnyMomentLeavesOneWholeFile) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("QXenz");
    const QByteArray contents[] = {QByteArray(3 << 20, 'a'), QByteArray(2 << 20, 'b')};
    WriteFile(name, contents[0]);

    // The size limit kills the writer halfway through its first file.
    const int status = EndOf(StartWriter(name, contents, [] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit half{1 << 20, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &half);
    }));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(ReadFile(name), contents[0]);

    // Killed at any point, also between writing and replacing.
    for (const int microseconds : {300, 3000, 10000, 30000, 60000}) {
        const pid_t writer = StartWriter(name, contents, [] {});
        usleep(microseconds);
        kill(writer, SIGKILL);
        EndOf(writer);
        const QByteArray left = ReadFile(name);
        EXPECT_TRUE(left == contents[0] || left == contents[1]) << microseconds;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("QXenz"));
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

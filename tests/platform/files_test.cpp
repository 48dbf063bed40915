/*
 * Checks that saving files is all or nothing, even when the writing process is killed. Writers run
 * in child processes that are stopped by a size limit, by SIGKILL after a delay, or at each system
 * call in turn; the parent then inspects the folder. PrepareFileWriting stands for the next start
 * of the program: it settles interrupted saves and removes their temporaries, but must leave those
 * of a running process alone. The remaining tests cover failure messages, which files may be read,
 * the question before replacing, and file extensions.
 */
#include "platform/files.h"
#include "support/failure.h"
#include "support/file_hazards.h"
#include "support/scripted_prompts.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sys/wait.h>
#include <tuple>

namespace korvitan {
namespace {

TEST(Files, FailedWriteLeavesTheOldFileWholeAndSaysWhy) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    WriteFile(name, "old");
    const auto expectRefused = [&](int reason, const auto& write) {
        EXPECT_EQ(FailureOf(write), "Cannot create file " + name.toStdString() + '\n' + std::strerror(reason));
        EXPECT_EQ(ReadFile(name), "old");
        // Hidden files are counted too, so a temporary left beside the old file would be noticed.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    };
    // With the "!" the first size is exactly one byte more than the room there is.
    for (const int size : {FullDisk::kRoom, 100, 1000000}) {
        expectRefused(EFBIG, [&] {
            // Lives only as long as the write, so the limit is gone when expectRefused reads the
            // folder.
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
        // Death by SIGXFSZ normally dumps core; a limit of zero prevents that file.
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        prepare();
        try {
            // Starts with contents[1], because the file already holds contents[0] and the first
            // write should change it.
            for (int turn = 1;; ++turn)
                WriteFile(name, contents[turn % 2]);
        } catch (...) {
        }
        // The child must never return into the test. _exit also skips destructors and exit
        // handlers, which belong to the parent: the child's copy of QTemporaryDir would otherwise
        // delete the shared folder.
        _exit(1);
    }
    return writer;
}

// Waits until the process is really gone and returns the raw status, to be taken apart with
// WIFSIGNALED, WIFEXITED and the like.
int EndOf(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return status;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

TEST(Files, AWriterKilledAtAnyMomentLeavesOneWholeFile) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("QXenz");
    const QByteArray contents[] = {QByteArray(3 << 20, 'a'), QByteArray(2 << 20, 'b')};
    WriteFile(name, contents[0]);

    // The size limit kills the writer halfway through its first file.
    const int status = EndOf(StartWriter(name, contents, [] {
        // An ignored signal stays ignored across fork, and the write would then fail with EFBIG
        // instead of killing the process. The first file has 2 MiB, so the limit of 1 MiB strikes
        // halfway.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit half{1 << 20, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &half);
    }));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(ReadFile(name), contents[0]);

    // Killed at any point, also between writing and replacing: one whole file, and once the program has started
    // again, nothing beside it.
    for (const int microseconds : {300, 3000, 10000, 30000, 60000}) {
        const pid_t writer = StartWriter(name, contents, [] {});
        usleep(microseconds);
        kill(writer, SIGKILL);
        EndOf(writer);
        // Read before PrepareFileWriting on purpose of the check: a single file has to be whole at
        // once, without help from the next start.
        const QByteArray left = ReadFile(name);
        EXPECT_TRUE(left == contents[0] || left == contents[1]) << microseconds;
        PrepareFileWriting();
        EXPECT_EQ(FilesIn(folder.path()), QStringList("QXenz")) << microseconds;
    }
}

/// Files that a save replaces: their names, what they held before and what the save writes.
struct Save {
    const char* Name;
    // Names must be in alphabetical order, since they are compared with a directory listing that
    // is sorted by name.
    std::vector<std::tuple<QString, QByteArray, QByteArray>> Files;
};

TEST(Files, AKillAtEveryStepOfASaveLeavesTheOldFilesOrTheNewOnesOnceTheProgramHasStarted) {
    const Save saves[] = {
        {"document", {{"big.kvx", QByteArray(200'000, 'o'), QByteArray(300'000, 'n')}}},
        {"library with its filters",
         {{"QXenz", "BamHI,GGATCC,1,5\n", "AaaI,GAATTC,1,5\nBamHI,GGATCC,1,5\n"},
          {"QXfilt", QByteArray(786, '\3'), QByteArray(786, '\4')}}},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.Name);
        const QTemporaryDir folder;
        std::vector<FileBytes> olds;
        std::vector<FileBytes> news;
        QStringList names;
        for (const auto& [name, old, written] : save.Files) {
            olds.push_back({folder.filePath(name), old});
            news.push_back({folder.filePath(name), written});
            names << name;
        }
        const auto holds = [&](const std::vector<FileBytes>& files) {
            return std::ranges::all_of(files,
                                       [](const FileBytes& file) { return ReadFile(file.FileName) == file.Bytes; });
        };
        WriteFiles(olds);
        int leftOld = 0;
        int leftNew = 0;
        // Runs the save again and again, killed one system call later each time, and returns the
        // number of kills. After each kill the callback plays the next start, notes which side the
        // files ended on, and puts the old contents back so that the following run begins from the
        // same state.
        const int kills = KillAtEverySystemCall([&] { WriteFiles(news); },
                                                [&](int call) {
                                                    PrepareFileWriting(); // the next start
                                                    EXPECT_EQ(FilesIn(folder.path()), names) << call;
                                                    leftOld += holds(olds);
                                                    leftNew += holds(news);
                                                    // With two files, a new library beside old filters
                                                    // satisfies neither check, so a half-finished save
                                                    // fails here.
                                                    EXPECT_TRUE(holds(olds) || holds(news)) << call;
                                                    WriteFiles(olds);
                                                });
        // The callback restores the old files after each kill, so new contents at the end come
        // from a last run that was allowed to finish.
        EXPECT_TRUE(holds(news));
        // Both outcomes must occur, or the kills would not have covered the moment at which the
        // save takes effect. The sum then shows that each kill ended in exactly one of them.
        EXPECT_GT(leftOld, 0);
        EXPECT_GT(leftNew, 0);
        EXPECT_EQ(leftOld + leftNew, kills);
        // Nothing of the killed writers is left in the journal either, beside the locks of the living.
        for (const QString& name : FilesIn(qEnvironmentVariable("XDG_STATE_HOME") + "/korvitan/saves"))
            EXPECT_TRUE(name.endsWith(".lock")) << name.toStdString();
    }
}

TEST(Files, AStartLeavesTheSavesOfARunningProgramAlone) {
    const QTemporaryDir folder;
    const FileBytes olds[] = {{folder.filePath("QXenz"), "old library"}, {folder.filePath("QXfilt"), "old filters"}};
    const FileBytes news[] = {{folder.filePath("QXenz"), "new library"}, {folder.filePath("QXfilt"), "new filters"}};
    const auto holds = [](std::span<const FileBytes> files) {
        return std::ranges::all_of(files, [](const FileBytes& file) { return ReadFile(file.FileName) == file.Bytes; });
    };
    const auto contents = [&] {
        std::map<QString, QByteArray> files;
        for (const QString& name : FilesIn(folder.path()))
            files[name] = ReadFile(folder.filePath(name));
        return files;
    };
    WriteFiles(olds);
    int stopsWithTemporaries = 0;
    // At every step of the save another program starts, and then the save is killed and the program started again.
    KillAtEverySystemCall([&] { WriteFiles(news); },
                          [&](int call) {
                              PrepareFileWriting();
                              EXPECT_EQ(FilesIn(folder.path()), QStringList({"QXenz", "QXfilt"})) << call;
                              EXPECT_TRUE(holds(olds) || holds(news)) << call;
                              WriteFiles(olds);
                          },
                          [&](int call) {
                              // The save is stopped but still alive here, so the folder may hold
                              // its temporaries. Comparing names and bytes before and after shows
                              // that a second program's start changed neither.
                              const std::map<QString, QByteArray> before = contents();
                              PrepareFileWriting();
                              EXPECT_EQ(contents(), before) << call;
                              stopsWithTemporaries += before.size() > 2;
                          });
    // Without at least one stop that had temporaries in the folder, the comparison above would
    // prove nothing.
    EXPECT_GT(stopsWithTemporaries, 0);
}

TEST(Files, AWriteBeyondTheSizeLimitFailsWithItsReasonOnceTheProgramHasStarted) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    WriteFile(name, "old");
    const pid_t child = fork();
    if (child == 0) {
        // With the default action the oversized write would kill the child, so a normal exit shows
        // that PrepareFileWriting turned the signal into an ordinary error.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{1 << 20, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        PrepareFileWriting();
        const std::string failure = FailureOf([&] { WriteFile(name, QByteArray(2 << 20, 'x')); });
        // A failed expectation in the child would not reach the parent's results, so the exit code
        // carries the verdict.
        _exit(failure == "Cannot create file " + name.toStdString() + '\n' + std::strerror(EFBIG) ? 0 : 1);
    }
    const int status = EndOf(child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadFile(name), "old");
    EXPECT_EQ(FilesIn(folder.path()), QStringList("map.kvx"));
}

TEST(Files, OnlyOrdinaryFilesAreRead) {
    const QTemporaryDir folder;
    // A device such as /dev/zero opens without complaint but never ends, so reading it to the end
    // would not return.
    for (const QString& name : {folder.filePath("missing"), folder.path(), QString("/dev/zero")})
        EXPECT_EQ(FailureOf([&] { ReadFile(name); }), "Cannot open file " + name.toStdString());
}

TEST(Files, ReplacingNeedsAYes) {
    const QTemporaryDir folder;
    const QString name = folder.filePath("map.kvx");
    ScriptedPrompts prompts;
    prompts.Answers = {Answer::No, Answer::Yes};
    // The file does not exist yet, so no question is asked. Had one been, the No would have been
    // used up here and this would be false.
    EXPECT_TRUE(MayReplaceFile(name));
    WriteFile(name, "old");
    EXPECT_FALSE(MayReplaceFile(name));
    EXPECT_TRUE(MayReplaceFile(name));
}

TEST(Files, FolderPlaysNoPartInTheExtension) {
    // The last dot belongs to the folder, so the file has no extension. In the next case only the
    // part after the last dot counts, in lower case.
    EXPECT_EQ(ExtensionOf("/maps.bmp/pUC19"), "");
    EXPECT_EQ(ExtensionOf("/maps/pUC19.wmf.KVX"), "kvx");
}

} // namespace
} // namespace korvitan

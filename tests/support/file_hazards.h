// What can go wrong when a file is written, brought about without special rights.
#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <cstdint>
#include <functional>
#include <linux/capability.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace korvitan {

/// While it lives, no file that this process writes can grow beyond a few bytes, as on a full disk.
class FullDisk {
public:
    static constexpr int kRoom = 8; ///< In bytes.

    FullDisk() : Handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &Limit_);
        const rlimit tiny{kRoom, Limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &Limit_);
        std::signal(SIGXFSZ, Handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*Handler_)(int);
    rlimit Limit_{};
};

/// While it lives, the calling thread can neither make nor replace a file in the folder, even when it runs as root:
/// the folder is read-only, and the thread lays down the power to override that.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : Path_(path), Permissions_(QFile::permissions(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        syscall(SYS_capget, &Header_, Held_);
        __user_cap_data_struct lowered[2] = {Held_[0], Held_[1]};
        lowered[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &Header_, lowered);
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &Header_, Held_);
        QFile::setPermissions(Path_, Permissions_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString Path_;
    QFile::Permissions Permissions_;
    __user_cap_header_struct Header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct Held_[2]{};
};

/// A number where ptrace takes a pointer-sized argument.
inline void* AsArgument(std::uintptr_t value) {
    return reinterpret_cast<void*>(value); // NOLINT(performance-no-int-to-ptr): ptrace reads it as a number
}

/// A child process that runs `work` under this process's trace. It ends with 0 when `work` returns, with 1 when it
/// throws.
inline pid_t StartTraced(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0); // stopped before `work`
    ptrace(PTRACE_SETOPTIONS, child, nullptr, AsArgument(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
    return child;
}

/// Lets the traced child run, and calls `stopped` each time that it enters a system call, with the count of calls so
/// far, while the child waits there. Returns the child's wait status once it has ended, killed when `stopped` said
/// false.
inline int FollowSystemCalls(pid_t child, const std::function<bool(int call)>& stopped) {
    int status = 0;
    int signal = 0;
    for (int entered = 0;;) {
        ptrace(PTRACE_SYSCALL, child, nullptr, AsArgument(signal));
        waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return status;
        signal = WSTOPSIG(status) == (SIGTRAP | 0x80) ? 0 : WSTOPSIG(status);
        __ptrace_syscall_info info{};
        if (signal == 0 && ptrace(PTRACE_GET_SYSCALL_INFO, child, AsArgument(sizeof info), &info) > 0 &&
            info.op == PTRACE_SYSCALL_INFO_ENTRY && !stopped(++entered)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return status;
        }
    }
}

/// Runs `work` in a child process that is killed as it enters its n-th system call, for n = 1, 2, … until a run ends
/// without a kill; `beforeKill` runs while the child waits at the call, `afterKill` once it is gone. Returns the number
/// of kills. Every moment at which a kill can make a difference to the files lies before some system call, so this
/// reaches all of them.
inline int KillAtEverySystemCall(const std::function<void()>& work, const std::function<void(int call)>& afterKill,
                                 const std::function<void(int call)>& beforeKill = {}) {
    for (int kills = 0;; ++kills) {
        const int status = FollowSystemCalls(StartTraced(work), [&](int call) {
            if (call <= kills)
                return true;
            if (beforeKill)
                beforeKill(call);
            return false;
        });
        if (!WIFSIGNALED(status))
            return kills;
        afterKill(kills + 1);
    }
}

} // namespace korvitan

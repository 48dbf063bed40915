// What can go wrong when a file is written, brought about without special rights.
#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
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

} // namespace korvitan

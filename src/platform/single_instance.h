#pragma once

#include <QLocalServer>
#include <QLockFile>

#include <functional>

namespace korvitan {

/// Keeps the program to one instance for each user. The first instance holds a lock file and listens on a socket for
/// as long as this object lives; what a crashed instance left behind is taken over.
class TJustOne {
public:
    /// Called in the first instance when a later one asks it to come to the front.
    std::function<void()> OnActivate;

    TJustOne();

    /// False only while another instance is running. A lock that cannot be made at all does not stop the program.
    bool IsFirstInstance() const { return Lock_.error() != QLockFile::LockFailedError; }

    /// Asks the first instance to show itself.
    static void ActivatePreviousInstance();

private:
    void AnswerCallers();

    QLockFile Lock_;
    QLocalServer Server_;
};

} // namespace korvitan

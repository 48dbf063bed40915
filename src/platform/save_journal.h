// The saves under way, written down so that the start after a kill can finish or undo what the kill left.
//
// Every running program holds a token: a lock file in the user's state folder that it keeps locked while it runs.
// Before a temporary file gets its name, it is entered under the token with the file that it is to replace; before the
// first of several files that change together is put in place, their group is marked committed. The system lets go of
// a lock when its holder ends, and only then: a token whose lock can be taken belongs to a program that has ended. Its
// committed groups are then put in place, its other temporary files removed, and only where a name still stands for
// the very file that was entered (its device and inode), so that no file of a running program or of another program
// is ever touched.
//
// The journal is a help, not a condition: where the state folder cannot be written, saves go on without it.
#pragma once

#include <QString>

#include <sys/types.h>

namespace korvitan {

/// A temporary file that is to replace its target. Both names are absolute.
struct TemporaryFile {
    QString Name;
    QString Target;
    dev_t Device = 0;
    ino_t Inode = 0;
};

class SaveJournal {
public:
    /// A group of temporary files of this program, to be put in place together or not at all.
    static int NewGroup();

    /// Enters the file in the group, before it gets its name.
    static void Enter(int group, const TemporaryFile& file);

    /// From here on the group is put in place: by this program, or by the next start when this one is killed.
    static void Commit(int group);

    /// Drops what was entered for the group, once its files are in place or removed.
    static void Forget(int group);

    /// Puts the committed groups of every program that has ended in place and removes their other temporary files.
    static void FinishEndedPrograms();
};

} // namespace korvitan

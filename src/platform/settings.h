#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace korvitan {

/// The user's settings file, "Korvitan.INI", read and written as the plain lines it is made of: "[Section]" heads a
/// section, "Name=value" is a key, and nothing else means anything (no escapes, quotes, lists or comments). Keys are
/// "Section/Name", compared without regard to case; one that is missing, or holds nonsense, reads as its default.
/// A string is the text after the first "=", as it stands. Every line that is not written, and every key written with
/// the value it already holds, keeps its bytes.
class Settings {
public:
    /// "$XDG_CONFIG_HOME/korvitan/Korvitan.INI".
    static QString FileName();

    /// Reads the file; a missing or unreadable one is empty.
    Settings();

    QString ReadString(const QString& key, const QString& defaultValue = {}) const;
    int ReadInteger(const QString& key, int defaultValue) const;

    /// True for any integer but 0.
    bool ReadBool(const QString& key, bool defaultValue) const;

    void WriteString(const QString& key, const QString& value);
    void WriteInteger(const QString& key, int value);

    /// As "1" or "0".
    void WriteBool(const QString& key, bool value);

    /// Stores what was written, whole or not at all. Throws "Cannot create file %s".
    void Save();

private:
    struct Line {
        QByteArray Text; ///< Without its line end.
        QByteArray End;  ///< "\n", "\r\n", or empty for a last line without one.
    };

    /// The line of the key, if there is one.
    std::optional<size_t> FindKey(const QString& key) const;

    /// Where the line of a new key goes; makes its section when there is none.
    size_t PlaceForNewKey(const QString& section, const QString& name);

    std::vector<Line> Lines_;
    QByteArray NewLine_ = "\n"; ///< That of the file's first line.
};

} // namespace korvitan

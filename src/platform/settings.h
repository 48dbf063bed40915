#pragma once

#include <QSettings>

namespace korvitan {

/// The user's settings file, "Korvitan.INI". Keys are "Section/Name"; one that is missing, or holds nonsense, reads as
/// its default. Keys that are not written keep their values.
class Settings {
public:
    /// "$XDG_CONFIG_HOME/korvitan/Korvitan.INI".
    static QString FileName();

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
    QSettings File_;
};

} // namespace korvitan

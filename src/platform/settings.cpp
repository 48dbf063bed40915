#include "platform/settings.h"

#include "platform/error.h"
#include "platform/numbers.h"

#include <QStandardPaths>

namespace korvitan {

QString Settings::FileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korvitan/Korvitan.INI";
}

Settings::Settings() : File_(FileName(), QSettings::IniFormat) {}

QString Settings::ReadString(const QString& key, const QString& defaultValue) const {
    // QSettings takes a value with a bare comma for a list.
    return File_.contains(key) ? File_.value(key).toStringList().join(',') : defaultValue;
}

int Settings::ReadInteger(const QString& key, int defaultValue) const {
    return TryStrToInt(ReadString(key)).value_or(defaultValue);
}

bool Settings::ReadBool(const QString& key, bool defaultValue) const {
    return ReadInteger(key, defaultValue ? 1 : 0) != 0;
}

void Settings::WriteString(const QString& key, const QString& value) {
    File_.setValue(key, value);
}

void Settings::WriteInteger(const QString& key, int value) {
    WriteString(key, QString::number(value));
}

void Settings::WriteBool(const QString& key, bool value) {
    WriteInteger(key, value ? 1 : 0);
}

void Settings::Save() {
    File_.sync();
    // A line that could not be parsed leaves its own status behind, which hides a later failure to write.
    if (File_.status() == QSettings::AccessError || !File_.isWritable())
        throw Error("Cannot create file " + FileName());
}

} // namespace korvitan

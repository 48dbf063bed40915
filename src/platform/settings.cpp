/*
 * Keeps the file as a list of lines, each with its own line end, and looks keys up by walking that
 * list afresh on each call. Numbers and booleans go through the string methods, so text is the one
 * stored form. A write changes or inserts a single line in memory, and the disk is touched again
 * only by Save, which joins the lines without rereading the file: what was changed on disk since
 * construction is replaced.
 */
#include "platform/settings.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/stored_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korvitan {
namespace {

QString Decode(QByteArrayView bytes) {
    return QString::fromStdString(DecodeStoredText(std::string_view(bytes.data(), size_t(bytes.size()))));
}

QByteArray Encode(const QString& text) {
    return QByteArray::fromStdString(EncodeStoredText(text.toStdString()));
}

/// The name of the section that the line heads, or none when it heads none.
std::optional<QString> SectionOf(const QByteArray& line) {
    const QByteArray text = line.trimmed();
    if (!text.startsWith('['))
        return std::nullopt;
    // Without a closing bracket the length -1 makes mid() take all the rest, so "[View" heads View
    // too. In "[View] x" the bracket is at 5, and the 4 characters from 1 on are the name.
    const qsizetype close = text.indexOf(']');
    return Decode(text.mid(1, close < 0 ? -1 : close - 1).trimmed());
}

bool IsKeyLine(const QByteArray& line, const QString& name) {
    const qsizetype equals = line.indexOf('=');
    return equals >= 0 && Decode(line.first(equals).trimmed()).compare(name, Qt::CaseInsensitive) == 0;
}

/// "Section/Name" split in two.
std::pair<QString, QString> SplitKey(const QString& key) {
    // The key must contain a slash, as first() takes no negative length. Only the first one
    // splits: "A/B/C" is the name "B/C" in section "A".
    const qsizetype slash = key.indexOf('/');
    return {key.first(slash), key.mid(slash + 1)};
}

} // namespace

QString Settings::FileName() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/korvitan/Korvitan.INI";
}

Settings::Settings() {
    QByteArray bytes;
    try {
        if (QFileInfo::exists(FileName()))
            bytes = ReadFile(FileName());
    } catch (const Error&) {
        // An unreadable file gives the defaults, as a missing one does.
    }
    // "a=1\r\nb=2" becomes "a=1" with "\r\n" and "b=2" with an empty end. A feed at the end of the
    // file starts no further line.
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        Line line{.Text = bytes.sliced(start, end - start), .End = {}};
        if (line.Text.endsWith('\n'))
            line.End = line.Text.endsWith("\r\n") ? "\r\n" : "\n";
        line.Text.chop(line.End.size());
        Lines_.push_back(std::move(line));
        start = end;
    }
    if (!Lines_.empty() && !Lines_.front().End.isEmpty())
        NewLine_ = Lines_.front().End;
}

// The first match wins among duplicates. A section may be headed more than once and is searched in
// all its parts; keys above the first heading are never found.
std::optional<size_t> Settings::FindKey(const QString& key) const {
    const auto [section, name] = SplitKey(key);
    bool inSection = false;
    for (size_t index = 0; index < Lines_.size(); ++index) {
        const QByteArray& text = Lines_[index].Text;
        if (const std::optional<QString> head = SectionOf(text))
            inSection = head->compare(section, Qt::CaseInsensitive) == 0;
        else if (inSection && IsKeyLine(text, name))
            return index;
    }
    return std::nullopt;
}

QString Settings::ReadString(const QString& key, const QString& defaultValue) const {
    const std::optional<size_t> index = FindKey(key);
    if (!index)
        return defaultValue;
    // FindKey returns only lines with a "=", so the search cannot fail. Blanks after it belong to
    // the value, and an empty value is returned as such, not replaced by the default.
    const QByteArray& text = Lines_[*index].Text;
    return Decode(text.sliced(text.indexOf('=') + 1));
}

int Settings::ReadInteger(const QString& key, int defaultValue) const {
    return TryStrToInt(ReadString(key).trimmed()).value_or(defaultValue);
}

bool Settings::ReadBool(const QString& key, bool defaultValue) const {
    return ReadInteger(key, defaultValue ? 1 : 0) != 0;
}

size_t Settings::PlaceForNewKey(const QString& section, const QString& name) {
    std::optional<size_t> head;
    size_t end = Lines_.size();
    for (size_t index = 0; index < Lines_.size(); ++index) {
        const std::optional<QString> heading = SectionOf(Lines_[index].Text);
        if (!heading)
            continue;
        // Tested before the name, so a second heading of the same section also ends the first, and
        // the new key goes into the first.
        if (head) {
            end = index;
            break;
        }
        if (heading->compare(section, Qt::CaseInsensitive) == 0)
            head = index;
    }
    if (!head) {
        // A last line without an end would otherwise run together with the heading added below.
        if (!Lines_.empty() && Lines_.back().End.isEmpty())
            Lines_.back().End = NewLine_;
        if (!Lines_.empty() && !Lines_.back().Text.trimmed().isEmpty())
            Lines_.push_back({.Text = {}, .End = NewLine_});
        Lines_.push_back({.Text = '[' + Encode(section) + ']', .End = NewLine_});
        head = Lines_.size() - 1;
        end = Lines_.size();
    }
    // Before the first key whose name comes after it, as in a file kept in order of names; else after the
    // section's last key, before the blank lines that part it from the next.
    for (size_t index = *head + 1; index < end; ++index) {
        // With Height and Width present, Left goes to the index of Width.
        const QByteArray& text = Lines_[index].Text;
        const qsizetype equals = text.indexOf('=');
        if (equals >= 0 && Decode(text.first(equals).trimmed()).compare(name, Qt::CaseInsensitive) > 0)
            return index;
    }
    // Stops right below the heading, so a section of blank lines takes its key there. With the
    // heading at 0, keys at 1 and 2, a blank at 3 and the next heading at 4, the result is 3.
    while (end > *head + 1 && Lines_[end - 1].Text.trimmed().isEmpty())
        --end;
    if (Lines_[end - 1].End.isEmpty())
        Lines_[end - 1].End = NewLine_;
    return end;
}

void Settings::WriteString(const QString& key, const QString& value) {
    if (const std::optional<size_t> index = FindKey(key)) {
        QByteArray& text = Lines_[*index].Text;
        const qsizetype valueStart = text.indexOf('=') + 1;
        // Compares decoded text, since the same value may be stored in either encoding. On a
        // change, the name, its case and the blanks up to "=" stay.
        if (Decode(text.sliced(valueStart)) != value)
            text = text.first(valueStart) + Encode(value);
        return;
    }
    const auto [section, name] = SplitKey(key);
    // Must be done before begin() is taken below: it may append lines, which invalidates
    // iterators.
    const size_t place = PlaceForNewKey(section, name);
    Lines_.insert(Lines_.begin() + static_cast<ptrdiff_t>(place),
                  Line{.Text = Encode(name) + '=' + Encode(value), .End = NewLine_});
}

void Settings::WriteInteger(const QString& key, int value) {
    WriteString(key, QString::number(value));
}

void Settings::WriteBool(const QString& key, bool value) {
    WriteInteger(key, value ? 1 : 0);
}

void Settings::Save() {
    QByteArray bytes;
    for (const Line& line : Lines_)
        bytes += line.Text + line.End;
    // Also succeeds when the folder is already there.
    if (!QFileInfo(FileName()).dir().mkpath("."))
        throw Error("Cannot create file " + FileName());
    WriteFile(FileName(), bytes);
}

} // namespace korvitan

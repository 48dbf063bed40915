#pragma once

#include <QString>

#include <array>

namespace korvitan {

/// The shape of a map that is made from a sequence file. The numbers are the ones in the settings file.
enum class OpenSequenceAs { Linear = 1, Circular = 2 };

/// What the settings file holds, with the defaults.
struct Preferences {
    int SiteCutOff = 1; ///< With ShowSites, a new map shows the enzymes that cut at most this often.
    bool ShowSites = true;
    bool ShowFeatures = true;
    bool ShowSeqView = true;
    OpenSequenceAs OnOpenSequence = OpenSequenceAs::Linear;

    // Only read and written back.
    int ShowMap = 0;
    QString EnzFilename = "QXenz";
    std::array<QString, 4> MRUList;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

/// The largest cut-off that an enzyme filter can hold.
inline constexpr int kMaxSiteCutOff = INT16_MAX;

/// A value that is missing or makes no sense gives its default.
Preferences LoadPreferences();

/// Throws when the settings file cannot be written.
void SavePreferences(const Preferences& preferences);

} // namespace korvitan

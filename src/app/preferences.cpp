/*
 * Reads the preferences from the settings file and writes them back under the same keys. Loading
 * starts from a default Preferences and replaces values as it goes, so a new field needs a line in
 * both functions.
 */
#include "app/preferences.h"

#include "platform/settings.h"

namespace korvitan {
namespace {

constexpr int kMaxEnzFilename = 31;

QString MruKey(size_t index) {
    return "MRU/" + QString::number(index);
}

} // namespace

Preferences LoadPreferences() {
    const Settings file;
    Preferences pref;

    for (size_t index = 0; index < pref.MRUList.size(); ++index)
        pref.MRUList[index] = file.ReadString(MruKey(index));
    // The fallback -1 lies outside the range, so a missing entry leaves the default 1 in place. 0
    // and 32767 are accepted, 32768 is not.
    if (const int cutOff = file.ReadInteger("Pref/SiteCutOff", -1); cutOff >= 0 && cutOff <= kMaxSiteCutOff)
        pref.SiteCutOff = cutOff;
    pref.ShowSites = file.ReadBool("Pref/ShowSites", pref.ShowSites);
    pref.ShowFeatures = file.ReadBool("Pref/ShowFeatures", pref.ShowFeatures);
    pref.ShowSeqView = file.ReadBool("Pref/ShowSeqView", pref.ShowSeqView);
    const int showMap = file.ReadInteger("Pref/ShowMap", pref.ShowMap);
    // 0 and 1 are kept and anything else becomes 2, so a stored 7 loads as 2.
    pref.ShowMap = showMap == 0 || showMap == 1 ? showMap : 2;
    pref.EnzFilename = file.ReadString("Pref/EnzFilename", pref.EnzFilename).left(kMaxEnzFilename);
    // Only a stored 2 changes the default; a missing entry reads as 0 and stays Linear.
    if (file.ReadInteger("Pref/OnOpenSequence", 0) == static_cast<int>(OpenSequenceAs::Circular))
        pref.OnOpenSequence = OpenSequenceAs::Circular;
    return pref;
}

void SavePreferences(const Preferences& preferences) {
    Settings file;
    for (size_t index = 0; index < preferences.MRUList.size(); ++index)
        file.WriteString(MruKey(index), preferences.MRUList[index]);
    file.WriteInteger("Pref/SiteCutOff", preferences.SiteCutOff);
    file.WriteBool("Pref/ShowSites", preferences.ShowSites);
    file.WriteBool("Pref/ShowFeatures", preferences.ShowFeatures);
    file.WriteBool("Pref/ShowSeqView", preferences.ShowSeqView);
    file.WriteInteger("Pref/ShowMap", preferences.ShowMap);
    file.WriteString("Pref/EnzFilename", preferences.EnzFilename);
    file.WriteInteger("Pref/OnOpenSequence", static_cast<int>(preferences.OnOpenSequence));
    file.Save();
}

} // namespace korvitan

#pragma once

#include "sequence/enzyme_filter.h"

#include <QString>

#include <span>
#include <string>
#include <vector>

namespace korvitan {

/// The enzyme library and the named enzyme filters, whose files lie in the current directory. The enzymes themselves
/// go into the map context.
class EnzymeFiles {
public:
    QString EnzLibFileName = "QXenz";
    QString EnzFilterFileName = "QXfilt";

    /// In the order of the Enzyme Filters menu.
    std::vector<TEnzymeFilter> EnzymeFilterList;

    /// Both tell the user, once, when their file is missing or parts of it had to be left out.
    void LoadLibrary();
    void LoadEnzymeFilters();

    /// True when the filter file was read whole, or the user agrees to write it without what could not be read.
    bool MayDropUnreadFilters() const;

    /// Throws when the file cannot be written.
    void SaveEnzymeFilters(const std::vector<TEnzymeFilter>& filters);

    /// True when the filters in memory are not those of the filter file, as after a Cancel in Choose Enzymes, where
    /// saved filters stay in the list until the next OK writes them.
    bool FiltersUnsaved() const;

    /// Writes the library file anew: three comment lines, then these lines; and with it the filter file, whose picks
    /// name enzymes by number, with the filters renumbered by FollowRenumbering: the enzyme that stood at
    /// formerNumbers[i] in the old library is number i + 1 now. The two files change together, also across a kill
    /// (see WriteFiles), so that they never disagree; when either cannot be written, both are as they were and this
    /// throws. The filters in memory are not changed.
    void SaveLibrary(std::span<const std::string> lines, std::span<const int> formerNumbers);

    /// True until a library with at least one enzyme has been loaded.
    bool EnzLibUnusable() const { return EnzLibUnusable_; }

    /// How many lines of the library file the last load could not use.
    int SkippedLines() const { return SkippedLines_; }

private:
    bool EnzLibUnusable_ = true;
    int SkippedLines_ = 0;
    int UnreadFilters_ = 0;     ///< Records of the filter file that its last load left out and the next save drops.
    std::string StoredFilters_; ///< The filters that the file holds, as their bytes.
};

} // namespace korvitan

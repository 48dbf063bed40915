/*
 * Reads and writes the enzyme library and the filter file, and keeps track of how far memory and
 * disk agree. Loading decodes the texts and reports what was left out; saving encodes them again.
 * StoredFilters_ holds the filters as last loaded or written, for FiltersUnsaved to compare with,
 * and UnreadFilters_ counts the records that the next save would lose. Neither save method asks
 * about that loss, so MayDropUnreadFilters has to be called first.
 */
#include "app/enzyme_files.h"

#include "mapmodel/map_context.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/stored_text.h"
#include "sequence/enzyme_library.h"
#include "sequence/filter_file.h"

#include <QStringList>

namespace korvitan {
namespace {

// A read that fails gives no value, after one message; an empty file gives an empty string.
// LoadLibrary depends on that difference.
std::optional<std::string> ReadOrReport(const QString& fileName, const QString& notFound) {
    try {
        return ReadFile(fileName).toStdString();
    } catch (const Error&) {
        Prompt().Inform(notFound);
        return std::nullopt;
    }
}

QString DescribeDamage(const FilterFile& file) {
    QStringList faults;
    if (file.DamagedRecords > 0)
        faults << QString("Damaged filters were left out: %1.").arg(file.DamagedRecords);
    if (file.ShortLastRecord)
        faults << "The last filter is incomplete and was left out.";
    if (file.TooManyRecords)
        faults << QString("Only the first %1 filters were read.").arg(kMaxEnzymeFilters);
    return "The enzyme filter file could not be read whole. " + faults.join(' ');
}

/// The bytes of the filter file, with the texts as they are stored.
std::string StoredFilters(std::vector<TEnzymeFilter> filters) {
    // The parameter is a copy, so the caller's filters keep their decoded texts.
    for (TEnzymeFilter& filter : filters) {
        filter.Name = EncodeStoredText(filter.Name, kMaxFilterNameLength);
        filter.Description = EncodeStoredText(filter.Description, kMaxFilterDescriptionLength);
    }
    return FilterFileBytes(filters);
}

} // namespace

void EnzymeFiles::LoadLibrary() {
    const std::optional<std::string> bytes = ReadOrReport(EnzLibFileName, "Enzyme library not found.");
    EnzymeLibrary library = LoadEnzymeLibrary(DecodeStoredText(bytes.value_or("")));

    // A file that was read but holds no enzyme leaves the flag as it was: still true on a first
    // load, still false after an earlier good one. The count has to be taken before the enzymes
    // are moved into the context below.
    if (!bytes)
        EnzLibUnusable_ = true;
    else if (library.Enzymes.EnzymeCount() > 0)
        EnzLibUnusable_ = false;
    SkippedLines_ = library.SkippedLines;
    Context().SetEnzymes(std::move(library.Enzymes));

    if (SkippedLines_ == 1)
        Prompt().Inform(QString("Line %1 of the enzyme library was skipped.").arg(library.FirstSkippedLine));
    else if (SkippedLines_ > 1)
        Prompt().Inform(QString("%1 lines of the enzyme library were skipped, the first of them line %2.")
                            .arg(SkippedLines_)
                            .arg(library.FirstSkippedLine));
}

void EnzymeFiles::LoadEnzymeFilters() {
    const FilterFile file = ParseFilterFile(ReadOrReport(EnzFilterFileName, "Enzyme filters not found.").value_or(""));
    EnzymeFilterList = file.Filters;
    for (TEnzymeFilter& filter : EnzymeFilterList) {
        filter.Name = DecodeStoredText(filter.Name);
        filter.Description = DecodeStoredText(filter.Description);
    }
    UnreadFilters_ = file.LeftOutRecords;
    // Encoded anew from the list rather than taken from the raw file, so that damaged records that
    // were left out do not count as unsaved changes.
    StoredFilters_ = StoredFilters(EnzymeFilterList);
    if (!file.IsSound())
        Prompt().Inform(DescribeDamage(file));
}

bool EnzymeFiles::MayDropUnreadFilters() const {
    if (UnreadFilters_ == 0)
        return true;
    const QString filters = UnreadFilters_ == 1 ? "the filter" : QString("the %1 filters").arg(UnreadFilters_);
    return Prompt().Ask({.Text = "Writing the enzyme filter file drops " + filters +
                                 " of it that could not be read when it was loaded. Write it all the same?"}) ==
           Answer::Yes;
}

void EnzymeFiles::SaveEnzymeFilters(const std::vector<TEnzymeFilter>& filters) {
    std::string bytes = StoredFilters(filters);
    WriteFile(EnzFilterFileName, bytes);
    // Both fields change only after the write has succeeded. If WriteFile throws, they still
    // describe the old file.
    StoredFilters_ = std::move(bytes);
    UnreadFilters_ = 0;
}

bool EnzymeFiles::FiltersUnsaved() const {
    return StoredFilters(EnzymeFilterList) != StoredFilters_;
}

void EnzymeFiles::SaveLibrary(std::span<const std::string> lines, std::span<const int> formerNumbers) {
    // The renumbering works on a copy. With formerNumbers {3, 1}, a pick of old enzyme 3 becomes 1
    // and a pick of old enzyme 1 becomes 2 in the file, while EnzymeFilterList keeps the old
    // numbers.
    std::vector<TEnzymeFilter> filters = EnzymeFilterList;
    for (TEnzymeFilter& filter : filters)
        FollowRenumbering(filter, formerNumbers);
    const std::string library = EncodeStoredText(EnzymeLibraryText("Korvitan", lines));
    const std::string filterFile = StoredFilters(std::move(filters));
    const FileBytes files[] = {{EnzLibFileName, library}, {EnzFilterFileName, filterFile}};
    WriteFiles(files);
    StoredFilters_ = filterFile;
    UnreadFilters_ = 0;
}

} // namespace korvitan

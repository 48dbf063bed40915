/*
 * Builds the plain texts that show a sequence: numbered lines, translations by frame, a reverse
 * complement that keeps its layout, and a pane with a ruler above the bases. Each function returns
 * a new string and shares no state with the others.
 */
#include "sequence/reports/sequence_views.h"

#include "sequence/bases.h"
#include "sequence/genetic_code.h"
#include "sequence/reports/sequence_block.h"
#include "sequence/text.h"

#include <cstdlib>

namespace korvitan {
namespace {

constexpr int kRulerStep = 10;
constexpr std::size_t kLongestWholePane = 32'767;
// A longer sequence is cut to this length, not to the limit above: 32,767 bases stay whole, but
// 32,768 become 32,747.
constexpr std::size_t kShortenedPaneLength = 32'747;

std::string Translate(std::string_view sequence, int frame) {
    const std::string strand = frame > 0 ? std::string(sequence) : ReverseComplement(sequence);
    std::string residues;
    // Frames 2 and -2 both start at index 1, each on its own strand. One or two bases left at the
    // end give no residue.
    for (std::size_t index = std::abs(frame) - 1; index + kCodonLength <= strand.size(); index += kCodonLength)
        residues += GeneticCode(std::string_view(strand).substr(index)).OneLetter;
    return residues;
}

} // namespace

std::string SequenceReport(std::string_view mapName, std::string_view sequence) {
    std::string text = '>' + std::string(mapName) + " Sequence\n";
    // With 130 bases the blocks start behind 0, 60 and 120, and the last line holds 10 bases and
    // the number 130.
    for (int before = 0; before < std::ssize(sequence); before += kBlockWidth)
        text += SequenceBlock::Behind(before, sequence).NumberedLine();
    return text;
}

std::string TranslationReport(std::string_view mapName, std::string_view sequence, std::span<const int> frames) {
    std::string text;
    for (const int frame : frames) {
        text += ">Frame " + std::to_string(frame) + " of " + std::string(mapName) + '\n';
        const std::string residues = Translate(sequence, frame);
        for (std::size_t before = 0; before < residues.size(); before += kBlockWidth)
            text += residues.substr(before, kBlockWidth) + '\n';
        text += " \n";
    }
    return text + '\n';
}

ComplementedText ReverseComplementText(std::string_view text) {
    const auto isLayout = [](char character) { return character == ' ' || character == '\r' || character == '\n'; };

    // Built back to front, so that the bytes of a character, and those of a CR LF, keep their order.
    ComplementedText result{std::string(text.size(), ' ')};
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view piece = FirstCharacters(rest, rest.starts_with("\r\n") ? 2 : 1);
        rest.remove_prefix(piece.size());
        // After the removal, rest.size() is just where the piece belongs in the reversed text:
        // "AC\r\n" puts A at 3, C at 2 and CR LF at 0, which the next loop complements to
        // "\r\nGT".
        result.Text.replace(rest.size(), piece.size(), piece);
    }
    for (char& character : result.Text) {
        if (IsLegalBase(character))
            character = ComplementBase(character);
        else if (!isLayout(character))
            result.HasIllegalBases = true;
    }
    return result;
}

std::string SequenceRuler(int length) {
    std::string ruler;
    // The column is taken from the ruler's size because a number fills several: "10" covers
    // columns 10 and 11, and the next is 12. A number therefore starts on the base it counts.
    for (int column = 1; column < length; column = static_cast<int>(ruler.size()) + 1)
        ruler += column % kRulerStep == 0 ? std::to_string(column) : " ";
    return ruler;
}

std::string SequencePaneText(std::string_view sequence) {
    if (sequence.size() > kLongestWholePane)
        sequence = sequence.substr(0, kShortenedPaneLength);
    // Measured after the cut, so the ruler fits the bases shown.
    return SequenceRuler(static_cast<int>(sequence.size())).append("\n").append(sequence);
}

} // namespace korvitan

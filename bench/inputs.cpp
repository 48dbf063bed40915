/*
 * Builds benchmark inputs: the enzyme table, read from the source tree and cached, and random
 * bases wrapped as GenBank text. TranscriptRecord works out feature lines and hands them to
 * GenBankRecord, which fills the record from RandomSequence. The fixed seed makes equal arguments
 * give equal text.
 */
#include "inputs.h"

#include "sequence/enzyme_library.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace korvitan {

const EnzymeTable& DefaultEnzymes() {
    // Loaded on the first call. A throw leaves the static unset, so the next call tries again.
    static const EnzymeTable enzymes = [] {
        std::ifstream file(KORVITAN_SOURCE_DIR "/resources/QXenz");
        if (!file)
            throw std::runtime_error("The default enzyme library is missing from the source tree.");
        return LoadEnzymeLibrary(std::string(std::istreambuf_iterator<char>(file), {})).Enzymes;
    }();
    return enzymes;
}

std::string RandomSequence(std::size_t length) {
    std::mt19937 random(1);
    std::string sequence(length, ' ');
    for (char& base : sequence)
        base = "ACGT"[random() % 4];
    return sequence;
}

std::string GenBankRecord(int length, std::string_view topology, std::string_view featureLines) {
    constexpr int kBasesPerLine = 60;
    std::ostringstream text;
    text << "LOCUS       RANDOM " << length << " bp DNA " << topology << "\n";
    // featureLines must be empty or end in a line break, or ORIGIN would not start its own line.
    text << "FEATURES             Location/Qualifiers\n" << featureLines << "ORIGIN\n";
    const std::string bases = RandomSequence(length);
    for (int start = 0; start < length; start += kBasesPerLine)
        text << start + 1 << ' ' << bases.substr(start, kBasesPerLine) << '\n';
    text << "//\n";
    return text.str();
}

std::string TranscriptRecord(int length, int transcripts) {
    constexpr int kExons = 5;
    constexpr int kTranscriptsPerGene = 3;
    // With 40,000 bases and 30 transcripts a gene spans 4,000 and exon is 400. Exons then start
    // 800 apart, each variant shifts them by 100, and gene 0, variant 1 begins 101..301,901..1101.
    // The max keeps zero transcripts from dividing by zero.
    const int geneLength = length * kTranscriptsPerGene / std::max(transcripts, 1);
    const int exon = geneLength / (2 * kExons);
    std::ostringstream features;
    for (int i = 0; i < transcripts; ++i) {
        const int gene = i / kTranscriptsPerGene;
        const int variant = i % kTranscriptsPerGene;
        std::ostringstream location;
        for (int e = 0; e < kExons; ++e) {
            const int start = gene * geneLength + 2 * e * exon + variant * exon / 4 + 1;
            location << (e > 0 ? "," : "") << start << ".." << std::min(start + exon / 2, length);
        }
        const bool reverse = gene % 2 != 0;
        features << "     mRNA            " << (reverse ? "complement(join(" : "join(") << location.str()
                 << (reverse ? "))" : ")") << "\n                     /gene=\"gene\"\n";
    }
    return GenBankRecord(length, "linear", features.str());
}

} // namespace korvitan

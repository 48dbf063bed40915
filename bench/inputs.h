// What the benchmarks work on.
#pragma once

#include "sequence/enzyme_table.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace korvitan {

/// The enzymes of the default library.
const EnzymeTable& DefaultEnzymes();

/// Uniformly random bases, the same in every run.
std::string RandomSequence(std::size_t length);

/// A GenBank record of random bases with the given lines of its feature table.
std::string GenBankRecord(int length, std::string_view topology, std::string_view featureLines);

/// A linear GenBank record of random bases with `transcripts` joined features of five exons each, which overlap like
/// the transcripts of a few genes, on both strands.
std::string TranscriptRecord(int length, int transcripts);

} // namespace korvitan

#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace korvitan {

/// Opens the file for a LineReader. What is no regular file stays closed, since a pipe or a device may never end.
std::ifstream OpenRegularFile(const std::filesystem::path& path);

/// Walks through a text of any size line by line, in bounded memory. A line ends with LF, CR LF or CR, and a UTF-8 byte
/// order mark in front of the first is dropped.
class LineReader {
public:
    /// The rest of a longer line is passed over. This is sixteen times the longest sequence.
    static constexpr std::size_t kMaxLineLength = 1 << 20;

    /// Stands on the first line.
    explicit LineReader(std::istream& file);

    /// True when the last line has been left behind; Line() is then empty.
    bool AtEnd() const { return AtEnd_; }

    /// The current line without its line end, valid until the reader moves.
    std::string_view Line() const { return Line_; }

    /// The number of the current line, from 1.
    std::size_t LineNumber() const { return LineNumber_; }

    void Advance();

    /// Goes back to the first line of a seekable stream.
    void Rewind();

private:
    /// Refills the buffer when it is used up. False at the end of the file.
    bool HasMore();

    std::istream& File_;
    std::array<char, 16'384> Buffer_{};
    std::string_view Unread_;
    std::string Line_;
    std::size_t LineNumber_ = 0;
    bool AtEnd_ = false;
};

} // namespace korvitan

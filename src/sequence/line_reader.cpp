/*
 * Splits a stream into lines through a fixed buffer. Unread_ is a view of the part of Buffer_ not
 * yet consumed, and Advance moves it on into Line_. HasMore has to come before each look at
 * Unread_.front(), since it refills an empty view.
 */
#include "sequence/line_reader.h"

#include <algorithm>

namespace korvitan {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char character) {
    return character == '\n' || character == '\r';
}

} // namespace

std::ifstream OpenRegularFile(const std::filesystem::path& path) {
    std::ifstream file;
    if (std::error_code error; std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    return file;
}

LineReader::LineReader(std::istream& file) : File_(file) {
    Advance();
}

void LineReader::Advance() {
    Line_.clear();
    // Decided before any byte is taken, so "a\n" is one line and "a\n\n" is two.
    AtEnd_ = !HasMore();
    if (++LineNumber_ == 1 && Unread_.starts_with(kByteOrderMark))
        Unread_.remove_prefix(kByteOrderMark.size());

    while (HasMore() && !IsLineEnd(Unread_.front())) {
        const std::string_view piece(Unread_.begin(), std::ranges::find_if(Unread_, IsLineEnd));
        Line_ += piece.substr(0, kMaxLineLength - Line_.size());
        Unread_.remove_prefix(piece.size());
    }
    // CR comes first so that CR LF ends one line, even when the buffer runs out between them.
    for (const char lineEnd : {'\r', '\n'})
        if (HasMore() && Unread_.front() == lineEnd)
            Unread_.remove_prefix(1);
}

void LineReader::Rewind() {
    // A read that hits the end sets eofbit and failbit, and seekg does nothing while failbit is
    // set.
    File_.clear(File_.rdstate() & std::ios::badbit);
    File_.seekg(0);
    Unread_ = {};
    LineNumber_ = 0;
    Advance();
}

bool LineReader::HasMore() {
    if (Unread_.empty()) {
        File_.read(Buffer_.data(), std::ssize(Buffer_));
        Unread_ = {Buffer_.data(), static_cast<std::size_t>(File_.gcount())};
    }
    return !Unread_.empty();
}

} // namespace korvitan

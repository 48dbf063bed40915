/*
 * Reads bases from the clipboard's text, with or without messages to the user. Both functions
 * parse with the same limit, so the same clipboard gives the same bases.
 */
#include "app/clipboard_sequence.h"

#include "platform/clipboard.h"
#include "platform/prompts.h"
#include "sequence/pasted_sequence.h"

#include <utility>

namespace korvitan {
namespace {

constexpr size_t kMaxBytes = 32'767;

} // namespace

std::string SequenceFromClipboard() {
    const std::string text = ClipboardText().toStdString();
    PastedSequence pasted = ReadPastedSequence(text, kMaxBytes);
    if (text.empty())
        Prompt().Inform("There is no text on the Clipboard");
    else if (pasted.CutShort)
        Prompt().Inform(QString("The text on the Clipboard is too long. Only its first %1 bytes (%2 bp) were read.")
                            .arg(kMaxBytes)
                            .arg(pasted.Bases.size()));
    // Not part of the chain above: a text that is cut short and holds several records brings up
    // both messages.
    if (pasted.RecordCount > 1)
        Prompt().Inform(QString("The text on the Clipboard holds %1 sequences. Only the first (%2 bp) was read.")
                            .arg(pasted.RecordCount)
                            .arg(pasted.Bases.size()));
    // A member of a local is not moved by a plain return; this avoids copying the bases.
    return std::move(pasted.Bases);
}

std::string SilentSequenceFromClipboard() {
    return ReadPastedSequence(ClipboardText().toStdString(), kMaxBytes).Bases;
}

} // namespace korvitan

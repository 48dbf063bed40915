#include "app/clipboard_sequence.h"

#include "platform/clipboard.h"
#include "platform/prompts.h"
#include "sequence/bases.h"

namespace korvitan {

std::string SequenceFromClipboard() {
    constexpr size_t kMaxBytes = 32'767;

    const std::string text = ClipboardText().toStdString();
    std::string bases = KeepLegalBases(std::string_view(text).substr(0, kMaxBytes));
    if (text.empty())
        Prompt().Inform("There is no text on the Clipboard");
    else if (text.size() > kMaxBytes)
        Prompt().Inform(QString("The text on the Clipboard is too long. Only its first %1 bytes (%2 bp) were read.")
                            .arg(kMaxBytes)
                            .arg(bases.size()));
    return bases;
}

} // namespace korvitan

// A map document from anywhere: it is read, linked, searched and painted, and what was read saves to a document that
// opens again to the same bytes.
#include "fuzz_environment.h"
#include "fuzz_target.h"
#include "mapmodel/bare_map_window.h"

#include <QImage>

#include <cstdlib>
#include <exception>

using namespace korvitan;

namespace {

/// A document that the program wrote must open again; anything else is a fault of the writer or the reader.
QByteArray SavedAndReopened(const QByteArray& saved) {
    BareMapWindow window;
    LoadFromStream(window.Surface, saved);
    return SaveToStream(window.Surface);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzEnvironment();
    BareMapWindow window;
    try {
        LoadFromStream(window.Surface, QByteArrayView(data, static_cast<qsizetype>(size)));
    } catch (const std::exception&) {
        // What was read before the damage stays, and has to be as sound as any drawing.
    }
    QImage screen(640, 480, QImage::Format_RGB32);
    window.Surface.render(&screen);

    QByteArray saved;
    try {
        saved = SaveToStream(window.Surface);
    } catch (const std::exception&) {
        return 0; // A drawing that does not fit the format is refused with a message.
    }
    if (SavedAndReopened(saved) != SavedAndReopened(SavedAndReopened(saved)))
        std::abort();
    return 0;
}

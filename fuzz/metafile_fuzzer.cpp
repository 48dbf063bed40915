// A metafile from anywhere, as a picture placed on a map: it is checked, and played onto a bitmap at two sizes.
#include "fuzz_environment.h"
#include "fuzz_target.h"
#include "platform/painter_canvas.h"
#include "platform/picture.h"

#include <QImage>
#include <QPainter>

#include <exception>

using namespace korvitan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzEnvironment();
    try {
        const TPicture picture(PictureKind::Metafile,
                               QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        QImage image(200, 150, QImage::Format_RGB32);
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        picture.Draw(canvas, {0, 0, 200, 150});
        picture.Draw(canvas, {5, 5, 6, 6});
        (void)picture.ToImage();
    } catch (const std::exception&) {
        // "Metafile is not valid".
    }
    return 0;
}

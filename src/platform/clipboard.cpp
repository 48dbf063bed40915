/*
 * Moves components and pictures through the system clipboard as MIME data. A component is written
 * to bytes by an Archive under a private format name and read back from the same name; a picture
 * goes out under the type of its kind and as a plain image.
 */
#include "platform/clipboard.h"

#include "platform/archive.h"
#include "platform/component_image.h"
#include "platform/picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace korvitan {
namespace {

constexpr auto kComponentFormat = "application/x-korvitan-component";

const char* MimeTypeOf(PictureKind kind) {
    if (kind == PictureKind::Metafile)
        return "image/wmf";
    return kind == PictureKind::Icon ? "image/vnd.microsoft.icon" : "image/bmp";
}

} // namespace

QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

void SetClipboardComponent(TComponent& component) {
    QByteArray image;
    Archive archive = Archive::Writing(image);
    WriteComponent(archive, component);

    auto contents = std::make_unique<QMimeData>();
    contents->setData(kComponentFormat, image);
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(contents.release());
}

std::unique_ptr<TComponent> ClipboardComponent() {
    const QMimeData* contents = QGuiApplication::clipboard()->mimeData();
    if (!contents || !contents->hasFormat(kComponentFormat))
        return nullptr;
    // Held in a local variable because the archive only views the bytes and must not outlive them.
    const QByteArray image = contents->data(kComponentFormat);
    Archive archive = Archive::Reading(image);
    return ReadComponent(archive);
}

void SetClipboardPicture(const TPicture& picture) {
    auto contents = std::make_unique<QMimeData>();
    contents->setData(MimeTypeOf(picture.Kind()), picture.FileBytes());
    contents->setImageData(picture.ToImage());
    QGuiApplication::clipboard()->setMimeData(contents.release());
}

} // namespace korvitan

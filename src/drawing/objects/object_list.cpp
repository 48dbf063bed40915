#include "drawing/objects/object_list.h"

#include "platform/archive.h"
#include "platform/component_image.h"
#include "platform/error.h"

namespace korvitan {
namespace {

std::unique_ptr<TDrawObject> ReadDrawObject(Archive& archive) {
    std::unique_ptr<TComponent> component = ReadComponent(archive);
    archive.Require(dynamic_cast<TDrawObject*>(component.get()) != nullptr);
    return std::unique_ptr<TDrawObject>(static_cast<TDrawObject*>(component.release()));
}

} // namespace

void WriteObjectList(Archive& archive, const Refs<TDrawObject>& objects) {
    size_t count = objects.size();
    archive.Int16(count);
    for (TDrawObject& object : objects) {
        try {
            WriteComponent(archive, object);
        } catch (const Error& error) {
            const TRect& at = object.Bounds;
            throw Error(QString("%1 It belongs to %2 \"%3\" at (%4, %5)-(%6, %7).")
                            .arg(QString::fromStdString(error.what()),
                                 QLatin1String(object.ClassName().data(), std::ssize(object.ClassName())),
                                 QString::fromStdString(object.Name))
                            .arg(at.Left)
                            .arg(at.Top)
                            .arg(at.Right)
                            .arg(at.Bottom));
        }
    }
}

void ReadObjectList(Archive& archive, DrawObjectList& objects) {
    // The count is not held against the bytes that remain: a list that was cut short still gives its first objects.
    int count = 0;
    archive.Int16(count);
    for (int read = 0; read < count; ++read)
        objects.push_back(ReadDrawObject(archive));
    if (archive.Remaining() == 0)
        return;

    // Bytes behind the last counted object mean that the count is damaged: the images behind it are read too, up to
    // the first that is not whole, so that nothing sound is lost.
    const QString damage = QString("The document is damaged: its count of %1 objects is followed by %2 more bytes.")
                               .arg(count)
                               .arg(archive.Remaining());
    try {
        while (archive.Remaining() > 0)
            objects.push_back(ReadDrawObject(archive));
    } catch (const Error&) {
        // The first image that is not whole ends what can be read; the damage is told all the same.
    }
    throw Error(damage);
}

std::unique_ptr<TDrawObject> CloneDrawObject(TDrawObject& object) {
    QByteArray image;
    Archive writer = Archive::Writing(image);
    WriteComponent(writer, object);
    Archive reader = Archive::Reading(image);
    return ReadDrawObject(reader);
}

DrawObjectList CopyObjectList(const Refs<TDrawObject>& objects) {
    DrawObjectList copies;
    for (TDrawObject& object : objects)
        copies.push_back(CloneDrawObject(object));
    return copies;
}

} // namespace korvitan

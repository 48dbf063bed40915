/*
 * Stores a whole list of objects as one binary property, with the list format left to
 * ReadObjectList and WriteObjectList.
 */
#include "drawing/objects/draw_objects.h"

#include "drawing/objects/object_list.h"
#include "platform/archive.h"
#include "platform/properties.h"

namespace korvitan {

void TDrawObjects::DefineProperties(Properties& properties) {
    TComponent::DefineProperties(properties);
    properties.Binary(
        "InternalDrawObjects", [this](QByteArrayView block) { ReadObjects(block); }, [this] { return WriteObjects(); });
}

void TDrawObjects::ReadObjects(QByteArrayView block) {
    // Leaves Objects unset if it was, so a holder without a list comes back without one.
    if (block.isEmpty())
        return;
    Archive archive = Archive::Reading(block);
    ReadObjectList(archive, Objects ? *Objects : Objects.emplace());
}

QByteArray TDrawObjects::WriteObjects() const {
    if (!Objects)
        return {};
    // The writer takes references, so the objects stay owned by the list.
    Refs<TDrawObject> objects;
    for (const std::unique_ptr<TDrawObject>& object : *Objects)
        objects.emplace_back(*object);
    QByteArray block;
    Archive archive = Archive::Writing(block);
    WriteObjectList(archive, objects);
    return block;
}

} // namespace korvitan

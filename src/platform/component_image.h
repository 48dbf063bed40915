// The stored form of a component, which documents, the clipboard and cloning share.
#pragma once

#include "platform/component.h"

#include <memory>

namespace korvitan {

using ComponentFactory = std::unique_ptr<TComponent> (*)();

/// Makes a class readable under its name. Registering it again changes nothing.
void RegisterClass(std::string_view className, ComponentFactory create);

template <class... Classes>
void RegisterClasses() {
    (RegisterClass(Classes::kClassName, []() -> std::unique_ptr<TComponent> { return std::make_unique<Classes>(); }),
     ...);
}

/// Writes one image, from its "TPF0" signature to the end of its tail.
void WriteComponent(Archive& archive, TComponent& component);

/// Reads one image. Throws "Invalid stream format", "Class %s not found", "Property does not exist",
/// "Invalid property value" or "Stream read error"; images nested without end are refused too.
std::unique_ptr<TComponent> ReadComponent(Archive& archive);

} // namespace korvitan

// The part of a component image that holds the properties: records of a name and a tagged value, ended by a 0.
#pragma once

namespace korvitan {

class Archive;
class TComponent;

void WritePropertyRecords(Archive& archive, TComponent& component);

/// Throws "Property does not exist", "Invalid property value" or "Stream read error".
void ReadPropertyRecords(Archive& archive, TComponent& component);

} // namespace korvitan

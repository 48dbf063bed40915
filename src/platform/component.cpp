/*
 * Gives components without published properties or a tail empty defaults, and lists a design
 * position whose two coordinates default to 0.
 */
#include "platform/component.h"

#include "platform/properties.h"

namespace korvitan {

void TComponent::PublishProperties(Properties& /*properties*/) {}

void TComponent::DefineProperties(Properties& properties) {
    properties.Integer("Left", DesignLeft_, {.Default = 0});
    properties.Integer("Top", DesignTop_, {.Default = 0});
}

void TComponent::Transfer(Archive& /*tail*/) {}

} // namespace korvitan

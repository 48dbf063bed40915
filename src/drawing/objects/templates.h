// The objects from which tools and factories clone new ones.
#pragma once

namespace korvitan {

class TDrawObject;

/// Enters an object in the TemplateList, for as long as it lives.
void RegisterTemplate(TDrawObject& object);

/// The template of the object's class that was registered last; none when there is none.
TDrawObject* TemplateFor(const TDrawObject& object);

} // namespace korvitan

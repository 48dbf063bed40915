/*
 * Keeps a shared list of prototype objects, held weakly and in order of registration; lookup walks
 * it from the back, so the newest living entry of a class wins.
 */
#include "drawing/objects/templates.h"

#include "drawing/objects/draw_object.h"

#include <algorithm>

namespace korvitan {
namespace {

std::vector<QPointer<TDrawObject>>& TemplateList() {
    static std::vector<QPointer<TDrawObject>> list;
    return list;
}

} // namespace

void RegisterTemplate(TDrawObject& object) {
    // Removing an earlier entry first makes a repeated registration count as the latest; entries
    // whose objects have died go too.
    std::erase_if(TemplateList(), [&object](const TDrawObject* entry) { return !entry || entry == &object; });
    TemplateList().emplace_back(&object);
}

TDrawObject* TemplateFor(const TDrawObject& object) {
    const auto& list = TemplateList();
    const auto found = std::find_if(list.rbegin(), list.rend(), [&object](const TDrawObject* entry) {
        return entry && entry->ClassName() == object.ClassName();
    });
    return found == list.rend() ? nullptr : found->data();
}

} // namespace korvitan

/*
 * Stores components as images and rebuilds them through a table of factories keyed by class name.
 * Writing and reading pass through the same fields in the same order: signature, class name, name,
 * property records, children, tail. A class must be registered before an image naming it is read.
 */
#include "platform/component_image.h"

#include "platform/archive.h"
#include "platform/error.h"
#include "platform/property_records.h"
#include "platform/stored_text.h"

#include <QScopedValueRollback>

#include <vector>

namespace korvitan {
namespace {

constexpr std::string_view kSignature = "TPF0";
constexpr int kMaxNesting = 32;

struct RegisteredClass {
    std::string Name;
    ComponentFactory Create;
};

std::vector<RegisteredClass>& Registry() {
    // Built on first use, so registering during static initialization works too.
    static std::vector<RegisteredClass> classes;
    return classes;
}

ComponentFactory FindClass(std::string_view className) {
    for (const RegisteredClass& registered : Registry())
        if (SameIdentifier(registered.Name, className))
            return registered.Create;
    return nullptr;
}

// Serves both directions: a writer sends the constant, a reader overwrites the string and then has
// it checked.
void TransferSignature(Archive& archive) {
    std::string signature(kSignature);
    archive.Chars(signature, kSignature.size());
    archive.Require(signature == kSignature);
}

/// Reads an image from behind its class name.
std::unique_ptr<TComponent> ReadInstance(Archive& archive, const std::string& className) {
    // Not a parameter, because images also nest by way of binary blocks and tails.
    thread_local int nesting = 0;
    // Restored on every exit, exceptions included. The outermost image counts as 1, so the 33rd
    // level is refused.
    const QScopedValueRollback deeper(nesting, nesting + 1);
    archive.Require(nesting <= kMaxNesting);

    const ComponentFactory create = FindClass(className);
    if (!create)
        throw Error(QString("Class %1 not found").arg(QString::fromStdString(className)));
    std::unique_ptr<TComponent> component = create();
    archive.ShortString(component->Name);
    ReadPropertyRecords(archive, *component);

    // No class has a use for children.
    std::string childClass;
    // Children are read only to move the archive on to the tail, then dropped. The zero byte from
    // WriteComponent reads as an empty name and ends the list.
    for (archive.ShortString(childClass); !childClass.empty(); archive.ShortString(childClass))
        ReadInstance(archive, childClass);

    component->Transfer(archive);
    component->Loaded();
    return component;
}

} // namespace

void RegisterClass(std::string_view className, ComponentFactory create) {
    // The first registration wins; names are compared with SameIdentifier, as in lookup.
    if (!FindClass(className))
        Registry().push_back({std::string(className), create});
}

void WriteComponent(Archive& archive, TComponent& component) {
    // A copy, because ShortString also fills its argument when reading.
    std::string className(component.ClassName());
    uint8_t endOfChildren = 0;
    TransferSignature(archive);
    archive.ShortString(className);
    archive.ShortString(component.Name);
    WritePropertyRecords(archive, component);
    archive.Byte(endOfChildren);
    component.Transfer(archive);
}

std::unique_ptr<TComponent> ReadComponent(Archive& archive) {
    std::string className;
    TransferSignature(archive);
    archive.ShortString(className);
    return ReadInstance(archive, className);
}

} // namespace korvitan

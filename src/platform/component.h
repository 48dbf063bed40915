#pragma once

#include <QObject>

#include <string>
#include <string_view>

namespace korvitan {

class Archive;
class Properties;

/// An object that can be stored as a component image: class name, name, properties, and a tail of its class's own
/// fields. It is a QObject so that a QPointer to it clears itself; it has no Qt parent.
///
/// Every override of the three listing operations calls its base class's first.
class TComponent : public QObject {
    Q_OBJECT

public:
    std::string Name;

    /// The name under which the class is registered: its `kClassName`.
    virtual std::string_view ClassName() const = 0;

    /// The published properties, which are stored first.
    virtual void PublishProperties(Properties& properties);

    /// The properties stored after them; here "Left" and "Top", a template's place on its form.
    virtual void DefineProperties(Properties& properties);

    /// The fields of the stored tail, for ReadState and WriteState alike.
    virtual void Transfer(Archive& tail);

    /// Called when the whole image has been read.
    virtual void Loaded() {}

private:
    int DesignLeft_ = 0;
    int DesignTop_ = 0;
};

} // namespace korvitan

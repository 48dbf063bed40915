// Holding the stored tail of an object against bytes that are spelled out by hand.
#pragma once

#include "platform/archive.h"

#include <QByteArray>

namespace korvitan {

/// What the object's own class stores behind the tail of `Base`.
template <class Base, class Object>
QByteArray TailBehind(Object& object) {
    QByteArray base;
    QByteArray whole;
    Archive baseArchive = Archive::Writing(base);
    Archive wholeArchive = Archive::Writing(whole);
    object.Base::Transfer(baseArchive);
    object.Transfer(wholeArchive);
    return whole.mid(base.size());
}

/// Has the object read that part of its tail from the bytes.
template <class Base, class Object>
void ReadTailBehind(Object& object, const QByteArray& tail) {
    QByteArray whole;
    Archive writing = Archive::Writing(whole);
    object.Base::Transfer(writing);
    whole += tail;
    Archive reading = Archive::Reading(whole);
    object.Transfer(reading);
}

inline QByteArray Hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

inline QByteArray Zeros(int count) {
    return {count, '\0'};
}

/// A length byte and `capacity` characters.
inline QByteArray Field(const QByteArray& text, int capacity) {
    return static_cast<char>(text.size()) + text.leftJustified(capacity, '\0');
}

} // namespace korvitan

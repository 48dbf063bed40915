// The icons and cursors that are built into the program.
#pragma once

#include <QCursor>
#include <QIcon>

#include <optional>

namespace korvitan {

/// The icon ":/icons/<name>.svg"; a null icon when there is none. A name in camel case is looked up in snake case
/// ("TRoundRect" finds "t_round_rect.svg").
QIcon LoadIcon(const QString& name);

/// The cursor ":/cursors/<name>.svg", named in the same way. It is 32 x 32 pixels, with its hot spot in the
/// middle unless the file says otherwise: `<svg data-hot-spot="3 2" ...>`.
std::optional<QCursor> LoadCursor(const QString& name);

} // namespace korvitan

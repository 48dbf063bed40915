#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace korvitan {

/// A failure whose message is meant for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Runs one command or event handler. An exception that leaves it is shown in a message box and ends only that
/// command. False when it ended so.
bool Guarded(const std::function<void()>& command);

} // namespace korvitan

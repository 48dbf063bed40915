#pragma once

#include <exception>
#include <string>

namespace korvitan {

/// The message of the exception that the action throws; empty when it throws none.
template <class Action>
std::string FailureOf(Action action) {
    try {
        action();
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

} // namespace korvitan

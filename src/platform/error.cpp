/*
 * Turns standard exceptions that leave a command into a message box and a false result; exceptions
 * of other types pass through.
 */
#include "platform/error.h"

#include "platform/prompts.h"

namespace korvitan {

bool Guarded(const std::function<void()>& command) {
    QString message;
    try {
        command();
        return true;
    } catch (const std::bad_alloc&) {
        message = "Out of memory";
    } catch (const std::exception& failure) {
        message = QString::fromUtf8(failure.what());
    }
    Prompt().ShowError(message);
    return false;
}

} // namespace korvitan

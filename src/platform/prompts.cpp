/*
 * Hands out the installed prompts or, while none are installed, a single set of system dialogs
 * made at first use.
 */
#include "platform/prompts.h"

#include "platform/system_prompts.h"

#include <utility>

namespace korvitan {
namespace {

Prompts* installedPrompts = nullptr;

SystemPrompts& System() {
    static SystemPrompts prompts;
    return prompts;
}

} // namespace

Prompts& Prompt() {
    return installedPrompts ? *installedPrompts : System();
}

Prompts* InstallPrompts(Prompts* prompts) {
    return std::exchange(installedPrompts, prompts);
}

void SetFileDialogFolder(const QString& folder) {
    // Reaches the system's dialogs even while others are installed.
    System().Folder = folder;
}

} // namespace korvitan

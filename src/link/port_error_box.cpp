/*
 * Shows a warning box whose text portErrorText builds after portPathOf has looked at the failed
 * device, with its title in the chosen language.
 */
#include "link/port_error_box.h"

#include "link/port_error.h"
#include "platform/prompt.h"

namespace zepha {

void showPortError(PromptService& prompt, const Bilingual& message, const link::OpenFault& fault,
                   bool chinese, const Bilingual& title) {
    prompt.MsgBox(qs(link::portErrorText(message, fault, chinese, link::portPathOf(fault))),
                  PromptIcon::Warning, textIn(title, chinese));
}

} // namespace zepha

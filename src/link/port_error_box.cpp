#include "link/port_error_box.h"

#include "link/port_error.h"
#include "platform/prompt.h"

namespace zepha {

void showPortError(PromptService& prompt, const link::LinkMessage& message,
                   const link::OpenFault& fault, bool chinese, const char* titleEn) {
    prompt.MsgBox(QString::fromStdString(link::portErrorText(message, fault, chinese)),
                  PromptIcon::Warning,
                  chinese ? QStringLiteral("操作提示") : QString::fromUtf8(titleEn));
}

} // namespace zepha

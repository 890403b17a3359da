#include "link/port_error.h"

namespace zepha::link {

namespace {

std::string reasonLine(const OpenFault& f, bool chinese) {
    using Reason = OpenFault::Reason;
    const std::string device = chinese ? "设备 " + f.device + "：" : "Device " + f.device + ": ";
    switch (f.reason) {
    case Reason::None:
        return {};
    case Reason::NoDevice:
        return device + Bilingual{.en = "no such device.", .cn = "没有这个设备。"}.in(chinese);
    case Reason::NoPermission:
        // Serial devices belong to a group whose members may use them.
        if (chinese)
            return device + "没有访问权限。用户须属于拥有该设备的用户组" +
                   (f.group.empty() || f.group == "root" ? "（Debian 上为 dialout）"
                                                         : "“" + f.group + "”") +
                   "，加入后请重新登录。";
        return device + "permission denied. Your user must be in the group that owns it " +
               (f.group.empty() || f.group == "root" ? "(dialout on Debian)"
                                                     : "(\"" + f.group + "\")") +
               "; log in again after adding it.";
    case Reason::InUse:
        return device + Bilingual{.en = "in use by another window or program.",
                                  .cn = "正被其他窗口或程序使用。"}
                            .in(chinese);
    case Reason::Other:
        return device + f.detail + (chinese ? "。" : ".");
    }
    return {};
}

} // namespace

std::string portErrorText(const Bilingual& message, const OpenFault& fault, bool chinese) {
    std::string text = message.in(chinese);
    const std::string reason = reasonLine(fault, chinese);
    if (!reason.empty())
        text += "\n" + reason;
    return text;
}

} // namespace zepha::link

/*
 * Builds the text of the port error box. portPathOf looks at what stands at the failed device's
 * path, and portErrorText joins the window's message with a reason line from reasonLine. That line
 * names the path's kind when the path is no serial device, and the system's reason otherwise. A
 * fault with reason None adds no line.
 */
#include "link/port_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepha::link {

namespace {

// For a Folder, PlainFile or NotSerial path whose fault is not None or NoDevice, the path's kind
// replaces the system's reason. A Device path falls through to the reason switch below.
std::string reasonLine(const OpenFault& f, bool chinese, PortPath at) {
    using Reason = OpenFault::Reason;
    const std::string device = chinese ? "设备 " + f.device + "：" : "Device " + f.device + ": ";
    if (f.reason != Reason::None && f.reason != Reason::NoDevice) {
        switch (at) {
        case PortPath::Device:
            break;
        case PortPath::Folder:
            return device + Bilingual{.en = "a folder, not a serial device.",
                                      .cn = "这是文件夹，不是串口设备。"}
                                .in(chinese);
        case PortPath::PlainFile:
            return device + Bilingual{.en = "a plain file, not a serial device.",
                                      .cn = "这是普通文件，不是串口设备。"}
                                .in(chinese);
        case PortPath::NotSerial:
            return device +
                   Bilingual{.en = "not a serial device.", .cn = "这不是串口设备。"}.in(chinese);
        }
    }
    switch (f.reason) {
    case Reason::None:
        return {};
    case Reason::NoDevice:
        return device + Bilingual{.en = "no such device.", .cn = "没有这个设备。"}.in(chinese);
    // An empty group, or root, is not named; the hint names dialout on Debian in its place.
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

PortPath portPathOf(const OpenFault& fault) {
    using Reason = OpenFault::Reason;
    // With reason None or NoDevice, or no device name, there is nothing at the path worth looking
    // at.
    if (fault.reason == Reason::None || fault.reason == Reason::NoDevice || fault.device.empty())
        return PortPath::Device;
    struct stat info {};
    // A path that stat cannot reach counts as Device, so the system's reason is shown.
    if (::stat(fault.device.c_str(), &info) != 0)
        return PortPath::Device;
    if (S_ISDIR(info.st_mode))
        return PortPath::Folder;
    if (S_ISREG(info.st_mode))
        return PortPath::PlainFile;
    if (!S_ISCHR(info.st_mode))
        return PortPath::NotSerial; // a pipe, a socket, a disk
    // Only a character device refused for Other is opened; for NoPermission or InUse it is left
    // alone and stays Device.
    if (fault.reason != Reason::Other)
        return PortPath::Device;
    // A character device such as /dev/null opens, but has no line settings: the system says only
    // that the request does not suit the device.
    const int fd = ::open(fault.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // If this open fails too, the line's own reason stands.
    if (fd < 0)
        return PortPath::Device;
    const bool terminal = ::isatty(fd) != 0;
    ::close(fd);
    return terminal ? PortPath::Device : PortPath::NotSerial;
}

std::string portErrorText(const Bilingual& message, const OpenFault& fault, bool chinese,
                          PortPath at) {
    std::string text = message.in(chinese);
    const std::string reason = reasonLine(fault, chinese, at);
    // A fault with reason None gives an empty reason, so the message stands alone without a second
    // line.
    if (!reason.empty())
        text += "\n" + reason;
    return text;
}

} // namespace zepha::link

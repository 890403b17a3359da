#include "platform/qt_serial_line.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zepha::platform {

namespace {

constexpr int First_Port = 1;
constexpr int Last_Port = 8;

// Why a device could not be opened: `tried` is the path as named, `path` the device it leads
// to, and error and errorText what the port said.
link::OpenFault faultOf(const QString& tried, const QString& path,
                        QSerialPort::SerialPortError error, const QString& errorText) {
    using Reason = link::OpenFault::Reason;
    link::OpenFault fault;
    fault.device = tried.toStdString();
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        // A folder on the way the user may not enter hides the device as well as its own bits.
        fault.reason = errno == EACCES ? Reason::NoPermission : Reason::NoDevice;
        return fault;
    }
    if (error == QSerialPort::DeviceNotFoundError) {
        fault.reason = Reason::NoDevice;
        return fault;
    }
    if (error != QSerialPort::PermissionError) {
        fault.reason = Reason::Other;
        fault.detail = errorText.toStdString();
        return fault;
    }
    // Qt says "permission" both for a device the user may not open and for one that another
    // window or program holds: the file's own permissions tell them apart.
    if (::access(native.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM)) {
        fault.reason = Reason::NoPermission;
        if (const group* owner = ::getgrgid(info.st_gid))
            fault.group = owner->gr_name;
        return fault;
    }
    fault.reason = Reason::InUse;
    return fault;
}

} // namespace

QtSerialLine::QtSerialLine() {
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    QObject::connect(&port_, &QSerialPort::readyRead, &port_, [this] {
        if (handler_)
            handler_();
    });
}

QtSerialLine::~QtSerialLine() {
    port_.close();
}

QString QtSerialLine::devicePath(int port) {
    const QString name = QStringLiteral("ZEPHA_COM%1").arg(port);
    if (!qEnvironmentVariableIsEmpty(name.toLocal8Bit().constData()))
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    return QStringLiteral("/dev/ttyUSB%1").arg(port - 1);
}

bool QtSerialLine::open(int port) {
    fault_ = {};
    if (port < First_Port || port > Last_Port) {
        fault_.reason = link::OpenFault::Reason::NoDevice;
        fault_.device = QStringLiteral("COM%1").arg(port).toStdString();
        return false;
    }
    if (port_.isOpen())
        return true;
    const QString tried = devicePath(port);
    QString path = tried;
    // The port's lock file is named after the path; a link and the device it points at must
    // share one lock, or the same port could be opened twice.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty())
        path = real;
    port_.setPortName(path);
    if (port_.open(QIODevice::ReadWrite))
        return true;
    fault_ = faultOf(tried, path, port_.error(), port_.errorString());
    return false;
}

void QtSerialLine::close() {
    port_.close();
}

void QtSerialLine::write(std::span<const std::uint8_t> bytes) {
    if (!port_.isOpen() || bytes.empty())
        return;
    port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Hand the frame to the device now, in one piece, rather than on a later event-loop pass.
    port_.flush();
}

std::vector<std::uint8_t> QtSerialLine::readAll() {
    if (!port_.isOpen())
        return {};
    const QByteArray data = port_.readAll();
    return {data.begin(), data.end()};
}

void QtSerialLine::discardInput() {
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
}

} // namespace zepha::platform

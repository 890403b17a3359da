#include "platform/qt_serial_line.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace zepha::platform {

namespace {

constexpr int First_Port = 1;
constexpr int Last_Port = 8;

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
    if (port < First_Port || port > Last_Port)
        return false;
    if (port_.isOpen())
        return true;
    QString path = devicePath(port);
    // The port's lock file is named after the path; a link and the device it points at must
    // share one lock, or the same port could be opened twice.
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty())
        path = real;
    port_.setPortName(path);
    return port_.open(QIODevice::ReadWrite);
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

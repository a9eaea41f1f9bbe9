#include "serialport.h"

#include "readrules.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSerialPortInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include "winports.h"
#else
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvex {

namespace {

#ifndef Q_OS_WIN
QString loginName()
{
    if (const passwd *user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return qEnvironmentVariable("USER", QStringLiteral("$USER"));
}

// Who owns a device node the user may not use, as far as the node tells.
std::optional<SerialError::DeniedDevice> deniedDevice(const QString &device)
{
    struct stat node {};
    if (::stat(QFile::encodeName(device).constData(), &node) != 0)
        return std::nullopt;
    SerialError::DeniedDevice denied;
    if (const group *owner = ::getgrgid(node.st_gid))
        denied.group = QString::fromLocal8Bit(owner->gr_name);
    else
        denied.group = QString::number(node.st_gid);
    // Joining root's group is no advice to give, and a group without both rights gains nothing.
    denied.groupMayReadWrite = node.st_gid != 0 && (node.st_mode & S_IRGRP) && (node.st_mode & S_IWGRP);
    denied.user = loginName();
    return denied;
}
#endif

} // namespace

SerialPort::SerialPort(QObject *parent)
    : PortInterface(parent)
{
    port_.setPortName(device_);
    connect(&port_, &decltype(port_)::readyRead, this, &SerialPort::handleReadyRead);
    connect(&port_, &decltype(port_)::errorOccurred, this, &SerialPort::handleError);
}

SerialPort::~SerialPort()
{
    close();
}

QStringList SerialPort::systemPorts()
{
    QStringList ports;
#ifdef Q_OS_WIN
    // Qt's own list names them "\\.\COM3" and has no others: the registry's names are the ones
    // the user knows from the device manager.
    for (const std::wstring &name : registrySerialPorts())
        ports.append(QString::fromStdWString(name));
#else
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        ports.append(info.systemLocation());
#endif
    sortPortNames(ports);
    return ports;
}

QList<SerialPort::PortDetails> SerialPort::describePorts(const QStringList &names)
{
    const QList<QSerialPortInfo> infos = names.isEmpty() ? QList<QSerialPortInfo>() : QSerialPortInfo::availablePorts();
    QList<PortDetails> details;
    details.reserve(names.size());
    for (const QString &name : names) {
        const auto info = std::find_if(infos.begin(), infos.end(), [&name](const QSerialPortInfo &candidate) {
#ifdef Q_OS_WIN
            return candidate.portName().compare(name, Qt::CaseInsensitive) == 0;
#else
            return candidate.systemLocation() == name;
#endif
        });
        PortDetails port;
        if (info != infos.end()) {
            port.description = info->description();
            port.manufacturer = info->manufacturer();
            port.serialNumber = info->serialNumber();
            if (info->hasVendorIdentifier())
                port.vendorId = info->vendorIdentifier();
            if (info->hasProductIdentifier())
                port.productId = info->productIdentifier();
        }
        details.append(port);
    }
    return details;
}

void SerialPort::setPortLister(PortLister lister)
{
    lister_ = lister ? std::move(lister) : PortLister(&SerialPort::systemPorts);
}

QString SerialPort::listPorts() const
{
    return lister_().join(u',');
}

bool SerialPort::userMayReadWrite(const QString &device)
{
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return true;
#else
    return ::faccessat(AT_FDCWD, QFile::encodeName(device).constData(), R_OK | W_OK, AT_EACCESS) == 0;
#endif
}

std::optional<SerialError::DeniedDevice> SerialPort::deniedAccess(const QString &device)
{
#ifdef Q_OS_WIN
    Q_UNUSED(device);
    return std::nullopt;
#else
    return deniedDevice(device);
#endif
}

void SerialPort::setAccessCheck(AccessCheck check)
{
    accessCheck_ = check ? std::move(check) : AccessCheck(&SerialPort::userMayReadWrite);
}

void SerialPort::setDevice(const QString &device)
{
    device_ = device;
}

QString SerialPort::device() const
{
    return device_;
}

void SerialPort::open()
{
    close();
    vanished_ = false;
    port_.setPortName(device_);
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QString reason = port_.errorString();
        const QSerialPort::SerialPortError code = port_.error();
        port_.clearError();
        std::optional<SerialError::DeniedDevice> denied;
        bool busy = false;
#ifndef Q_OS_WIN
        // A device that another program holds locked fails the same way, yet the user may use it.
        if (code == QSerialPort::PermissionError) {
            if (accessCheck_(device_))
                busy = true;
            else
                denied = deniedDevice(device_);
        }
#else
        // Windows opens a COM port for one program at a time and says "access denied" to the next.
        busy = code == QSerialPort::PermissionError;
#endif
        throw SerialError(reason.toStdString(), device_, std::move(denied), busy);
    }
    setDtr(true);
    setRts(true);
    // A board that talked while nobody listened must not leave that in front of its reply.
    port_.clear(QSerialPort::Input);
    clearHarmlessError();
}

void SerialPort::close()
{
    const bool vanished = vanished_;
    vanished_ = false;
    rxHeld_ = false;
    if (!port_.isOpen())
        return;
    // Queued bytes would be dropped by the close: they get the time they take at 9600 baud
    // (about 1 ms a byte), and no more; a device that is gone takes none.
    if (queuedWrites_ && !vanished && port_.bytesToWrite() > 0) {
        const QDeadlineTimer deadline(std::chrono::milliseconds(20 + port_.bytesToWrite()));
        while (port_.bytesToWrite() > 0 && port_.isOpen() && !deadline.hasExpired())
            if (!port_.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime()))))
                break;
    }
    closing_ = true;
    setRts(false);
    setDtr(false);
    port_.close();
    port_.clearError();
    closing_ = false;
}

bool SerialPort::isActive() const
{
    return port_.isOpen() && !vanished_;
}

void SerialPort::setDtr(bool on)
{
    // A pty has no modem lines and refuses the call; the port stays usable.
    if (!port_.setDataTerminalReady(on))
        clearHarmlessError();
}

void SerialPort::setRts(bool on)
{
    if (!port_.setRequestToSend(on))
        clearHarmlessError();
}

void SerialPort::pulse(std::chrono::milliseconds length)
{
    setRestartLines(true);
    QThread::msleep(static_cast<unsigned long>(length.count()));
    setRestartLines(false);
}

void SerialPort::setRestartLines(bool raised)
{
    setDtr(raised);
    setRts(raised);
}

bool SerialPort::write(QByteArrayView bytes)
{
    if (!isActive())
        return false;
    if (bytes.isEmpty())
        return true;
    if (port_.error() != QSerialPort::NoError)
        port_.clearError(); // an old error must not end this wait early
    if (queuedWrites_) {
        // The piece before has had a whole interval to go out: one still waiting is a stalled
        // line, and this one would never follow it whole.
        if (port_.bytesToWrite() > 0)
            return false;
        return port_.write(bytes.data(), bytes.size()) == bytes.size();
    }
    if (port_.write(bytes.data(), bytes.size()) != bytes.size())
        return false;

    // Reading during the wait is QSerialPort's business; our receive event waits until the
    // write has returned, so a caller never sees rxData from inside write().
    writing_ = true;
    const QDeadlineTimer deadline(kWriteLimit);
    while (port_.bytesToWrite() > 0 && !vanished_ && port_.isOpen() && !deadline.hasExpired()) {
        if (!port_.waitForBytesWritten(int(std::max<qint64>(1, deadline.remainingTime())))
            && port_.error() != QSerialPort::TimeoutError && port_.error() != QSerialPort::NoError)
            break;
    }
    writing_ = false;

    const bool allSent = port_.isOpen() && !vanished_ && port_.bytesToWrite() == 0;
    if (!allSent && port_.isOpen() && !vanished_) {
        // What is left would otherwise trickle out later, in the middle of whatever comes next.
        port_.clear(QSerialPort::Output);
    }
    if (port_.error() == QSerialPort::TimeoutError)
        port_.clearError();
    if (rxHeld_) {
        rxHeld_ = false;
        QMetaObject::invokeMethod(this, &SerialPort::handleReadyRead, Qt::QueuedConnection);
    }
    return allSent;
}

QByteArray SerialPort::readAll()
{
    if (!isActive())
        throw SerialError(std::strerror(EBADF)); // the system's reason for a device not open
    return port_.readAll();
}

void SerialPort::discardInput()
{
    if (isActive())
        port_.clear(QSerialPort::Input);
}

void SerialPort::handleReadyRead()
{
    if (writing_) {
        rxHeld_ = true;
        return;
    }
    if (isActive() && port_.bytesAvailable() > 0)
        emit rxData();
}

void SerialPort::handleError(QSerialPort::SerialPortError error)
{
    if (closing_ || vanished_ || !port_.isOpen())
        return;
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        // The read notifier keeps firing on a dead descriptor for as long as it stays open, so
        // no further notice is taken until the port is closed. Closing right here would pull the
        // buffers from under QSerialPort's own read routine, which is still on the stack.
        vanished_ = true;
        QMetaObject::invokeMethod(this, &SerialPort::dropVanishedDevice, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void SerialPort::dropVanishedDevice()
{
    if (!vanished_ || !port_.isOpen())
        return;
    closing_ = true;
    port_.close();
    port_.clearError();
    closing_ = false;
    vanished_ = false;
    emit lostConnection();
}

void SerialPort::clearHarmlessError()
{
    if (port_.error() == QSerialPort::UnsupportedOperationError
        || port_.error() == QSerialPort::NotOpenError)
        port_.clearError();
}

} // namespace quorvex

#pragma once

// The program's one serial connection: a thin layer over QSerialPort with exactly the operations
// a read and a write of the board need. Fixed line settings (9600 8N1, no flow control), a
// blocking write, and the receive event straight from QSerialPort::readyRead.

#include "portinterface.h"
#include "serialerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#ifdef Q_OS_WIN
#include "winserialport.h"
#endif

#include <chrono>
#include <functional>
#include <optional>

namespace quorvex {

class SerialPort : public PortInterface
{
    Q_OBJECT

public:
    using PortLister = std::function<QStringList()>;
    // True when the user may read and write the device node.
    using AccessCheck = std::function<bool(const QString &device)>;

    // The longest a write may block the caller.
    static constexpr std::chrono::milliseconds kWriteLimit{std::chrono::seconds(30)};

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    // What the system tells of a port besides its name; empty where it tells nothing.
    struct PortDetails {
        QString description, manufacturer, serialNumber;
        std::optional<quint16> vendorId, productId;
    };

    // The system's serial ports, as both front ends list them and as open() takes them: the
    // SERIALCOMM registry values on Windows ("COM3"), the device paths (/dev/ttyUSB0 ...)
    // elsewhere, in portNameLess order (COM3 before COM10), which does not change between calls.
    static QStringList systemPorts();
    // The details of each of `names` (as systemPorts gives them), in the same order.
    static QList<PortDetails> describePorts(const QStringList &names);
    // Pseudo-terminals are never listed by the system, so tests list their own.
    void setPortLister(PortLister lister);
    // The names joined by ",", no "," at the end, "" when there is none.
    QString listPorts() const override;

    // The system's own answer (the effective user's read and write access). Root passes every
    // check, so tests that run as root put their own in its place.
    static bool userMayReadWrite(const QString &device);
    // Who owns a device node, as the node tells (its group, whether that group may read and
    // write it, the user's login name); nothing on Windows or when there is no such node.
    static std::optional<SerialError::DeniedDevice> deniedAccess(const QString &device);
    void setAccessCheck(AccessCheck check);

    void setDevice(const QString &device) override;
    QString device() const override;

    // Throws SerialError when the device cannot be opened; the port then stays closed. A device
    // another program holds and one the user may not use both fail as PermissionError in
    // QSerialPort; the error tells them apart by the access check. On success
    // DTR and RTS are raised and whatever the device had queued before is discarded.
    void open() override;
    // Drops RTS and DTR, then closes. Nothing happens when already closed.
    void close() override;
    bool isActive() const override;

    void setDtr(bool on);
    void setRts(bool on);
    // Raises DTR, then RTS, holds them for `length` (blocking the caller), then drops DTR, then
    // RTS: the pulse that restarts the board, which then sends its configuration line.
    void pulse(std::chrono::milliseconds length) override;

    void setRestartLines(bool raised) override;

    // Sends every byte as it is, blocking at most kWriteLimit. False when the port is closed
    // (nothing is sent) or when not all bytes could be sent (time limit, device error). With
    // queued writes (setQueuedWrites) it returns at once: the bytes go out from the event loop,
    // and a write finds false when the bytes of the one before are still waiting.
    bool write(QByteArrayView bytes) override;
    // The command line's way: no write blocks its event loop, which serves several boards. A
    // close waits for the bytes still queued, at most the time they take at the line's speed.
    void setQueuedWrites(bool queued) { queuedWrites_ = queued; }
    // Every byte waiting at the port; throws SerialError when the port is closed.
    QByteArray readAll() override;
    void discardInput() override;

private:
    void handleError(QSerialPort::SerialPortError error);
    void handleReadyRead();
    void dropVanishedDevice();
    void clearHarmlessError();

#ifdef Q_OS_WIN
    // Reads without waiting for comm events, which some drivers never complete.
    WinSerialPort port_;
#else
    QSerialPort port_;
#endif
    QString device_ = QStringLiteral("/dev/ttyS0");
    PortLister lister_ = &SerialPort::systemPorts;
    AccessCheck accessCheck_ = &SerialPort::userMayReadWrite;
    bool vanished_ = false;   // the device is gone; the close is on its way
    bool closing_ = false;    // errors raised by our own close are not news
    bool writing_ = false;    // receive events wait until the write has returned
    bool rxHeld_ = false;
    bool queuedWrites_ = false;
};

} // namespace quorvex

#pragma once

// What a read and a write need of a serial port, and no more. SerialPort is the real one; tests
// of the sessions put an in-process port in its place, so that ticks and faults can be stepped
// without a device (the board simulator on a pseudo-terminal stays for the serial layer itself).

#include "serialerror.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <chrono>

namespace quorvex {

class PortInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The ports there are, joined by ",", no "," at the end, "" when there is none.
    virtual QString listPorts() const = 0;
    virtual void setDevice(const QString &device) = 0;
    virtual QString device() const = 0;
    // Throws SerialError when the device cannot be opened; the port then stays closed.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isActive() const = 0;
    // Raises DTR and RTS, holds them for `length`, drops them: the board restarts.
    virtual void pulse(std::chrono::milliseconds length) = 0;
    // The pulse's two halves, for a caller that holds the lines on a timer instead of blocking:
    // raised (DTR, then RTS), then dropped (DTR, then RTS).
    virtual void setRestartLines(bool raised) = 0;
    // Every byte as it is; false when the port is closed or not every byte went out.
    virtual bool write(QByteArrayView bytes) = 0;
    // Every byte waiting at the port.
    virtual QByteArray readAll() = 0;
    // Drops every byte received and not read yet, the system's buffer included.
    virtual void discardInput() = 0;

signals:
    // Bytes are waiting to be read.
    void rxData();
    // The device went away (adapter unplugged, the other end of a pty closed) and the port has
    // been closed because of it.
    void lostConnection();
};

} // namespace quorvex

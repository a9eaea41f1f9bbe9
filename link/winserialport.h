#pragma once

// The serial port on Windows: the part of QSerialPort's interface that SerialPort uses, over the
// Win32 communications calls, with the receiving done by a worker thread that polls ReadFile.
//
// QSerialPort learns of received bytes from an overlapped WaitCommEvent. Where a port's driver
// never completes that wait, as Wine's does not on a pseudo-terminal and as some redirected
// ports of remote desktops do not, no reply ever reaches the program though the bytes are
// there to be read. ReadFile with read timeouts that make it return at once, asked again every
// few milliseconds, needs no comm event at all and works on every driver.

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <chrono>
#include <thread>

namespace quorvex {

class WinSerialPort : public QObject
{
    Q_OBJECT

public:
    // How long the reader waits before asking the driver again when nothing had come.
    static constexpr std::chrono::milliseconds kPollInterval{5};

    explicit WinSerialPort(QObject *parent = nullptr);
    ~WinSerialPort() override;

    void setPortName(const QString &name);
    QString portName() const;

    // The line settings take effect at the next open; the program opens at 9600 8N1 only.
    bool setBaudRate(qint32 baudRate);
    bool setDataBits(QSerialPort::DataBits dataBits);
    bool setParity(QSerialPort::Parity parity);
    bool setStopBits(QSerialPort::StopBits stopBits);
    bool setFlowControl(QSerialPort::FlowControl flowControl);

    bool open(QIODevice::OpenMode mode);
    void close();
    bool isOpen() const;

    QSerialPort::SerialPortError error() const;
    QString errorString() const;
    void clearError();

    bool setDataTerminalReady(bool on);
    bool setRequestToSend(bool on);
    // Discards what the driver and this object hold in that direction.
    bool clear(QSerialPort::Directions directions = QSerialPort::AllDirections);

    // Blocks until the driver has taken every byte or kWriteLimit has passed; returns the bytes
    // taken, -1 on an error.
    qint64 write(const char *data, qint64 size);
    qint64 bytesToWrite() const { return 0; }
    bool waitForBytesWritten(int msecs);

    QByteArray readAll();
    qint64 bytesAvailable() const;

    // The longest a write may block.
    static constexpr std::chrono::milliseconds kWriteLimit{std::chrono::seconds(30)};

signals:
    void readyRead();
    void errorOccurred(QSerialPort::SerialPortError error);

private:
    void setSystemError(unsigned long code, QSerialPort::SerialPortError fallback);
    void readLoop();
    void takeReceived();
    void takeReadFailure();

    QString name_;
    qint32 baudRate_ = 9600;
    QSerialPort::DataBits dataBits_ = QSerialPort::Data8;
    QSerialPort::Parity parity_ = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits_ = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl_ = QSerialPort::NoFlowControl;

    void *handle_ = nullptr;   // HANDLE; null when closed
    void *stopEvent_ = nullptr; // set to end the reader
    std::thread reader_;
    QSerialPort::SerialPortError error_ = QSerialPort::NoError;
    QString errorString_;

    // Filled by the reader, emptied by readAll() on the owner's thread.
    mutable QMutex mutex_;
    QByteArray received_;
    unsigned long readFailure_ = 0; // the system's error code of a failed read, 0 for none
    bool notifyPending_ = false;     // a readyRead is queued and not yet delivered
};

} // namespace quorvex

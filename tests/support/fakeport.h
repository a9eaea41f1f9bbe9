#pragma once

// FakePort: a serial port in the test's own process, for the read and write sessions. It keeps
// what was written, hands over what the test puts in as if a board had sent it, and fails the
// way a device does, so that a session's ticks and faults can be stepped without waiting.
//
//   FakePort port;
//   port.ports = {"/dev/ttyUSB0"};
//   ReadSession read(&port);
//   read.start({});              // opens it and pulses
//   port.receive(line + "\r\n"); // the board answers
//   read.tick();                 // the reply tick, without its wait

#include "portinterface.h"
#include "serialport.h"

#include <QByteArrayList>
#include <QStringList>

#include <optional>

class FakePort : public quorvex::PortInterface
{
public:
    QStringList ports;                         // what the system lists
    std::optional<quorvex::SerialError> openError; // thrown by the next open
    bool vanishOnPulse = false;                // gone while being pulsed
    QByteArray arrivesDuringPulse;             // what the board says while it is pulsed
    int failWriteAt = -1;                      // the write of this index (0-based) fails
    QByteArrayList written;                    // every write, as it came
    int pulses = 0;
    bool linesRaised = false;
    int opens = 0;

    QString listPorts() const override { return ports.join(u','); }
    void setDevice(const QString &device) override { device_ = device; }
    QString device() const override { return device_; }
    void open() override
    {
        ++opens;
        if (openError) {
            const quorvex::SerialError error = *openError;
            openError.reset();
            throw error;
        }
        active_ = true;
        waiting_.clear();
    }
    void close() override { active_ = false; }
    bool isActive() const override { return active_; }
    void pulse(std::chrono::milliseconds) override
    {
        setRestartLines(true);
        setRestartLines(false);
    }
    // Raising the lines is what restarts the board; whatever it says meanwhile comes from the
    // event loop, as it does from a real port.
    void setRestartLines(bool raised) override
    {
        linesRaised = raised;
        if (!raised)
            return;
        ++pulses;
        if (vanishOnPulse)
            vanish();
        // The pulse blocks: the receive event comes once the caller is back in the event loop.
        if (!arrivesDuringPulse.isEmpty()) {
            waiting_ += arrivesDuringPulse;
            QMetaObject::invokeMethod(this, [this] { emit rxData(); }, Qt::QueuedConnection);
        }
    }
    bool write(QByteArrayView bytes) override
    {
        if (!active_)
            return false;
        if (failWriteAt == written.size()) {
            written.append(QByteArray());
            return false;
        }
        written.append(bytes.toByteArray());
        return true;
    }
    QByteArray readAll() override
    {
        QByteArray bytes;
        bytes.swap(waiting_);
        return bytes;
    }

    void discardInput() override { waiting_.clear(); }

    // Bytes from the board: they wait at the port and the receive event fires.
    void receive(const QByteArray &bytes)
    {
        waiting_ += bytes;
        emit rxData();
    }
    // The adapter is pulled out.
    void vanish()
    {
        active_ = false;
        emit lostConnection();
    }

private:
    QString device_;
    QByteArray waiting_;
    bool active_ = false;
};

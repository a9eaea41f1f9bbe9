#pragma once

// Collects what a serial port's rxData announces, as the main window's receive handler does.

#include "serialport.h"

#include <QByteArray>
#include <QTest>

class Receiver
{
public:
    explicit Receiver(quorvex::SerialPort &port)
    {
        QObject::connect(&port, &quorvex::SerialPort::rxData, &port, [this, &port] {
            ++events;
            bytes += port.readAll();
        });
    }
    bool waitFor(qsizetype count) { return QTest::qWaitFor([&] { return bytes.size() >= count; }, 10000); }
    bool waitForEnd(const QByteArray &end)
    {
        return QTest::qWaitFor([&] { return bytes.endsWith(end); }, 20000);
    }

    QByteArray bytes;
    int events = 0; // receive events so far
};

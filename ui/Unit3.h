#pragma once

// The port chooser: shown when a read finds more than one serial port. It only chooses: the
// window it belongs to starts the read of the chosen port, and closes it once the port is open.

#include "serialport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class TForm3 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);

    QLabel *Label1;
    QComboBox *portas;
    QPushButton *Button1;

    // The ports to choose from, none of them picked. Beside each name the list shows what the
    // system says of the port (its adapter's chip, description, maker and USB ids); the item's
    // text stays the name, which is what is opened and what the messages show.
    void offer(const QStringList &ports);
    // What the system says of the ports; tests put their own in its place.
    std::function<QList<quorvex::SerialPort::PortDetails>(const QStringList &)> describePorts;
    // The text shown beside each name, by item.
    static constexpr int kDetailsRole = Qt::UserRole + 1;

    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // "OK" with a port picked; the chooser stays open until the window closes it.
    void chosen(const QString &port);
};

extern TForm3 *Form3;

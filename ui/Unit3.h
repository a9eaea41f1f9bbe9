#pragma once

// The port chooser: shown when a read finds more than one serial port. It only chooses: the
// window it belongs to starts the read of the chosen port, and closes it once the port is open.

#include <QDialog>
#include <QStringList>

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

    // The ports to choose from, none of them picked.
    void offer(const QStringList &ports);

    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // "OK" with a port picked; the chooser stays open until the window closes it.
    void chosen(const QString &port);
};

extern TForm3 *Form3;

#pragma once

// The port chooser: shown when a read finds more than one serial port.

#include <QDialog>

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

    void Button1Click();
};

extern TForm3 *Form3;

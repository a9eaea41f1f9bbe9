#pragma once

// The symbol chart: a fixed picture of the APRS primary and alternate symbol tables.

#include <QWidget>

class QLabel;

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    QLabel *Image1;

    void FormCreate();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TForm2 *Form2;

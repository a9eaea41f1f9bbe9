#pragma once

// "Cópias anteriores": the copies kept before every write, newest first, each with its date and
// time, its callsign and the fields in which it differs from the form now; "Abrir" puts the one
// chosen in the form exactly as opening its file would.

#include "configline.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

class CopiesDialog : public QDialog
{
public:
    // The copies in `folder`, compared with `form`, the settings the window shows now.
    CopiesDialog(const QString &folder, const quorvex::Settings &form, QWidget *parent);

    // The path of the copy chosen with "Abrir" (or Enter, or a double click); empty when closed
    // without one.
    QString chosen() const { return chosen_; }

    // One row: what the list shows, in its columns' order.
    QStringList row(int index) const;
    int rows() const;
    // What stands above the list: how many copies, or why there is none.
    QString summary() const;
    // Chooses the row as "Abrir" does.
    void choose(int index);

private:
    QTreeWidget *list_;
    QLabel *summary_;
    QPushButton *open_;
    QStringList paths_;
    QString chosen_;
};

#pragma once

// What a write would change on the board, against what the board last told (a read, or the read
// back after a write): each settings control whose field's columns a write would change has its
// label in bold italics and says so to a screen reader, and one line near the write button names
// those fields, the hidden digipeater flag included ("Alterações: indicativo, comentário"), says
// when the form came from another board's file or copy and which of the board's fields could not
// be read. The line takes the keyboard focus; its hint, and a click or Enter on it, show the old
// and the new value of each field. Nothing is asked and nothing is refused here.

#include "configline.h"

#include <QByteArrayView>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class FormSettings;
class QLabel;
class QWidget;

class ChangeMarks : public QObject
{
public:
    // The marks of `form`'s controls in `window` (a control's label is the one whose buddy it is; a
    // check box is its own), and the line that names the changes.
    ChangeMarks(QWidget *window, FormSettings &form, QLabel *line);

    // The board holds what a write would send now: after a read, `afterWrite` false; after a
    // completed write, true. Every mark goes.
    void boardHolds(bool afterWrite);
    // Looks at the form again; called whenever a settings control changes.
    void update();

    // The fields a write would change, in the window's reading order (the digipeater flag last).
    const std::vector<quorvex::Field> &changed() const { return changed_; }
    // Each changed field's old and new value, a line each ("indicativo: “N0CALL” → “PY2ABC”").
    QStringList details() const;
    // The whole text of the line, before it is cut to its width.
    const QString &text() const { return text_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Mark {
        quorvex::Field field;
        QWidget *control;
        QWidget *caption;    // the label, or the check box itself
        QString description; // the control's own accessible description (its hint)
        int captionWidth;    // the caption's width as laid out
        QFont font = {};     // the caption's own font, while it is marked
        bool marked = false;
    };
    void setMarked(Mark &mark, bool marked);

    FormSettings &form_;
    QLabel *line_;
    std::vector<Mark> marks_;
    QString valueShown(QByteArrayView line, quorvex::Field field) const;
    void showDetails();

    bool watching_ = false;
    bool afterWrite_ = false;
    std::vector<quorvex::Field> changed_;
    QString text_;
};

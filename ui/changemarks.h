#pragma once

// What the user changed since the board last told its settings (a read, or a completed write):
// each settings control whose value differs from the board's has its label in bold italics and
// says so to a screen reader, and one line near the write button names the changed fields ("Alterações:
// indicativo, comentário"). Nothing is asked and nothing is refused here: it is only shown.

#include "configline.h"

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

    // The board's settings are what the form shows now: after a read, `afterWrite` false; after a
    // completed write, true. Every mark goes.
    void boardHolds(bool afterWrite);
    // Looks at the form again; called whenever a settings control changes.
    void update();

    // The fields whose controls are marked, in the window's reading order.
    const std::vector<quorvex::Field> &changed() const { return changed_; }

private:
    struct Mark {
        quorvex::Field field;
        QWidget *control;
        QWidget *caption;      // the label, or the check box itself
        QString description;   // the control's own accessible description (its hint)
        int captionWidth;      // the caption's width as laid out
        QFont font = {};       // the caption's own font, while it is marked
        bool marked = false;
    };
    void setMarked(Mark &mark, bool marked);

    FormSettings &form_;
    QLabel *line_;
    std::vector<Mark> marks_;
    std::optional<quorvex::Settings> board_;
    bool afterWrite_ = false;
    std::vector<quorvex::Field> changed_;
};

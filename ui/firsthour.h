#pragma once

// What the main window tells a newcomer beside the settings: a position pasted in any of the usual
// forms (a decimal comma, degrees-minutes-seconds, the APRS form, a pair) becomes the board's
// decimal text, with a line that says what was understood and a link that shows the place on a
// map; and advice the APRS network would give (N0CALL, a beacon too often, WIDE3-3...), as a small
// mark beside each field concerned and one line near the write button. Advice never asks and
// never stops a write.

#include "advice.h"
#include "fields.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;
class FormSettings;

namespace toolkit {
class LinkLabel;
}

class FirstHour : public QObject
{
public:
    // The coordinate boxes of `form` in `window`, and the advice on what a write would send.
    FirstHour(QWidget *window, FormSettings &form);

    // Looks at the form again; called whenever a settings control changes.
    void update();

    // The pieces of advice now, in the table's order.
    const std::vector<quorvex::AdviceRule> &advice() const { return advice_; }
    // Each piece of advice as a sentence, a line each.
    QStringList adviceSentences() const;
    // The address the map link opens; empty while the boxes hold no position.
    const QString &mapAddress() const { return mapAddress_; }

    QLabel *positionLine;
    toolkit::LinkLabel *mapLink;
    QLabel *adviceLine;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A box edited by the user: a pasted position that is not the board's decimal form is turned
    // into it (a pair fills both boxes).
    void coordinateEdited(QLineEdit *box, quorvex::Field field);
    void showPosition();
    void showAdvice();

    QWidget *window_;
    FormSettings &form_;
    QLineEdit *latitude_;
    QLineEdit *longitude_;
    QString understood_; // what the last pasted text was understood as
    QString mapAddress_;
    std::vector<quorvex::AdviceRule> advice_;
    quorvex::Settings settings_;
    // A small mark beside the caption of each field that advice can concern.
    std::map<quorvex::Field, QLabel *> marks_;
};

#include "changemarks.h"

#include "formsettings.h"
#include "words.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <algorithm>

using quorvex::Field;

ChangeMarks::ChangeMarks(QWidget *window, FormSettings &form, QLabel *line)
    : QObject(window)
    , form_(form)
    , line_(line)
{
    const QList<QLabel *> labels = window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        QWidget *control = form.control(info.field);
        // A setting the window does not show (the digipeater flag) has nothing to mark.
        if (control->isHidden())
            continue;
        QWidget *caption = nullptr;
        if (qobject_cast<QAbstractButton *>(control)) {
            caption = control;
        } else {
            const auto it = std::find_if(labels.begin(), labels.end(),
                                         [control](const QLabel *label) { return label->buddy() == control; });
            caption = it != labels.end() ? *it : nullptr;
        }
        if (!caption)
            continue;
        marks_.push_back({info.field, control, caption, control->accessibleDescription(), caption->width()});
    }
    // The window's reading order: by rows, top to bottom, each row left to right.
    std::stable_sort(marks_.begin(), marks_.end(), [](const Mark &a, const Mark &b) {
        return a.control->y() != b.control->y() ? a.control->y() < b.control->y() : a.control->x() < b.control->x();
    });
    line_->clear();
    line_->setAccessibleName(QStringLiteral("Alterações"));
}

void ChangeMarks::boardHolds(bool afterWrite)
{
    board_ = form_.current();
    afterWrite_ = afterWrite;
    update();
}

void ChangeMarks::update()
{
    changed_.clear();
    if (!board_) {
        line_->clear();
        return;
    }
    const quorvex::Settings now = form_.current();
    QStringList names;
    for (Mark &mark : marks_) {
        // By the bytes the write would send: a text typed back as it was is no change, a text the
        // board sent in Latin-1 and typed again in UTF-8 is one.
        const bool differs = quorvex::fieldText(now, mark.field) != quorvex::fieldText(*board_, mark.field);
        setMarked(mark, differs);
        if (differs) {
            changed_.push_back(mark.field);
            names << words::fieldName(mark.field);
        }
    }
    QString text;
    if (!names.isEmpty())
        text = QStringLiteral("Alterações: ") + names.join(QStringLiteral(", "));
    else if (afterWrite_)
        text = QStringLiteral("Nenhuma alteração desde a gravação");
    else
        text = QStringLiteral("Nenhuma alteração desde a leitura");
    // A line too long for its place ends in "…"; the whole of it is the hint.
    const QString shown = line_->fontMetrics().elidedText(text, Qt::ElideRight, line_->width());
    line_->setText(shown);
    line_->setToolTip(shown == text ? QString() : text);
    line_->setAccessibleDescription(text);
}

void ChangeMarks::setMarked(Mark &mark, bool marked)
{
    if (mark.marked == marked)
        return;
    mark.marked = marked;
    // Bold and italic: weight and slant read in light and dark themes alike, where a colour may
    // not, and a caption that is bold already (Potência) still shows its mark by its slant.
    QFont font = mark.caption->font();
    if (marked)
        mark.font = font;
    if (marked) {
        font.setBold(true);
        font.setItalic(true);
    } else {
        font = mark.font;
    }
    mark.caption->setFont(font);
    // A bold caption may need more room; it grows to the right and never moves.
    const int width = marked ? std::max(mark.captionWidth, mark.caption->sizeHint().width()) : mark.captionWidth;
    mark.caption->resize(width, mark.caption->height());
    const QString said = QStringLiteral("Alterado desde a leitura.");
    mark.control->setAccessibleDescription(
        marked ? (mark.description.isEmpty() ? said : mark.description + u' ' + said) : mark.description);
}

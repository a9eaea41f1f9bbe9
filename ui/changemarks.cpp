#include "changemarks.h"

#include "formsettings.h"
#include "messagebox.h"
#include "words.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

// The window's sentences of this file, in the context "changemarks" of its catalogue.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(changemarks)
};

} // namespace

using quorvex::Field;

ChangeMarks::ChangeMarks(QWidget *window, FormSettings &form, QLabel *line) : QObject(window), form_(form), line_(line)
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
    line_->setAccessibleName(Tr::tr("Alterações"));
    // Reached with Tab like any control while it says something; Enter, Space or a click shows
    // each change's old and new value.
    line_->installEventFilter(this);
}

void ChangeMarks::boardHolds(bool afterWrite)
{
    // What a write would send now is what the board holds.
    // (A board's own line after a read stays whole, the bytes after its 146 columns included.)
    if (const auto outgoing = form_.outgoingLine();
        outgoing && !form_.baseLine().isEmpty() && *outgoing != form_.boardLine().left(quorvex::kConfigLineLength))
        form_.boardNowHolds(*outgoing);
    watching_ = true;
    afterWrite_ = afterWrite;
    update();
}

void ChangeMarks::update()
{
    changed_.clear();
    const QByteArray &board = form_.boardLine();
    if (!watching_ || board.size() < quorvex::kConfigLineLength) {
        text_.clear();
        line_->clear();
        line_->setFocusPolicy(Qt::NoFocus);
        line_->setToolTip(QString());
        line_->setAccessibleDescription(QString());
        return;
    }
    // By the bytes a write would send against the board's: a callsign typed again in small
    // letters is no change, a file's other digipeater flag is one.
    const std::optional<QByteArray> outgoing = form_.outgoingLine();
    const std::vector<quorvex::Field> edited = form_.editedFields();
    auto differs = [&](quorvex::Field field) {
        if (!outgoing) // an edited text too long for its columns: a write is refused, but it is a change
            return std::find(edited.begin(), edited.end(), field) != edited.end();
        const quorvex::ColumnRange place = quorvex::receivedColumns(field);
        return quorvex::columns(board, place.first, place.width)
               != quorvex::columns(*outgoing, place.first, place.width);
    };
    QStringList names;
    for (Mark &mark : marks_) {
        const bool changed = differs(mark.field);
        setMarked(mark, changed);
        if (changed) {
            changed_.push_back(mark.field);
            names << words::fieldName(mark.field);
        }
    }
    // The settings the window does not show are named all the same.
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        const bool shown =
            std::any_of(marks_.begin(), marks_.end(), [&](const Mark &m) { return m.field == info.field; });
        if (!shown && differs(info.field)) {
            changed_.push_back(info.field);
            names << words::fieldName(info.field);
        }
    }

    QStringList parts;
    if (!names.isEmpty())
        parts << Tr::tr("Alterações: ") + names.join(QStringLiteral(", "));
    else if (afterWrite_)
        parts << Tr::tr("Nenhuma alteração desde a gravação");
    else
        parts << Tr::tr("Nenhuma alteração desde a leitura");
    if (form_.fromAnotherBoard())
        parts << Tr::tr("%1 de %2, outra placa")
                     .arg(form_.fileIsCopy ? Tr::tr("cópia") : Tr::tr("arquivo"),
                          FormSettings::stationOf(form_.baseLine()));
    if (form_.source() == FormSettings::Source::File && form_.lineAlone())
        parts << Tr::tr("a linha guardada vai inteira para a placa");
    if (!form_.unreadableFields().empty()) {
        QStringList unread;
        for (const quorvex::Field field : form_.unreadableFields())
            unread << words::fieldName(field);
        parts << Tr::tr("não lidos, voltam como vieram: ") + unread.join(QStringLiteral(", "));
    }
    text_ = parts.join(QStringLiteral(" · "));
    line_->setFocusPolicy(Qt::StrongFocus);
    // A line too long for its place ends in "…"; the whole of it, and each change's old and new
    // value, are its hint and what a screen reader hears.
    const QString shown = line_->fontMetrics().elidedText(text_, Qt::ElideRight, line_->width());
    line_->setText(shown);
    const QStringList more = details();
    const QString whole = more.isEmpty() ? text_ : text_ + u'\n' + more.join(u'\n');
    line_->setToolTip(whole == shown ? QString() : whole);
    line_->setAccessibleDescription(whole);
}

QString ChangeMarks::valueShown(QByteArrayView line, quorvex::Field field) const
{
    const quorvex::ColumnRange place = quorvex::receivedColumns(field);
    const QByteArrayView raw = quorvex::columns(line, place.first, place.width);
    const quorvex::FieldInfo &info = quorvex::fieldInfo(field);
    const auto quoted = [](const QString &text) { return QStringLiteral("“%1”").arg(text); };
    std::optional<quorvex::DecodeStep> step;
    if (field == quorvex::Field::Digipeater)
        step = quorvex::DecodeStep{field, raw.toByteArray(), raw == "1" ? 1 : 0};
    else
        step = quorvex::decodeField(line, field);
    if (!step)
        return quoted(QString::fromUtf8(raw)) + Tr::tr(" (não lido)");
    switch (info.kind) {
    case quorvex::ValueKind::Text:
        return quoted(QString::fromUtf8(step->text));
    case quorvex::ValueKind::OnOff:
        return step->number == 1 ? Tr::tr("ligado") : Tr::tr("desligado");
    case quorvex::ValueKind::Number:
        return QString::number(step->number);
    case quorvex::ValueKind::List:
        if (const auto *list = qobject_cast<const QComboBox *>(form_.control(field));
            list && step->number >= info.range.low && step->number <= info.range.high)
            return list->itemText(step->number);
        return Tr::tr("código %1").arg(step->number);
    }
    return {};
}

QStringList ChangeMarks::details() const
{
    QStringList lines;
    const std::optional<QByteArray> outgoing = form_.outgoingLine();
    if (!outgoing)
        return lines;
    for (const quorvex::Field field : changed_)
        lines << Tr::tr("%1: %2 → %3")
                     .arg(words::fieldName(field), valueShown(form_.boardLine(), field), valueShown(*outgoing, field));
    return lines;
}

void ChangeMarks::showDetails()
{
    if (text_.isEmpty())
        return;
    const QStringList more = details();
    toolkit::showMessage(more.isEmpty() ? text_ : text_ + QStringLiteral("\n\n") + more.join(u'\n'));
}

bool ChangeMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == line_) {
        if (event->type() == QEvent::MouseButtonRelease) {
            showDetails();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                showDetails();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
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
    const QString said = Tr::tr("Alterado desde a leitura.");
    mark.control->setAccessibleDescription(marked ? (mark.description.isEmpty() ? said : mark.description + u' ' + said)
                                                  : mark.description);
}

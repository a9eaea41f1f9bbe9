/*
 * Adds help to a settings window that is already laid out: a line and a map link under the
 * coordinate boxes, an advice line, and warning marks beside the captions advice can concern. The
 * constructor places these widgets once, from the geometry of the form's controls. update() works
 * out the settings a write would send, keeps them with their advice, and refreshes the advice and
 * the position. An edit in a coordinate box goes through coordinateEdited() instead, which turns a
 * pasted position into decimals and refreshes only the position line and the link.
 */
#include "firsthour.h"

#include "controls.h"
#include "formsettings.h"
#include "linklabel.h"
#include "messagebox.h"
#include "position.h"
#include "settingscheck.h"
#include "words.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

namespace {

// The window's sentences of this file, in the context "firsthour" of its catalogue.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(firsthour)
};

} // namespace

using quorvex::Field;

namespace {

QFont smallFont(const QWidget *like)
{
    QFont font = like->font();
    font.setPixelSize(11);
    return font;
}

// Text a key can give the coordinate boxes (their key filter lets only these through).
bool typedCoordinate(const QString &text)
{
    // Only the characters are checked, not their order: "-23.55" and an empty text match,
    // "23°33'S" does not.
    static const QRegularExpression typed(QStringLiteral("^[-0-9.]*$"));
    return typed.match(text).hasMatch();
}

} // namespace

// The coordinate and telemetry controls must have their final geometry before this runs, as a
// later move is not followed. `form` is kept by reference and has to live as long as this object
// is used.
FirstHour::FirstHour(QWidget *window, FormSettings &form)
    : QObject(window)
    , window_(window)
    , form_(form)
    , latitude_(qobject_cast<QLineEdit *>(form.control(Field::Latitude)))
    , longitude_(qobject_cast<QLineEdit *>(form.control(Field::Longitude)))
{
    // Under the coordinate boxes: what a pasted position was understood as, and the map link.
    const int below = latitude_->y() + latitude_->height() + 1;
    const int right = longitude_->x() + longitude_->width();
    mapLink = new toolkit::LinkLabel(Tr::tr("Ver no mapa"), window);
    mapLink->setObjectName(QStringLiteral("mapLink"));
    mapLink->setFont(smallFont(window));
    mapLink->adjustSize();
    // The link ends at the longitude box's right edge and the position line fills the space before
    // it. With the latitude box at 100, a right edge of 400 and a link 70 wide, the link starts at
    // 330 and the line is 330 - 100 - 6 = 224 wide. The font and adjustSize() come first because
    // the width depends on them.
    mapLink->setGeometry(right - mapLink->width(), below, mapLink->width(), 14);
    mapLink->setCursor(Qt::PointingHandCursor);
    QPalette blue = mapLink->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 61, 255));
    mapLink->setPalette(blue);
    mapLink->setAccessibleDescription(Tr::tr("Abre a posição fixa no OpenStreetMap, no navegador."));
    mapLink->hide();
    connect(mapLink, &toolkit::LinkLabel::clicked, this, [this] {
        if (!mapAddress_.isEmpty())
            toolkit::openUrl(mapAddress_);
    });

    positionLine = new QLabel(window);
    positionLine->setObjectName(QStringLiteral("positionLine"));
    positionLine->setFont(smallFont(window));
    positionLine->setGeometry(latitude_->x(), below, mapLink->x() - latitude_->x() - 6, 14);
    positionLine->setAccessibleName(Tr::tr("Posição"));

    // Right of the telemetry box, just above the write button: the advice, one line.
    const QWidget *telemetry = form.control(Field::Telemetry);
    const int left = telemetry->x() + telemetry->width() + 7;
    adviceLine = new QLabel(window);
    adviceLine->setObjectName(QStringLiteral("adviceLine"));
    adviceLine->setGeometry(left, telemetry->y(), right - left, telemetry->height());
    adviceLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    adviceLine->setAccessibleName(Tr::tr("Conselhos"));
    // A QLabel has no signal for a plain click or a key press, so eventFilter() watches for them.
    adviceLine->installEventFilter(this);

    // A small mark beside the caption of each field advice can concern.
    const QList<QLabel *> labels = window->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const quorvex::AdviceRuleInfo &info : quorvex::kAdviceRules) {
        // Several rules can name the same field; they share one mark, which showAdvice() fills
        // with all their sentences.
        if (marks_.count(info.field))
            continue;
        QWidget *control = form.control(info.field);
        QWidget *caption = qobject_cast<QAbstractButton *>(control) ? control : nullptr;
        if (!caption) {
            const auto it = std::find_if(labels.begin(), labels.end(),
                                         [control](const QLabel *label) { return label->buddy() == control; });
            caption = it != labels.end() ? *it : nullptr;
        }
        if (!caption)
            continue;
        QString captionText;
        if (const auto *label = qobject_cast<QLabel *>(caption))
            captionText = label->text();
        else
            captionText = static_cast<QAbstractButton *>(caption)->text();
        // The mark follows the text and not the widget, which may be wider. For a caption at 10
        // with 60 pixels of text, the mark goes to 73 beside a label and to 97 beside a check box.
        const int textEnd = caption->x() + caption->fontMetrics().horizontalAdvance(captionText)
                            + (qobject_cast<QCheckBox *>(caption) ? 24 : 0);
        auto *mark = new QLabel(QStringLiteral("⚠"), window);
        mark->setObjectName(QLatin1String("adviceMark-") + QLatin1String(quorvex::fieldInfo(info.field).key));
        QPalette orange = mark->palette();
        orange.setColor(QPalette::WindowText, QColor(200, 100, 0));
        mark->setPalette(orange);
        mark->setGeometry(textEnd + 3, caption->y(), 16, caption->height());
        mark->setAccessibleName(Tr::tr("Conselho"));
        mark->hide();
        marks_[info.field] = mark;
    }

    // A position pasted in another form goes in whole, past the boxes' typing limit, and becomes
    // the board's decimal text at once.
    for (const auto &[box, field] : {std::pair{latitude_, Field::Latitude}, std::pair{longitude_, Field::Longitude}}) {
        // Before C++20 a lambda cannot capture a structured binding, hence the copy.
        const Field f = field;
        // This reaches only a typing limit already installed on the box, so setTypingLimit() has
        // to come first. Plain decimal text is turned down here and is pasted under the limit.
        toolkit::setWholePaste(box, [f](const QString &text) {
            return !typedCoordinate(text) && !quorvex::readPosition(text, f).problem;
        });
    }
    // textEdited comes from the user's edits and not from setText(), so the decimals
    // coordinateEdited() writes do not call it again.
    connect(latitude_, &QLineEdit::textEdited, this, [this] { coordinateEdited(latitude_, Field::Latitude); });
    connect(longitude_, &QLineEdit::textEdited, this, [this] { coordinateEdited(longitude_, Field::Longitude); });
}

void FirstHour::update()
{
    // What a write would send now: the form's line with the edits.
    const std::optional<QByteArray> outgoing = form_.outgoingLine();
    // When there is no line to send, or it does not decode, the advice is drawn from the form's
    // own values.
    const std::optional<quorvex::Settings> sending = outgoing ? quorvex::settingsOfKeptLine(*outgoing) : std::nullopt;
    settings_ = sending ? *sending : form_.current();
    advice_ = quorvex::adviceFor(settings_);
    showAdvice();
    showPosition();
}

QStringList FirstHour::adviceSentences() const
{
    QStringList sentences;
    for (const quorvex::AdviceRule rule : advice_)
        sentences << words::adviceText(rule, settings_);
    return sentences;
}

void FirstHour::showAdvice()
{
    // Every mark is visited, so one whose advice is gone is hidden and loses its old text.
    for (const auto &[field, mark] : marks_) {
        QStringList said;
        for (const quorvex::AdviceRule rule : advice_)
            if (quorvex::adviceRuleInfo(rule).field == field)
                said << words::adviceText(rule, settings_);
        mark->setVisible(!said.isEmpty());
        mark->setToolTip(said.join(u'\n'));
        mark->setAccessibleDescription(said.join(u' '));
    }
    QStringList fields;
    // A field is named once however many rules concern it: two rules on one field and one on
    // another give two names.
    for (const quorvex::AdviceRule rule : advice_)
        if (const QString name = words::fieldName(quorvex::adviceRuleInfo(rule).field); !fields.contains(name))
            fields << name;
    const QString text = fields.isEmpty() ? QString() : Tr::tr("Conselhos: ") + fields.join(QStringLiteral(", "));
    adviceLine->setText(adviceLine->fontMetrics().elidedText(text, Qt::ElideRight, adviceLine->width()));
    const QString sentences = adviceSentences().join(u'\n');
    adviceLine->setToolTip(sentences);
    adviceLine->setAccessibleDescription(sentences);
    // Only a line with text takes the focus, so Tab passes over an empty one.
    adviceLine->setFocusPolicy(text.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void FirstHour::coordinateEdited(QLineEdit *box, Field field)
{
    // The note on how the last paste was understood no longer holds once either box is edited.
    understood_.clear();
    const QString text = box->text();
    // Typed keys give the decimal form already, as the user types it.
    if (typedCoordinate(text)) {
        showPosition();
        return;
    }
    const quorvex::PositionReading reading = quorvex::readPosition(text, field);
    // Text that gives no position stays in the box as it is. The test for an empty result also
    // guards front() below.
    if (reading.problem || reading.coordinates.empty()) {
        showPosition();
        return;
    }
    QStringList decimals;
    for (const quorvex::Coordinate &coordinate : reading.coordinates) {
        // One paste can carry both coordinates, so the reading, not the edited box, decides where
        // each goes; a box the reading has nothing for keeps its text.
        QLineEdit *target = coordinate.field == Field::Latitude ? latitude_ : longitude_;
        target->setText(QString::fromUtf8(coordinate.text));
        decimals << QString::fromUtf8(coordinate.text);
    }
    understood_ = Tr::tr("Entendido (%1): %2")
                      .arg(words::coordinateFormName(reading.coordinates.front().form), decimals.join(QStringLiteral(", ")));
    showPosition();
}

void FirstHour::showPosition()
{
    // A problem found below replaces the note on the last paste. Longitude is checked last, so its
    // problem is the one shown when both boxes have one.
    QString said = understood_;
    bool valid = true;
    for (const auto &[box, field] : {std::pair{latitude_, Field::Latitude}, std::pair{longitude_, Field::Longitude}}) {
        const QByteArray text = box->text().toUtf8();
        if (text.isEmpty() || !quorvex::isCoordinateText(text)) {
            // An empty box, or typed text that is not a coordinate yet, hides the link without a
            // message.
            valid = false;
            // Pasted text that is no position: what is wrong with it.
            if (!text.isEmpty() && !typedCoordinate(box->text()))
                if (const auto problem = quorvex::readPosition(box->text(), field).problem)
                    said = words::positionProblemText(*problem);
        } else if (quorvex::isCoordinateOutOfRange(field, text)) {
            valid = false;
            said = words::positionProblemText(
                quorvex::PositionProblem{quorvex::PositionProblem::OutOfRange, field, text, quorvex::coordinateLimit(field)});
        }
    }
    positionLine->setText(positionLine->fontMetrics().elidedText(said, Qt::ElideRight, positionLine->width()));
    positionLine->setToolTip(said);
    positionLine->setAccessibleDescription(said);
    const bool fixed = form_.current().fixedPosition;
    // Each text goes in at every place of its number: -23.5 and -46.6 give
    // mlat=-23.5&mlon=-46.6#map=15/-23.5/-46.6.
    mapAddress_ = valid ? QStringLiteral("https://www.openstreetmap.org/?mlat=%1&mlon=%2#map=15/%1/%2")
                              .arg(latitude_->text(), longitude_->text())
                        : QString();
    // A valid position is not enough: the form's fixed position must be on as well.
    mapLink->setVisible(valid && fixed);
}

bool FirstHour::eventFilter(QObject *watched, QEvent *event)
{
    // Without advice the events pass on untouched, so a click on the empty line opens no message.
    if (watched == adviceLine && !advice_.empty()) {
        const bool activated =
            event->type() == QEvent::MouseButtonRelease
            || (event->type() == QEvent::KeyPress
                && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                    || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter
                    || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space));
        if (activated) {
            toolkit::showMessage(Tr::tr("Conselhos da rede APRS (nenhum deles impede a gravação):\n")
                                 + adviceSentences().join(u'\n'));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

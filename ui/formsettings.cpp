#include "formsettings.h"

#include "controls.h"
#include "settingscheck.h"
#include "writesession.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

// The window's sentences of this file, in the context "formsettings" of its catalogue.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(formsettings)
};

} // namespace

using quorvex::Field;
using quorvex::Settings;

FormSettings::FormSettings(const SettingsControls &controls, std::function<void()> beaconRule, QObject *parent)
    : QObject(parent)
    , c_(controls)
    , beaconRule_(std::move(beaconRule))
{
    watchForEdits();
}

QWidget *SettingsControls::of(Field field) const
{
    switch (field) {
    case Field::Callsign: return callsign;
    case Field::Ssid: return ssid;
    case Field::Comment: return comment;
    case Field::Power: return power;
    case Field::Direction: return direction;
    case Field::Gain: return gain;
    case Field::Height: return height;
    case Field::Table: return table;
    case Field::Symbol: return symbol;
    case Field::Path: return path;
    case Field::SmartBeacon: return smartBeacon;
    case Field::Interval: return interval;
    case Field::FixedPosition: return fixedPosition;
    case Field::Latitude: return latitude;
    case Field::Longitude: return longitude;
    case Field::Preamble: return preamble;
    case Field::Telemetry: return telemetry;
    case Field::Digipeater: return digipeater;
    }
    Q_UNREACHABLE();
    return nullptr;
}

// ---- the controls and the record ---------------------------------------------------------------

Settings FormSettings::current() const
{
    Settings s;
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        QWidget *shownIn = control(info.field);
        if (const auto *box = qobject_cast<const QLineEdit *>(shownIn))
            s.*info.text = fieldBytes(box);
        else if (const auto *spin = qobject_cast<const QSpinBox *>(shownIn))
            s.*info.number = spin->value();
        else if (const auto *check = qobject_cast<const QCheckBox *>(shownIn))
            s.*info.flag = check->isChecked();
        else if (const auto *list = qobject_cast<const QComboBox *>(shownIn); list && info.text)
            s.*info.text = list->currentText().toUtf8(); // the table: its entry is the text
        else if (list)
            s.*info.number =
                list->currentIndex() > info.range.high ? list->currentData().toInt() : list->currentIndex();
    }
    return s;
}

Settings FormSettings::shown() const
{
    Settings s = current();
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        if (const auto *box = qobject_cast<const QLineEdit *>(control(info.field)))
            s.*info.text = box->text().toUtf8();
    return s;
}

QByteArray FormSettings::fieldBytes(const QLineEdit *box) const
{
    const auto found = received_.find(box);
    if (found != received_.end() && found->second.shown == box->text())
        return found->second.bytes;
    return box->text().toUtf8();
}

void FormSettings::setDecodedText(QLineEdit *box, const QByteArray &bytes)
{
    // The box shows the bytes read as UTF-8; what it cannot show that way (Latin-1 from another
    // tool, a byte-order mark, a cut character) is kept here and goes back unchanged.
    box->setText(QString::fromUtf8(bytes));
    received_[box] = ReceivedText{box->text(), bytes};
}

void FormSettings::applyStep(const quorvex::DecodeStep &step, bool keepBytes, bool asItIs)
{
    if (step.field == Field::Digipeater)
        return; // never read from the board
    QWidget *shownIn = control(step.field);
    if (auto *box = qobject_cast<QLineEdit *>(shownIn)) {
        if (keepBytes) {
            setDecodedText(box, step.text);
        } else {
            received_.erase(box);
            box->setText(QString::fromUtf8(step.text));
        }
    } else if (auto *spin = qobject_cast<QSpinBox *>(shownIn)) {
        if (asItIs)
            spin->setRange(std::min(spin->minimum(), int(step.number)), std::max(spin->maximum(), int(step.number)));
        spin->setValue(step.number);
    } else if (auto *check = qobject_cast<QCheckBox *>(shownIn)) {
        check->setChecked(step.number == 1);
    } else if (auto *list = qobject_cast<QComboBox *>(shownIn); list && quorvex::fieldInfo(step.field).text) {
        toolkit::setListText(list, QString::fromUtf8(step.text));
    } else if (list) {
        const quorvex::IntRange codes = quorvex::fieldInfo(step.field).range;
        if (asItIs && (step.number < codes.low || step.number > codes.high)) {
            // A code the board holds that none of the list's entries stands for: an entry of its
            // own, after the list's, that goes back as the same code.
            int entry = list->findData(int(step.number));
            if (entry <= codes.high) {
                list->addItem(Tr::tr("código %1").arg(step.number), int(step.number));
                entry = list->count() - 1;
            }
            list->setCurrentIndex(entry);
        } else {
            toolkit::setListIndex(list, step.number);
        }
    }
}

void FormSettings::decodeLine(QByteArrayView line)
{
    const quorvex::Decoded decoded = quorvex::decodeConfigLine(line);
    {
        const Applying applying(*this);
        for (const quorvex::DecodeStep &step : decoded.steps)
            applyStep(step);
    }
    if (decoded.error)
        throw *decoded.error;
}

void FormSettings::applySettings(const Settings &settings, bool keepBytes)
{
    const Applying applying(*this);
    // Field by field in the order of the board's line, through the steps a read takes, so that
    // the controls and the beacon rule react as they do to a read.
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        const QByteArray value = quorvex::fieldText(settings, info.field);
        if (info.field == Field::Digipeater) {
            c_.digipeater->setChecked(settings.digipeater);
            continue;
        }
        quorvex::DecodeStep step{info.field, {}, 0};
        if (info.kind == quorvex::ValueKind::Text)
            step.text = value;
        else
            step.number = value.toInt();
        applyStep(step, keepBytes);
    }
    beaconRule_();
}

void FormSettings::forgetKeptTexts()
{
    received_.clear();
}

// ---- where the values came from ----------------------------------------------------------------

void FormSettings::startRead()
{
    // The form now belongs to this board's line alone: the bytes kept for the text boxes came
    // from an earlier board or file and go, before anything is decoded, and so does a digipeater
    // flag that a file set (a read never sets it). A box the decoding does not reach keeps its
    // text as text the user gave.
    const Applying applying(*this);
    forgetKeptTexts();
    c_.digipeater->setChecked(true);
}

void FormSettings::readTaken(const QByteArray &boardLine)
{
    boardLine_ = boardLine;
    keptLine_ = boardLine_;
    sourceSettings_ = quorvex::settingsOfKeptLine(boardLine_);
    takeLine(boardLine_);
    source_ = Source::Read;
    edited_ = false;
    if (changed)
        changed();
}

void FormSettings::takeFile(const std::optional<Settings> &settings, const QByteArray &line, bool givesLine)
{
    // The file's texts are the ones kept now, not those of a board read before it.
    forgetKeptTexts();
    {
        const Applying applying(*this);
        // The digipeater flag is the file's: what its line holds.
        c_.digipeater->setChecked(settings ? settings->digipeater : quorvex::digipeaterFlag(line));
    }
    // An unedited backup, or the line alone, goes back as the board sent it; any other file as
    // its settings encode.
    if (givesLine || !settings) {
        takeLine(line.left(quorvex::kConfigLineLength));
    } else {
        // Shown as the file holds them (a callsign in small letters, a coordinate as written); the
        // write sends them as they encode.
        applySettings(*settings);
        takeLine(quorvex::expectedReceivedLine(*settings), false);
    }
    source_ = Source::File;
    sourceSettings_ = settings;
    keptLine_ = line;
    edited_ = false;
    if (changed)
        changed();
}

void FormSettings::keepBoardsSettings(const std::optional<Settings> &beforeFile)
{
    // The form as it was before the declined file, as text the user gave, then the board's line
    // over it as the read put it there: nothing of the file stays, the hidden digipeater flag
    // included.
    {
        const Applying applying(*this);
        if (beforeFile)
            applySettings(*beforeFile, false);
        forgetKeptTexts();
        c_.digipeater->setChecked(true);
    }
    takeLine(boardLine_);
    source_ = Source::Read;
    sourceSettings_ = quorvex::settingsOfKeptLine(boardLine_);
    keptLine_ = boardLine_;
    edited_ = false;
    if (changed)
        changed();
}

QString FormSettings::stationOf(QByteArrayView line)
{
    const quorvex::ColumnRange callsignColumns = quorvex::receivedColumns(Field::Callsign);
    const quorvex::ColumnRange ssidColumns = quorvex::receivedColumns(Field::Ssid);
    const QByteArray callsign =
        quorvex::trimmed(quorvex::columns(line, callsignColumns.first, callsignColumns.width)).toByteArray().toUpper();
    const auto ssid = quorvex::decodeField(line, Field::Ssid);
    const QByteArray ssidText = ssid ? QByteArray::number(ssid->number)
                                     : quorvex::columns(line, ssidColumns.first, ssidColumns.width).toByteArray();
    return QString::fromUtf8(callsign + '-' + ssidText);
}

bool FormSettings::fromAnotherBoard() const
{
    return source_ == Source::File && boardLine_.size() >= quorvex::kConfigLineLength && !baseLine_.isEmpty()
           && stationOf(baseLine_) != stationOf(boardLine_);
}

// ---- the line behind the form ------------------------------------------------------------------

void FormSettings::resetRanges()
{
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        QWidget *shownIn = control(info.field);
        if (auto *spin = qobject_cast<QSpinBox *>(shownIn)) {
            spin->setRange(info.range.low, info.range.high);
        } else if (auto *list = qobject_cast<QComboBox *>(shownIn); list && !info.text) {
            while (list->count() > info.range.high + 1)
                list->removeItem(list->count() - 1);
        }
    }
}

void FormSettings::takeLine(const QByteArray &line, bool show)
{
    unreadable_.clear();
    if (line.size() < quorvex::kConfigLineLength) {
        baseLine_.clear();
        for (QVariant &value : taken_)
            value = QVariant();
        return;
    }
    baseLine_ = line.left(quorvex::kConfigLineLength);
    if (show) {
        const Applying applying(*this);
        // Each field from its own columns: a field that does not convert keeps what its control
        // held, and the fields after it still show the line's.
        resetRanges();
        for (const quorvex::FieldInfo &info : quorvex::kFields) {
            if (info.field == Field::Digipeater)
                continue;
            if (const auto step = quorvex::decodeField(baseLine_, info.field))
                applyStep(*step, true, true);
            else
                unreadable_.push_back(info.field);
        }
        beaconRule_();
    }
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        taken_[static_cast<std::size_t>(info.field)] = controlValue(info.field);
}

QVariant FormSettings::controlValue(Field field) const
{
    const QWidget *shownIn = control(field);
    if (const auto *box = qobject_cast<const QLineEdit *>(shownIn))
        return box->text();
    if (const auto *spin = qobject_cast<const QSpinBox *>(shownIn))
        return spin->value();
    if (const auto *check = qobject_cast<const QCheckBox *>(shownIn))
        return check->isChecked();
    if (const auto *list = qobject_cast<const QComboBox *>(shownIn))
        return list->currentText() + u'\n' + QString::number(list->currentIndex());
    return {};
}

std::vector<Field> FormSettings::editedFields() const
{
    std::vector<Field> edited;
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        const QVariant &taken = taken_[static_cast<std::size_t>(info.field)];
        if (baseLine_.isEmpty() || !taken.isValid() || controlValue(info.field) != taken)
            edited.push_back(info.field);
    }
    return edited;
}

std::optional<QByteArray> FormSettings::outgoingLine() const
{
    const Settings now = current();
    if (baseLine_.isEmpty()) {
        if (quorvex::findOverWidthField(now))
            return std::nullopt;
        return quorvex::expectedReceivedLine(now);
    }
    return quorvex::editReceivedLine(baseLine_, now, editedFields());
}

Settings FormSettings::editedValues() const
{
    const Settings now = current();
    Settings values;
    for (const Field field : editedFields()) {
        const quorvex::FieldInfo &info = quorvex::fieldInfo(field);
        if (info.text)
            values.*info.text = now.*info.text;
        else if (info.number)
            values.*info.number = now.*info.number;
        else if (info.flag)
            values.*info.flag = now.*info.flag;
    }
    return values;
}

void FormSettings::noteEdit()
{
    if (applying_ == 0)
        edited_ = true;
}

void FormSettings::watchForEdits()
{
    // Every settings control, the hidden digipeater flag included: whatever changes a value that
    // the program did not set itself makes the form differ from where it came from.
    const auto edited = [this] {
        noteEdit();
        if (changed)
            changed();
    };
    for (const quorvex::FieldInfo &info : quorvex::kFields) {
        QWidget *shownIn = control(info.field);
        if (auto *box = qobject_cast<QLineEdit *>(shownIn))
            connect(box, &QLineEdit::textChanged, this, edited);
        else if (auto *spin = qobject_cast<QSpinBox *>(shownIn))
            connect(spin, &QSpinBox::valueChanged, this, edited);
        else if (auto *list = qobject_cast<QComboBox *>(shownIn))
            connect(list, &QComboBox::currentIndexChanged, this, edited);
        else if (auto *check = qobject_cast<QCheckBox *>(shownIn))
            connect(check, &QCheckBox::toggled, this, edited);
    }
}

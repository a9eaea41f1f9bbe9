#include "formsettings.h"

#include "settingscheck.h"
#include "settingsjson.h"
#include "toolkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using quorvex::Field;
using quorvex::Settings;

QString fieldLabel(Field field)
{
    switch (field) {
    case Field::Callsign:
        return QStringLiteral("Indicativo");
    case Field::Ssid:
        return QStringLiteral("SSID");
    case Field::Comment:
        return QStringLiteral("Comentário da Estação");
    case Field::Power:
        return QStringLiteral("Potência");
    case Field::Direction:
        return QStringLiteral("Direção");
    case Field::Gain:
        return QStringLiteral("Ganho");
    case Field::Height:
        return QStringLiteral("Altura da Antena");
    case Field::Table:
        return QStringLiteral("Tabela");
    case Field::Symbol:
        return QStringLiteral("Símbolo");
    case Field::Path:
        return QStringLiteral("Wide Path");
    case Field::SmartBeacon:
        return QStringLiteral("SmartBeacon de Posição");
    case Field::Interval:
        return QStringLiteral("Intervalo Fixo do beacon");
    case Field::FixedPosition:
        return QStringLiteral("QTH Fixo");
    case Field::Latitude:
        return QStringLiteral("Latitude");
    case Field::Longitude:
        return QStringLiteral("Longitude");
    case Field::Preamble:
        return QStringLiteral("AFSK Preamble");
    case Field::Telemetry:
        return QStringLiteral("Telemetria");
    case Field::Digipeater:
        return QStringLiteral("Digipeater");
    }
    return {};
}

FormSettings::FormSettings(const SettingsControls &controls, std::function<void()> beaconRule, QObject *parent)
    : QObject(parent)
    , c_(controls)
    , beaconRule_(std::move(beaconRule))
{
    watchForEdits();
}

// ---- the controls and the record ---------------------------------------------------------------

Settings FormSettings::current() const
{
    Settings s;
    s.callsign = fieldBytes(c_.callsign);
    s.ssid = c_.ssid->value();
    s.comment = fieldBytes(c_.comment);
    s.power = c_.power->currentIndex();
    s.direction = c_.direction->currentIndex();
    s.gain = c_.gain->currentIndex();
    s.height = c_.height->currentIndex();
    s.table = c_.table->currentText().toUtf8();
    s.symbol = fieldBytes(c_.symbol);
    s.path = c_.path->currentIndex();
    s.smartBeacon = c_.smartBeacon->isChecked();
    s.interval = c_.interval->value();
    s.fixedPosition = c_.fixedPosition->isChecked();
    s.latitude = fieldBytes(c_.latitude);
    s.longitude = fieldBytes(c_.longitude);
    s.preamble = c_.preamble->value();
    s.telemetry = c_.telemetry->isChecked();
    s.digipeater = c_.digipeater->isChecked();
    return s;
}

Settings FormSettings::shown() const
{
    Settings s = current();
    s.callsign = c_.callsign->text().toUtf8();
    s.comment = c_.comment->text().toUtf8();
    s.symbol = c_.symbol->text().toUtf8();
    s.latitude = c_.latitude->text().toUtf8();
    s.longitude = c_.longitude->text().toUtf8();
    return s;
}

Settings FormSettings::receivedTexts() const
{
    // A box the board never filled (no read yet, or a read whose decoding stopped before its
    // field) holds nothing of the board's. Its entry here is a byte no box's text can give (UTF-8
    // never holds 0xFF), so that it always differs from the box and the box is always checked.
    const QByteArray notReceived("\xff");
    auto sent = [&](const QLineEdit *box) {
        const auto found = received_.find(box);
        return found != received_.end() ? found->second.bytes : notReceived;
    };
    Settings s;
    s.callsign = sent(c_.callsign);
    s.comment = sent(c_.comment);
    s.table = notReceived; // a list: its text is always one of its entries, and checked on its own
    s.symbol = sent(c_.symbol);
    s.latitude = sent(c_.latitude);
    s.longitude = sent(c_.longitude);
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

void FormSettings::applyStep(const quorvex::DecodeStep &step, bool keepBytes)
{
    auto text = [&](QLineEdit *box) {
        if (keepBytes) {
            setDecodedText(box, step.text);
        } else {
            received_.erase(box);
            box->setText(QString::fromUtf8(step.text));
        }
    };
    switch (step.field) {
    case Field::Callsign: text(c_.callsign); break;
    case Field::Ssid: c_.ssid->setValue(step.number); break;
    case Field::Comment: text(c_.comment); break;
    case Field::Power: toolkit::setListIndex(c_.power, step.number); break;
    case Field::Direction: toolkit::setListIndex(c_.direction, step.number); break;
    case Field::Gain: toolkit::setListIndex(c_.gain, step.number); break;
    case Field::Height: toolkit::setListIndex(c_.height, step.number); break;
    case Field::Table: toolkit::setListText(c_.table, QString::fromUtf8(step.text)); break;
    case Field::Symbol: text(c_.symbol); break;
    case Field::Path: toolkit::setListIndex(c_.path, step.number); break;
    case Field::SmartBeacon: c_.smartBeacon->setChecked(step.number == 1); break;
    case Field::Interval: c_.interval->setValue(step.number); break;
    case Field::FixedPosition: c_.fixedPosition->setChecked(step.number == 1); break;
    case Field::Latitude: text(c_.latitude); break;
    case Field::Longitude: text(c_.longitude); break;
    case Field::Preamble: c_.preamble->setValue(step.number); break;
    case Field::Telemetry: c_.telemetry->setChecked(step.number == 1); break;
    case Field::Digipeater: break; // never read from the board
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
    for (const cli::FieldInfo &info : cli::fields()) {
        const QByteArray value = cli::fieldText(settings, info.field);
        if (info.field == Field::Digipeater) {
            c_.digipeater->setChecked(settings.digipeater);
            continue;
        }
        quorvex::DecodeStep step{info.field, {}, 0};
        if (info.kind == cli::ValueKind::Text)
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
    source_ = Source::Read;
    edited_ = false;
}

void FormSettings::takeFile(const std::optional<Settings> &settings, const QByteArray &line)
{
    // The file's texts are the ones kept now, not those of a board read before it.
    forgetKeptTexts();
    if (settings) {
        applySettings(*settings);
    } else {
        // The line alone: the form shows what of it decodes, as a read of it would.
        const Applying applying(*this);
        for (const quorvex::DecodeStep &step : quorvex::decodeConfigLine(line).steps)
            applyStep(step);
        c_.digipeater->setChecked(quorvex::columns(line, quorvex::kConfigLineLength, 1) == "1");
        beaconRule_();
    }
    source_ = Source::File;
    sourceSettings_ = settings;
    keptLine_ = line;
    edited_ = false;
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
        for (const quorvex::DecodeStep &step : quorvex::decodeConfigLine(boardLine_).steps)
            applyStep(step);
        beaconRule_();
    }
    source_ = Source::Read;
    sourceSettings_ = quorvex::settingsOfKeptLine(boardLine_);
    keptLine_ = boardLine_;
    edited_ = false;
}

std::optional<QByteArray> FormSettings::verbatimLine() const
{
    // An opened backup that nobody has touched since: the board gets back the very line it once
    // sent, numbers the form cannot show (an SSID of 20, an interval written " 60") included.
    if (source_ != Source::File || edited_ || keptLine_.size() < quorvex::kConfigLineLength)
        return std::nullopt;
    // A backup's line is its settings' own; a line kept alone goes as it is.
    if (sourceSettings_ && !quorvex::isUneditedBackup(*sourceSettings_, keptLine_))
        return std::nullopt;
    return keptLine_.left(quorvex::kConfigLineLength);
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
    const auto edited = [this] { noteEdit(); };
    for (QLineEdit *box : {c_.callsign, c_.comment, c_.symbol, c_.latitude, c_.longitude})
        connect(box, &QLineEdit::textChanged, this, edited);
    for (QSpinBox *spin : {c_.ssid, c_.interval, c_.preamble})
        connect(spin, &QSpinBox::valueChanged, this, edited);
    for (QComboBox *list : {c_.path, c_.table, c_.power, c_.direction, c_.gain, c_.height})
        connect(list, &QComboBox::currentIndexChanged, this, edited);
    for (QCheckBox *check : {c_.smartBeacon, c_.fixedPosition, c_.telemetry, c_.digipeater})
        connect(check, &QCheckBox::toggled, this, edited);
}

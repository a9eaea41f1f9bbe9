#pragma once

// The main window's settings controls and the settings record: which control shows which field,
// the bytes kept for the text boxes, and where the form's values came from (the defaults, a read,
// a file) and whether anything changed them since.

#include "configline.h"
#include "settingscheck.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The controls that show the settings, one for each field.
struct SettingsControls {
    QLineEdit *callsign;
    QSpinBox *ssid;
    QLineEdit *comment;
    QComboBox *power;
    QComboBox *direction;
    QComboBox *gain;
    QComboBox *height;
    QComboBox *table;
    QLineEdit *symbol;
    QComboBox *path;
    QCheckBox *smartBeacon;
    QSpinBox *interval;
    QCheckBox *fixedPosition;
    QLineEdit *latitude;
    QLineEdit *longitude;
    QSpinBox *preamble;
    QCheckBox *telemetry;
    QCheckBox *digipeater;

    // The control that shows the field. Every field has a case: a field added to the table of
    // fields and not here stops the build (-Werror=switch).
    QWidget *of(quorvex::Field field) const;
};

class FormSettings : public QObject
{
public:
    // Where the form's values came from.
    enum class Source { Defaults, Read, File };

    // beaconRule enables and disables the controls that depend on SmartBeacon and the fixed
    // position; it runs after every record the form takes as a whole.
    FormSettings(const SettingsControls &controls, std::function<void()> beaconRule, QObject *parent);

    // ---- the controls and the record -------------------------------------------------------
    // What the controls hold, the texts as the bytes kept for them (fieldBytes).
    quorvex::Settings current() const;
    // The same with the texts as their boxes show them, to put back as typed text.
    quorvex::Settings shown() const;
    // The bytes the board sent for a text field, when the box still shows what was decoded from
    // them; otherwise the UTF-8 of the box's text. What is not edited goes back byte for byte.
    QByteArray fieldBytes(const QLineEdit *box) const;

    // One decoded field into its control; with keepBytes a text's bytes are kept while its box
    // shows them, without they are put in as typed text. With asItIs a number outside a spin
    // box's range widens the range, and a code outside a list's entries gets an entry of its own,
    // so that the control shows what the line holds; without, the controls' own rules apply (a
    // spin box clamps, a list keeps its selection).
    void applyStep(const quorvex::DecodeStep &step, bool keepBytes = true, bool asItIs = false);
    // A board's line into the controls, field by field as far as it decodes; throws the
    // ConversionError of the field where decoding stopped, after the fields before it.
    void decodeLine(QByteArrayView line);
    // A settings record into the form as a read would put it there.
    void applySettings(const quorvex::Settings &settings, bool keepBytes = true);
    // Forgets the bytes of every text box: from now on each box is what it shows.
    void forgetKeptTexts();

    // The control that shows the field.
    QWidget *control(quorvex::Field field) const { return c_.of(field); }
    // Called after every change of a settings control, the program's and the user's.
    std::function<void()> changed;

    // ---- where the values came from --------------------------------------------------------
    Source source() const { return source_; }
    bool edited() const { return edited_; }
    // The complete settings record the form was filled from (a read's line that decodes whole,
    // or an opened file); nothing when the line stopped decoding.
    const std::optional<quorvex::Settings> &sourceSettings() const { return sourceSettings_; }
    // The board's line behind the form: from the read, or kept in an opened backup.
    const QByteArray &keptLine() const { return keptLine_; }
    // The line the board sent at the last read, whatever the form shows since.
    const QByteArray &boardLine() const { return boardLine_; }

    // A read's line is about to fill the form: the bytes kept from an earlier board or file go,
    // and so does a digipeater flag a file set (a read never sets it).
    void startRead();
    // The read's accepted line is in the form: it is now the form's line, and every control shows
    // what its columns hold, also where the decoding stopped before them.
    void readTaken(const QByteArray &boardLine);
    // A settings file takes the form's place: its values, its texts' bytes and its line. A
    // settings record, or nothing for a file holding the line alone; givesLine says what
    // quorvex::sendingOfFile decided: the file gives the board its own line again.
    void takeFile(const std::optional<quorvex::Settings> &settings, const QByteArray &line, bool givesLine);
    // The user kept the board's settings over a file opened before the read: the form as it was
    // before that file (as typed text), then the board's line over it.
    void keepBoardsSettings(const std::optional<quorvex::Settings> &beforeFile);
    // The board took a write and sent `line` back: it is what the board holds now. The form and
    // its line stay as they are.
    void boardNowHolds(const QByteArray &line) { boardLine_ = line; }

    // ---- the line behind the form ----------------------------------------------------------
    // The line the form came from, as the board sends it (146 bytes, the PHG digits in columns
    // 109-112): the board's at the last read, or the opened file's. Empty while the form holds
    // its defaults.
    const QByteArray &baseLine() const { return baseLine_; }
    // The fields whose control holds another value than the one it showed when the form took its
    // line: the edits. Every field while there is no line.
    std::vector<quorvex::Field> editedFields() const;
    // What a write sends now, shaped as the board sends it back: the line's own columns for every
    // field not edited (a lower-case callsign, " 60", an SSID of 20 all stay), the encoding of
    // each edited one. Nothing when an edited text does not fit its columns (the checks say which).
    std::optional<QByteArray> outgoingLine() const;
    // The edited fields' values over the defaults: what the checks before a write judge. The
    // line's own columns go back as they came and are not held to them.
    quorvex::Settings editedValues() const;
    // The fields whose columns in the line do not convert: their controls could not show them,
    // and their bytes go back as they came unless the field is edited.
    const std::vector<quorvex::Field> &unreadableFields() const { return unreadable_; }
    // The station a line names, as "PY2CCC-9": the callsign's columns without blanks and in
    // capitals, the SSID as it converts (else its columns as they are).
    static QString stationOf(QByteArrayView line);
    // The form came from a file or copy of another station than the board read last.
    bool fromAnotherBoard() const;
    // The file the form came from is one of the copies kept before every write.
    bool fileIsCopy = false;
    // The form came from a line kept alone, no settings record (a file or copy kept that way, or
    // a read's line that does not decode whole).
    bool lineAlone() const { return !baseLine_.isEmpty() && !sourceSettings_.has_value(); }

    // While one lives, the program itself sets the controls, and no change counts as an edit.
    class Applying
    {
    public:
        explicit Applying(FormSettings &form) : depth_(form.applying_) { ++depth_; }
        ~Applying() { --depth_; }
        Applying(const Applying &) = delete;
        Applying &operator=(const Applying &) = delete;

    private:
        int &depth_;
    };

private:
    void setDecodedText(QLineEdit *box, const QByteArray &bytes);
    // The line becomes the form's: every field of it into its control as it is (unless the
    // controls show it already), then the beacon rule, then what each control shows is noted as
    // the value it took.
    void takeLine(const QByteArray &line, bool show = true);
    // The lists' own entries and the spin boxes' own ranges again.
    void resetRanges();
    QVariant controlValue(quorvex::Field field) const;
    // Notes a change of a settings control that the program did not make itself.
    void noteEdit();
    void watchForEdits();

    SettingsControls c_;
    std::function<void()> beaconRule_;

    struct ReceivedText {
        QString shown;    // the box's text right after decoding
        QByteArray bytes; // the field's bytes as the board sent them
    };
    std::map<const QLineEdit *, ReceivedText> received_;

    Source source_ = Source::Defaults;
    bool edited_ = false;
    int applying_ = 0; // above 0 while the program itself sets the controls
    std::optional<quorvex::Settings> sourceSettings_;
    QByteArray keptLine_;
    QByteArray boardLine_;
    QByteArray baseLine_;
    std::array<QVariant, quorvex::kFields.size()> taken_;
    std::vector<quorvex::Field> unreadable_;
};

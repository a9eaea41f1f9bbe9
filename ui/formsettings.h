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

#include <array>
#include <functional>
#include <map>
#include <optional>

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
    // The texts as the board sent them (the bytes kept for each text box), for the check of what
    // the next read could get back; the other fields are not the board's.
    quorvex::Settings receivedTexts() const;
    // The bytes the board sent for a text field, when the box still shows what was decoded from
    // them; otherwise the UTF-8 of the box's text. What is not edited goes back byte for byte.
    QByteArray fieldBytes(const QLineEdit *box) const;

    // One decoded field into its control; with keepBytes a text's bytes are kept while its box
    // shows them, without they are put in as typed text.
    void applyStep(const quorvex::DecodeStep &step, bool keepBytes = true);
    // A board's line into the controls, field by field as far as it decodes; throws the
    // ConversionError of the field where decoding stopped, after the fields before it.
    void decodeLine(QByteArrayView line);
    // A settings record into the form as a read would put it there.
    void applySettings(const quorvex::Settings &settings, bool keepBytes = true);
    // Forgets the bytes of every text box: from now on each box is what it shows.
    void forgetKeptTexts();

    // The control that shows the field.
    QWidget *control(quorvex::Field field) const { return byField_[static_cast<std::size_t>(field)]; }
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
    // The read's accepted line is in the form: it is now the form's source.
    void readTaken(const QByteArray &boardLine);
    // A settings file takes the form's place: its values, its texts' bytes and its line. A
    // settings record, or nothing for a file holding the line alone.
    void takeFile(const std::optional<quorvex::Settings> &settings, const QByteArray &line);
    // The user kept the board's settings over a file opened before the read: the form as it was
    // before that file (as typed text), then the board's line over it.
    void keepBoardsSettings(const std::optional<quorvex::Settings> &beforeFile);
    // The line a write sends as it is: a file's line, while the form is that file unedited.
    std::optional<QByteArray> verbatimLine() const;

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
    // Notes a change of a settings control that the program did not make itself.
    void noteEdit();
    void watchForEdits();

    SettingsControls c_;
    // The control of each field, at the field's place in the table of fields.
    std::array<QWidget *, quorvex::kFields.size()> byField_;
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
};

#pragma once

// quorvex-cli's words for what link/ reports: a settings problem and its field, what is wrong
// with a settings file's text, a file operation that failed and the system's error number, a port
// that does not open. English in the source, Portuguese and Spanish in i18n/ (context "Cli").
// The window has its own words (ui/words.h).

#include "advice.h"
#include "files.h"
#include "portsearch.h"
#include "serialerror.h"
#include "settingscheck.h"
#include "settingsjson.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace cli {

// A setting's key, as settings files and the command line name it: "ssid".
QString fieldKey(quorvex::Field field);
// The labels of a list field's entries ("4 W", "WIDE2-1"); empty for other fields.
const QStringList &listLabels(quorvex::Field field);

// A text for a message: quoted when its bytes are UTF-8 with no control byte, as hex digits when
// not (a line end shown as it is would break the message, and would not show).
QString shownText(const QByteArray &bytes);

// Why a latitude or longitude given as `value` is no coordinate of that field, naming the field:
// not a position (with examples of the forms understood), a pair in one field, a hemisphere letter
// of the other field, both a sign and a letter, minutes or seconds of 60 or more.
QString coordinateProblemText(quorvex::Field field, const QByteArray &value);

// One piece of the network's advice, naming its field and saying why:
// "interval: a beacon every 30 s crowds ...".
QString adviceText(quorvex::AdviceRule rule, const quorvex::Settings &settings);

// What the system shows of a USB serial adapter: its place, chip, ids, driver and ports.
QString adapterText(const quorvex::UsbSerialAdapter &adapter);
// Why a port may be missing, and what to do about it.
QString portCauseText(const quorvex::PortCause &cause, const quorvex::PortSearch &search);
// The usual checks when no adapter shows at all: the cable, the power, the socket.
QString noPortChecklist();

// "ssid: 20 is out of range; it must be from 0 to 15."
QString settingsProblemText(const quorvex::SettingsProblem &problem, const quorvex::Settings &settings);

// What is wrong with a key of a settings file, said after the file's name and a colon:
// "settings.ssid: missing". Problems of the text as a whole give settingsFileProblemText's.
QString documentProblemText(const quorvex::DocumentProblem &problem);
// The whole sentence for a settings file that cannot be taken: "FILE: settings.ssid: missing",
// "FILE is not a JSON file: ...".
QString settingsFileProblemText(const QByteArray &path, const quorvex::DocumentProblem &problem);

// A file that could not be read or written, naming it: "Cannot read x.json: Permission denied".
QString fileProblemText(const quorvex::FileProblem &problem);

// Why the copy kept before a write could not be saved, said after its folder: the system's
// reason alone when a file could not be written.
QString copyProblemText(const quorvex::FileProblem &problem);

// The system's reason for a failed file operation, in the C library's words.
QString systemReasonText(const quorvex::FileProblem &problem);

// "Cannot open DEVICE: reason", and when the user lacks the rights on the device (not on
// Windows), a second line saying how to get them.
QString openFailureMessage(const quorvex::SerialError &error);

} // namespace cli

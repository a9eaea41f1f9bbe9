#pragma once

// The window's words for what the program's core reports. link/ and update/ give facts (a
// settings problem and its field, what is wrong with a file's text, a file operation that failed
// and the system's error number, a port another program holds, the update check's verdict); the
// window says them here, in Portuguese, and only here. The command line has its own words
// (cli/words.h).

#include "advice.h"
#include "backupcopies.h"
#include "curlmissing.h"
#include "fileerror.h"
#include "files.h"
#include "portsearch.h"
#include "position.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "updatecheck.h"

#include <QString>

namespace words {

// ---- the settings ------------------------------------------------------------------------------

// The field's label, as the window shows it.
QString fieldLabel(quorvex::Field field);
// The same as the label beside its control: "Indicativo:".
QString fieldCaption(quorvex::Field field);
// The field's name inside a sentence: "indicativo", "comentário".
QString fieldName(quorvex::Field field);

// What is wrong with the field's value, said after its label ("... está fora da faixa; ...").
QString settingsProblemText(const quorvex::SettingsProblem &problem, const quorvex::Settings &settings);
// The label and what is wrong: "Indicativo: \"py 2\" só pode ter letras de A a Z ...".
QString settingsProblemSentence(const quorvex::SettingsProblem &problem, const quorvex::Settings &settings);

// ---- files -------------------------------------------------------------------------------------

// What is wrong with a settings file's text: "settings.ssid: ausente", "não é um arquivo de
// configurações (JSON inválido no byte 12: ...)".
QString documentProblemText(const quorvex::DocumentProblem &problem);

// A file that could not be read or written, naming it: "Não foi possível ler /x.json: permissão
// negada". An Exists while saving is the window's own case and is said where it happens.
QString fileProblemText(const quorvex::FileProblem &problem);

// Why the copy kept before a write could not be saved, without the folder's name where the
// sentence around it has it: "não há espaço livre no disco".
QString copyProblemText(const quorvex::FileProblem &problem);

// The Portuguese for a system error number (errno), in lower case to follow a colon; the C
// library's own words for a number not known here.
QString systemErrorText(int error);

// The Portuguese for a reason the system gave in words alone ("No space left on device", as the
// C library or Qt say it); a reason not known here stays as it is.
QString systemReasonText(const QString &reason);

// ---- the port ----------------------------------------------------------------------------------

// The message shown when opening the port failed: `message` itself and a second line when
// another program holds the port or, on systems other than Windows, when the user lacks
// permission on the device, saying what to do.
QString openFailureText(const QString &message, const quorvex::SerialError &error);

// ---- the update check --------------------------------------------------------------------------

// What the user is told for a NewVersion or UpToDate verdict; pageUrl is the maker's page
// that the window opens after the NewVersion message has been closed.
QString updateMessage(quorvex::UpdateVerdict verdict, const QByteArray &pageUrl);

// The update check's own failures, for the standard error report.
QString fileErrorText(const quorvex::FileError &error);
QString curlMissingText(const quorvex::CurlMissing &error);

// ---- the first hour: the port, a position, advice ------------------------------------------------

// What the system says of a port, to show beside its name: the adapter's chip, its description
// and maker, its USB ids ("CH340/CH341 · USB Serial · 1A86:7523"); empty when it says nothing.
QString portDetailsText(const QString &name, const quorvex::SerialPort::PortDetails &details);
// Why no port came, as the system shows it: a sentence for each cause, or the checklist.
QString noPortCauses(const quorvex::PortSearch &search);
// What a latitude or longitude box understood ("23°33'01.8\"S → -23.5505"), or what is wrong
// with it.
QString positionProblemText(const quorvex::PositionProblem &problem);
QString coordinateFormName(quorvex::CoordinateForm form);
// One piece of advice, a sentence with its field's label.
QString adviceText(quorvex::AdviceRule rule, const quorvex::Settings &settings);

} // namespace words

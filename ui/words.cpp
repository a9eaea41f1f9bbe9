/*
 * Turns the program's error records, enum values and findings into the Portuguese sentences its
 * user reads; it returns text and shows nothing itself. The functions that take a kind switch on
 * it and fill the chosen sentence with values from the record, from the settings or from named
 * constants. Operating system reasons take one of two routes, by error number or by wording, and
 * both draw on the same table of errors. That table and the index of wordings derived from it are
 * built on first use and then kept for the rest of the run. Some texts are whole sentences and
 * others are fragments meant to follow a name or another phrase, so a caller has to know which it
 * gets.
 */
#include "words.h"

#include <QDir>
#include <QHash>
#include <QJsonParseError>

#include <cerrno>
#include <cstring>
#include <vector>

using quorvex::DocumentProblem;
using quorvex::Field;
using quorvex::FileProblem;
using quorvex::Settings;

namespace words {

namespace {

// A text as the user can read it in a message: UTF-8 as it is, other bytes as hex.
QString shownBytes(const QByteArray &bytes)
{
    // Decoding puts U+FFFD in place of bytes that are not valid UTF-8, so encoding the result
    // again gives back the same bytes only for valid input. A lone byte E9 comes back as EF BF BD,
    // differs, and is shown as 0xe9.
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return u'"' + text + u'"';
    // Two lower-case digits stand for one byte, with no separators, so the number of bytes can
    // still be read off the text.
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

// One row of the error table. Its strings are pointers to literals, so rows own nothing and copy
// cheaply.
struct Known {
    // The errno value. It is the key for systemErrorText, and reasons() uses it to tell whether
    // two equal wordings mean the same error.
    int error;
    const char *english; // the C library's words in the C locale, which Qt uses too
    // UTF-16, ended by a null character, which QString::fromUtf16 relies on when it is called
    // without a length.
    const char16_t *portuguese;
};

// The reasons a file operation of the window can meet. ELOOP, EDQUOT and ETXTBSY are not in
// every C library.
const std::vector<Known> &known()
{
    // Built at the first call. systemErrorText takes the first row whose number matches, so if two
    // macros share a value on some system, the upper row decides there. A macro that some C
    // library lacks needs its own #ifdef, as ELOOP has.
    static const std::vector<Known> list{
        {ENOSPC, "No space left on device", u"não há espaço livre no disco"},
        {EROFS, "Read-only file system", u"o disco só pode ser lido (sistema de arquivos somente leitura)"},
        {EACCES, "Permission denied", u"permissão negada"},
        {EPERM, "Operation not permitted", u"operação não permitida"},
        {ENOENT, "No such file or directory", u"o arquivo ou a pasta não existe"},
#ifdef ELOOP
        {ELOOP, "Too many levels of symbolic links",
         u"links simbólicos demais no caminho (talvez um link que leva a si mesmo)"},
#endif
        {ENOTDIR, "Not a directory", u"uma parte do caminho não é uma pasta"},
        {EISDIR, "Is a directory", u"é uma pasta"},
        {EEXIST, "File exists", u"o arquivo já existe"},
        {ENAMETOOLONG, "File name too long", u"o nome do arquivo é longo demais"},
#ifdef EDQUOT
        {EDQUOT, "Disk quota exceeded", u"a cota de disco do usuário acabou"},
#endif
        {EFBIG, "File too large", u"o arquivo ficaria grande demais"},
        {EIO, "Input/output error", u"erro de leitura ou gravação no dispositivo"},
        {EMFILE, "Too many open files", u"arquivos abertos demais"},
        {ENFILE, "Too many open files in system", u"arquivos abertos demais no sistema"},
        {EBUSY, "Device or resource busy", u"o dispositivo está ocupado"},
#ifdef ETXTBSY
        {ETXTBSY, "Text file busy", u"o arquivo está em uso"},
#endif
        {ENXIO, "No such device or address", u"o dispositivo não existe"},
        {ENODEV, "No such device", u"o dispositivo não existe"},
        {EAGAIN, "Resource temporarily unavailable", u"recurso temporariamente indisponível"},
        {ENOMEM, "Cannot allocate memory", u"memória insuficiente"},
        {EXDEV, "Invalid cross-device link", u"não é possível ligar arquivos de discos diferentes"},
        {EINVAL, "Invalid argument", u"argumento inválido"},
    };
    return list;
}

// Every wording of a reason that may reach the window alone, with its Portuguese: the C
// library's in the current locale, its English and Qt's own words. A wording two numbers share
// ("Unknown error" on some systems) says nothing and is left out.
const QHash<QString, QString> &reasons()
{
    // The C library's wordings are read in the locale in force at the first call and kept, so a
    // locale change after that is not reflected here. The lambda lets the finished hash be const.
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> portuguese;
        // Remembers which error number first claimed each wording. An entry stays even when the
        // wording proves ambiguous, so a third number with the same wording is caught as well.
        QHash<QString, int> owner;
        // Collected here and removed after the loop, so that removal does not depend on the order
        // in which the rows are added.
        QStringList ambiguous;
        auto add = [&](const QString &text, const Known &k) {
            // A number the system has no words for yields an empty or an "Unknown error" text.
            // Storing it would translate some unrelated failure with this row's reason.
            if (text.isEmpty() || text.startsWith(QLatin1String("Unknown error")))
                return;
            // The same wording under the same number is normal: in the C locale strerror(ENOENT)
            // and the English column both say "No such file or directory", and the second insert
            // only repeats the first. Only a different number makes the wording ambiguous.
            const auto it = owner.constFind(text);
            if (it != owner.cend() && *it != k.error) {
                ambiguous << text;
                return;
            }
            // Both hashes are filled together, so each key in the Portuguese one has a known owner
            // against which later rows are compared.
            owner.insert(text, k.error);
            portuguese.insert(text, QString::fromUtf16(k.portuguese));
        };
        for (const Known &k : known()) {
            // Trimmed because systemReasonText trims what it looks up; a key with a trailing blank
            // or line break would never be found.
            add(QString::fromLocal8Bit(std::strerror(k.error)).trimmed(), k);
            // Added apart from strerror, whose words follow the locale: under a Portuguese locale
            // strerror no longer gives the English text, yet a reason may still arrive in English.
            add(QString::fromLatin1(k.english), k);
            add(qt_error_string(k.error), k);
        }
        // A wording that belongs to two numbers loses its translation altogether, and
        // systemReasonText then hands it back as it came, which is vaguer but not wrong.
        for (const QString &text : ambiguous)
            portuguese.remove(text);
        return portuguese;
    }();
    return all;
}

// The system's reason for a failed file operation, in Portuguese where it is known.
QString reasonOf(const FileProblem &problem)
{
    // The number is preferred because it does not depend on locale or wording. Zero means none was
    // recorded, and only then is the text looked up.
    return problem.error != 0 ? systemErrorText(problem.error) : systemReasonText(problem.reason);
}

// Gives a fragment without capital or full stop, because documentProblemText sets it inside
// parentheses after the byte offset.
QString jsonErrorText(QJsonParseError::ParseError error)
{
    // There is no default label, so a compiler that checks switches can point out an enumerator
    // without a case. NoError leaves the switch and gets the numbered text below.
    switch (error) {
    case QJsonParseError::NoError: break;
    case QJsonParseError::UnterminatedObject: return QStringLiteral("um objeto sem a chave que o fecha");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("falta \":\" depois de um nome");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("uma lista sem o colchete que a fecha");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("falta \",\" entre dois valores");
    case QJsonParseError::IllegalValue: return QStringLiteral("um valor que não é JSON");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("o texto acaba no meio de um número");
    case QJsonParseError::IllegalNumber: return QStringLiteral("um número inválido");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("um escape inválido");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("o texto não é UTF-8");
    case QJsonParseError::UnterminatedString: return QStringLiteral("um texto sem as aspas que o fecham");
    case QJsonParseError::MissingObject: return QStringLiteral("falta um objeto");
    case QJsonParseError::DeepNesting: return QStringLiteral("objetos dentro de objetos demais");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("o documento é grande demais");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("sobra texto depois do fim");
    }
    // Keeps the number for a value no case names, so the message still says something; NoError
    // comes out as "erro 0".
    return QStringLiteral("erro %1").arg(int(error));
}

// The name of the file as it stands inside a sentence. An empty path means standard input, which
// therefore gets words with their article, to read well after "ler" or "gravar".
QString shownPath(const FileProblem &problem)
{
    // The qualified call reaches the other shownPath instead of this one. Separators are converted
    // last, so that Windows users see backslashes; elsewhere that step changes nothing.
    return problem.path.isEmpty() ? QStringLiteral("a entrada padrão")
                                  : QDir::toNativeSeparators(quorvex::shownPath(problem.path));
}

} // namespace

// The capitalised name of a field. The sentences for settings, positions and advice start with it,
// so rewording a label here changes those messages too.
QString fieldLabel(Field field)
{
    // A value without a case yields an empty string, which fieldCaption would turn into a bare
    // colon. A new field therefore needs a case here and in fieldName, and leaving out a default
    // label lets the compiler notice.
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

QString fieldCaption(Field field)
{
    return fieldLabel(field) + u':';
}

// The same fields in lower case, apart from abbreviations and proper names. This list is separate
// from fieldLabel and nothing keeps the two in step but the person who edits them; for instance
// Preamble is "AFSK Preamble" there and "preâmbulo" here.
QString fieldName(Field field)
{
    switch (field) {
    case Field::Callsign: return QStringLiteral("indicativo");
    case Field::Ssid: return QStringLiteral("SSID");
    case Field::Comment: return QStringLiteral("comentário");
    case Field::Power: return QStringLiteral("potência");
    case Field::Direction: return QStringLiteral("direção");
    case Field::Gain: return QStringLiteral("ganho");
    case Field::Height: return QStringLiteral("altura da antena");
    case Field::Table: return QStringLiteral("tabela");
    case Field::Symbol: return QStringLiteral("símbolo");
    case Field::Path: return QStringLiteral("wide path");
    case Field::SmartBeacon: return QStringLiteral("SmartBeacon");
    case Field::Interval: return QStringLiteral("intervalo");
    case Field::FixedPosition: return QStringLiteral("QTH fixo");
    case Field::Latitude: return QStringLiteral("latitude");
    case Field::Longitude: return QStringLiteral("longitude");
    case Field::Preamble: return QStringLiteral("preâmbulo");
    case Field::Telemetry: return QStringLiteral("telemetria");
    case Field::Digipeater: return QStringLiteral("digipeater");
    }
    return {};
}

// Says what is wrong without naming the field; settingsProblemSentence adds the name. The
// offending value is not in the problem record but is read from settings, so the caller must pass
// the settings the problem was found in, or the message quotes another value.
QString settingsProblemText(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    const QByteArray value = quorvex::fieldText(settings, problem.field);
    switch (problem.kind) {
    case quorvex::SettingsProblem::OutOfRange:
        // Passing the three strings in one arg call fills the markers in a single pass, so a
        // percent sign inside a value is not taken for a marker. A value of 99 with low 0 and high
        // 15 reads "99 está fora da faixa; deve ser de 0 a 15."
        return QStringLiteral("%1 está fora da faixa; deve ser de %2 a %3.")
            .arg(QString::fromLatin1(value), QString::number(problem.low), QString::number(problem.high));
    // Measures bytes, not characters, since value is a byte array: in UTF-8 "é" counts as two.
    // Only the upper limit is used for this kind.
    case quorvex::SettingsProblem::TooWide:
        return QStringLiteral("tem %1 bytes e cabem no máximo %2 na configuração da placa (letras acentuadas "
                              "ocupam mais de um byte).")
            .arg(value.size())
            .arg(problem.high);
    case quorvex::SettingsProblem::BadTable:
        // shownBytes brings its own quotation marks, or the 0x form, so the sentence must not put
        // quotes around the marker.
        return QStringLiteral("deve ser \"/\" ou \"\\\", não %1.").arg(shownBytes(value));
    case quorvex::SettingsProblem::ControlByte:
        return QStringLiteral("tem um caractere de controle (quebra de linha, tabulação ou semelhante), que a "
                              "linha da placa não comporta.");
    case quorvex::SettingsProblem::CallsignStart:
        // An empty callsign has no first character and so arrives under this kind. It gets words
        // of its own, because quoting an empty value would tell the user little.
        if (value.isEmpty())
            return QStringLiteral("não pode ficar vazio.");
        return QStringLiteral("%1 precisa começar com uma letra ou um algarismo.").arg(shownBytes(value));
    case quorvex::SettingsProblem::CallsignLetters:
        return QStringLiteral("%1 só pode ter letras de A a Z e algarismos, como PY2ABC.").arg(shownBytes(value));
    case quorvex::SettingsProblem::BadCoordinate:
        return QStringLiteral("%1 precisa ser um número decimal com ponto, como -23.558, sem espaços.")
            .arg(shownBytes(value));
    }
    return {};
}

QString settingsProblemSentence(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    // Both parts go in with one arg call, so a percent sign and digit in a value the problem text
    // quotes stay as they are.
    return QStringLiteral("%1: %2").arg(fieldLabel(problem.field), settingsProblemText(problem, settings));
}

// Explains why a document was refused as settings. Problems of the whole document speak of the
// file, while those of one entry begin with its key, so problem.key matters only for the latter.
QString documentProblemText(const DocumentProblem &problem)
{
    using Kind = DocumentProblem::Kind;
    const QString &key = problem.key;
    switch (problem.kind) {
    case Kind::Empty:
        return QStringLiteral("o arquivo está vazio; não é um arquivo de configurações.");
    case Kind::NotJson:
        // The byte offset comes from the problem record and the cause from jsonErrorText, which is
        // why that function returns a fragment.
        return QStringLiteral("não é um arquivo de configurações (JSON inválido no byte %1: %2).")
            .arg(QString::number(problem.offset), jsonErrorText(problem.parseError));
    case Kind::NotUtf8:
        return QStringLiteral("não é um arquivo de configurações (o texto não é UTF-8).");
    case Kind::NotAnObject:
        return QStringLiteral("não é um arquivo de configurações (não contém um objeto JSON).");
    case Kind::GivenTwice:
        return QStringLiteral("%1: dada mais de uma vez; uma chave só pode aparecer uma vez no seu objeto").arg(key);
    case Kind::UnknownKey:
        return QStringLiteral("%1: chave desconhecida").arg(key);
    case Kind::Missing:
        return QStringLiteral("%1: ausente").arg(key);
    case Kind::HalfSurrogate:
        return QStringLiteral("%1: tem metade de um par substituto UTF-16 (um escape \\u de D800 a DFFF sem a outra "
                              "metade), que não é caractere")
            .arg(key);
    case Kind::NotText:
        return QStringLiteral("%1: deve ser um texto ou {\"hex\": \"...\"} com um número par de dígitos "
                              "hexadecimais")
            .arg(key);
    case Kind::NotWholeNumber:
        return QStringLiteral("%1: deve ser um número inteiro").arg(key);
    case Kind::OutOfRange:
        // The value is formatted as a floating-point number with no decimals, so a huge one is
        // written out instead of in exponent form: 1e10 reads 10000000000. Fractions have their
        // own kind, NotWholeNumber.
        return QStringLiteral("%1: %2 está fora da faixa; deve ser de %3 a %4.")
            .arg(key, QString::number(problem.value, 'f', 0), QString::number(problem.low),
                 QString::number(problem.high));
    case Kind::NotOnOff:
        return QStringLiteral("%1: deve ser true ou false").arg(key);
    case Kind::NotOurFormat:
        // The expected name comes from the constant, so the message follows it if the constant
        // changes; the same holds for the version below.
        return QStringLiteral("%1: deve ser \"%2\"").arg(key, quorvex::kFormatName);
    case Kind::UnknownVersion:
        return QStringLiteral("%1: só a versão %2 é conhecida").arg(key, QString::number(quorvex::kFormatVersion));
    case Kind::NotHexDigits:
        return QStringLiteral("%1: deve ser um texto de dígitos hexadecimais").arg(key);
    case Kind::EmptyLine:
        return QStringLiteral("%1: não pode estar vazio num arquivo sem settings").arg(key);
    case Kind::NotObject:
        return QStringLiteral("%1: deve ser um objeto").arg(key);
    case Kind::LineDoesNotDecode:
        return QStringLiteral("%1: ausente; o arquivo guarda só a linha que um tracker enviou, e essa linha não se "
                              "decodifica em configurações")
            .arg(key);
    case Kind::LineTooShort:
        // Here value holds the number of bytes found and low the smallest acceptable number; the
        // range case above uses the same members for a setting and its lower limit.
        return QStringLiteral("%1: %2 bytes; a linha de um tracker tem pelo menos %3, então esta não pode ser "
                              "devolvida")
            .arg(key, QString::number(problem.value, 'f', 0), QString::number(problem.low));
    }
    return {};
}

// Most of these are sentences that name the file, but CannotMakeFolder and NoFreeName start in
// lower case without a full stop and so read as the continuation of another phrase.
QString fileProblemText(const FileProblem &problem)
{
    using Kind = FileProblem::Kind;
    const QString name = shownPath(problem);
    switch (problem.kind) {
    case Kind::CannotRead:
        // Name and reason go in together: with two separate arg calls, a path that contains "%2"
        // would swallow the reason.
        return QStringLiteral("Não foi possível ler %1: %2").arg(name, reasonOf(problem));
    case Kind::CannotWrite:
        return QStringLiteral("Não foi possível gravar %1: %2").arg(name, reasonOf(problem));
    case Kind::NotRegular:
        return QStringLiteral("%1 não é um arquivo comum.").arg(name);
    case Kind::NotRegularTarget:
        return QStringLiteral("%1 não é um arquivo comum; um arquivo de configurações só é gravado num arquivo "
                              "comum ou num novo.")
            .arg(name);
    case Kind::Exists:
        return QStringLiteral("%1 já existe.").arg(name);
    case Kind::TooLarge:
        // The limit is kept in bytes and shown in KiB by integer division, so a limit that is not
        // a multiple of 1024 would be shown rounded down.
        return QStringLiteral("%1 tem mais de %2 KiB: não é um arquivo de configurações.")
            .arg(name, QString::number(quorvex::kInputLimit / 1024));
    case Kind::CannotMakeFolder:
        return QStringLiteral("não foi possível criar a pasta %1").arg(name);
    case Kind::NoFreeName:
        return QStringLiteral("já há cópias demais com o nome deste segundo");
    }
    return {};
}

QString copyProblemText(const FileProblem &problem)
{
    // Read and write failures give the reason alone, without the path or "Não foi possível", so
    // the caller has to supply that context. Other kinds keep their full text, which the reason
    // member alone would not explain.
    if (problem.kind == FileProblem::Kind::CannotWrite || problem.kind == FileProblem::Kind::CannotRead)
        return reasonOf(problem);
    return fileProblemText(problem);
}

QString systemErrorText(int error)
{
    // A linear search is enough for a short table that is consulted only after a failure.
    for (const Known &k : known()) {
        if (k.error == error)
            return QString::fromUtf16(k.portuguese);
    }
    // A number outside the table gets the C library's own words in the user's locale, decoded with
    // the local encoding. The result is copied at once, as strerror may reuse its buffer on the
    // next call.
    return QString::fromLocal8Bit(std::strerror(error));
}

QString systemReasonText(const QString &reason)
{
    // The match is exact and case-sensitive once outer blanks are trimmed: "Permission denied"
    // followed by a line break finds "permissão negada". Unknown reasons are returned untouched,
    // including any outer blanks.
    return reasons().value(reason.trimmed(), reason);
}

QString openFailureText(const QString &message, const quorvex::SerialError &error)
{
    // Busy is tested before denied because it has a remedy the user can carry out alone, and only
    // one piece of advice is added. It goes on a line of its own after the message.
    if (error.busy())
        return message
               + QStringLiteral("\nA porta %1 está em uso por outro programa: feche-o e tente de novo.")
                     .arg(error.device());
#ifdef Q_OS_WIN
    // The advice below speaks of Unix groups and sudo, so on Windows a refusal keeps the plain
    // message.
    return message;
#else
    // Without details about the refused device there is nothing to advise, and this test must come
    // before the dereference below.
    if (!error.denied())
        return message;
    const quorvex::SerialError::DeniedDevice &denied = *error.denied();
    // Joining the device's group helps only if that group may read and write the device. Otherwise
    // the usermod command would change nothing, so the user is sent to the administrator.
    if (!denied.groupMayReadWrite) {
        return message
               + QStringLiteral("\nSeu usuário não tem permissão para usar %1: peça ao administrador do sistema "
                                "acesso de leitura e escrita a esse dispositivo.")
                     .arg(error.device());
    }
    // The group marker appears twice and one arg call fills both places: group dialout gives "ao
    // grupo "dialout"" and "usermod -aG dialout". The -a keeps the user's other groups, and a new
    // membership counts only from the next login, hence the request to start the session again.
    return message
           + QStringLiteral("\nSeu usuário não tem permissão para usar %1: adicione-o ao grupo \"%2\" "
                            "(sudo usermod -aG %2 %3) e entre de novo na sessão.")
                 .arg(error.device(), denied.group, denied.user);
#endif
}

QString updateMessage(quorvex::UpdateVerdict verdict, const QByteArray &pageUrl)
{
    // The address is joined on instead of going through arg, so percent escapes such as %20 in it
    // never meet marker handling. Any verdict other than NewVersion gets the sentence below, a
    // later added one included, without a compiler warning.
    if (verdict == quorvex::UpdateVerdict::NewVersion)
        return QStringLiteral("Existe uma nova versão deste software de configuração disponível "
                              "para download. Acesse o website ")
            + QString::fromUtf8(pageUrl)
            + QStringLiteral(" para baixar a versão mais recente!");
    return QStringLiteral("Sem updates disponíveis! 73 Halvane!");
}

QString fileErrorText(const quorvex::FileError &error)
{
    // Whatever is not a read is reported as a write, so a further operation would need its own
    // branch here. The system's reason is not part of either text.
    if (error.operation() == quorvex::FileError::Operation::Read)
        return QStringLiteral("Não foi possível ler o arquivo %1").arg(error.fileName());
    return QStringLiteral("Não foi possível gravar o arquivo %1").arg(error.fileName());
}

QString curlMissingText(const quorvex::CurlMissing &error)
{
    // An empty function name stands for the library itself not being found; otherwise the library
    // was there but lacked the named function.
    if (error.function().empty())
        return QStringLiteral("A biblioteca libcurl não foi encontrada; reinstale o programa");
    return QStringLiteral("A biblioteca libcurl não tem a função ") + QString::fromStdString(error.function());
}

// ---- the first hour: the port, a position, advice ------------------------------------------------

QString portDetailsText(const QString &name, const quorvex::SerialPort::PortDetails &details)
{
    // Collects only what is known about the port, so the result can be an empty string and a
    // caller should not build a separator around it unchecked.
    QStringList parts;
    // The name is tested for its first character, so a chip with an empty name adds no part. The
    // pointer is dereferenced and therefore must not be null.
    if (const char *chip = quorvex::adapterChipName(quorvex::adapterChipOfPort(name, details)); *chip)
        parts << QString::fromLatin1(chip);
    if (!details.description.isEmpty())
        parts << details.description;
    // Leaves the maker out when the description already contains it: "FTDI" adds nothing to "FTDI
    // FT232R". The comparison is case-sensitive.
    if (!details.manufacturer.isEmpty() && !details.description.contains(details.manufacturer))
        parts << details.manufacturer;
    // Both halves are needed, as one alone identifies no device. Each is padded to four
    // hexadecimal digits, so 0x403 and 0x6001 read "0403:6001", and toUpper applies to the
    // finished pair, turning 1a86 into 1A86.
    if (details.vendorId && details.productId)
        parts << QStringLiteral("%1:%2")
                     .arg(*details.vendorId, 4, 16, QLatin1Char('0'))
                     .arg(*details.productId, 4, 16, QLatin1Char('0'))
                     .toUpper();
    return parts.join(QStringLiteral(" · "));
}

namespace {

// Shared by the NoAdapter cause and by the case where the search explains nothing, so both give
// the same advice.
QString noPortChecklist()
{
    return QStringLiteral("Nenhum adaptador serial USB está ligado. Confira se o cabo é de dados (um cabo só de "
                          "carga não dá porta nenhuma), se a placa está alimentada, e tente outra porta USB; "
                          "desligue e ligue a placa de novo para ver qual porta aparece.");
}

} // namespace

// Builds one line for each cause, in the order the search lists them, so the search decides what
// the user reads first.
QString noPortCauses(const quorvex::PortSearch &search)
{
    using quorvex::PortCause;
    QStringList sentences;
    for (const PortCause &cause : search.causes) {
        // cause.adapter is an index into search.adapters, and a negative one means no adapter. The
        // sign is checked before the cast because -1 as a size_t would be huge. With two adapters,
        // index 2 also gives null, so each use below has to allow for a null pointer.
        const quorvex::UsbSerialAdapter *adapter =
            cause.adapter >= 0 && std::size_t(cause.adapter) < search.adapters.size() ? &search.adapters[cause.adapter]
                                                                                       : nullptr;
        // A missing adapter or an unrecognised chip falls back to a general word that still fits
        // after "O adaptador".
        const QString chip = adapter && adapter->chip != quorvex::AdapterChip::Unknown
                                 ? QString::fromLatin1(quorvex::adapterChipName(adapter->chip))
                                 : QStringLiteral("USB serial");
        const QString where = adapter ? adapter->usbPath : QString();
        switch (cause.kind) {
        case PortCause::NoAdapter: sentences << noPortChecklist(); break;
        case PortCause::AdapterWithoutDriver:
            // The problem code separates two remedies for the same cause: a nonzero one leads to
            // installing the maker's driver, while zero falls through to the text with the USB
            // path and modprobe.
            if (cause.problem != 0) { // Windows: the Device Manager's word
                sentences << QStringLiteral("O adaptador %1 (%2) está sem driver (código %3 no Gerenciador de "
                                            "Dispositivos): instale o driver %1 do fabricante do adaptador e ligue a "
                                            "placa de novo.")
                                 .arg(chip, adapter ? adapter->product : QString())
                                 .arg(cause.problem);
                break;
            }
            // When no adapter is attached to the cause, adapterDriverName is asked about the
            // Unknown chip, so the argument is valid even then.
            sentences << QStringLiteral("O adaptador %1 (USB %2) está ligado, mas nenhum driver o assumiu, e por isso "
                                        "não há porta: instale ou carregue o driver dele (sudo modprobe %3) e ligue a "
                                        "placa de novo.")
                             .arg(chip, where,
                                  QString::fromLatin1(quorvex::adapterDriverName(adapter ? adapter->chip
                                                                                          : quorvex::AdapterChip::Unknown)));
            break;
        case PortCause::AdapterWithoutPort:
            // Drivers are joined with commas because an adapter can list more than one; without an
            // adapter that part is empty.
            sentences << QStringLiteral("O adaptador %1 (USB %2) está com o driver %3, mas nenhuma porta apareceu: "
                                        "desligue a placa e ligue de novo.")
                             .arg(chip, where, adapter ? adapter->drivers.join(QStringLiteral(", ")) : QString());
            break;
        case PortCause::TakenByBrltty:
            sentences << QStringLiteral("O adaptador %1 (USB %2) não tem porta porque o brltty (um serviço para "
                                        "displays braille) o tomou: remova o brltty (sudo apt remove brltty) ou "
                                        "desative-o (sudo systemctl mask brltty-udev.service) e ligue a placa de novo.")
                             .arg(chip, where);
            break;
        case PortCause::ModemManagerRunning:
            // Names no adapter, since the service tries each new serial port whichever device it
            // belongs to.
            sentences << QStringLiteral("O ModemManager está rodando: ele abre cada porta serial nova por um tempo para "
                                        "ver se há um modem, e a porta fica ocupada. Espere meio minuto depois de "
                                        "ligar a placa, ou pare-o (sudo systemctl stop ModemManager).");
            break;
        case PortCause::DeviceProblem:
            sentences << QStringLiteral("O adaptador %1 (%2) mostra um problema no Gerenciador de Dispositivos (código "
                                        "%3): desligue a placa e ligue de novo; se o código continuar, reinstale o "
                                        "driver do adaptador.")
                             .arg(chip, adapter ? adapter->product : QString())
                             .arg(cause.problem);
            break;
        case PortCause::NoPermission:
            // Follows the same rule as openFailureText: the group command is offered only when
            // that group may read and write. cause.denied is tested first because the details can
            // be absent.
            if (cause.denied && cause.denied->groupMayReadWrite)
                sentences << QStringLiteral("Seu usuário não pode usar %1: inclua-o no grupo \"%2\" (sudo usermod -aG "
                                            "%2 %3) e entre de novo na sessão.")
                                 .arg(cause.device, cause.denied->group, cause.denied->user);
            else
                sentences << QStringLiteral("Seu usuário não pode usar %1.").arg(cause.device);
            break;
        }
    }
    // Covers an empty list of causes as well as causes no case handles, so the function returns at
    // least one sentence.
    if (sentences.isEmpty())
        sentences << noPortChecklist();
    return sentences.join(u'\n');
}

QString coordinateFormName(quorvex::CoordinateForm form)
{
    switch (form) {
    case quorvex::CoordinateForm::Decimal: return QStringLiteral("graus decimais");
    case quorvex::CoordinateForm::DegreesMinutes: return QStringLiteral("graus e minutos");
    case quorvex::CoordinateForm::DegreesMinutesSeconds: return QStringLiteral("graus, minutos e segundos");
    case quorvex::CoordinateForm::Aprs: return QStringLiteral("forma do APRS");
    }
    return {};
}

// Each text starts with the field's label, so the messages for latitude and longitude can be shown
// together and still be told apart.
QString positionProblemText(const quorvex::PositionProblem &problem)
{
    using quorvex::PositionProblem;
    const QString label = fieldLabel(problem.field);
    switch (problem.kind) {
    case PositionProblem::Empty: return QStringLiteral("%1: vazio.").arg(label);
    case PositionProblem::NotUnderstood:
        return QStringLiteral("%1: não entendi; escreva como -23.5505, -23,5505, 23°33'01.8\"S ou 2333.03S.").arg(label);
    case PositionProblem::WrongHemisphere:
        return QStringLiteral("%1: a letra do hemisfério não é deste campo (N ou S na latitude, E ou W na longitude).")
            .arg(label);
    case PositionProblem::SignAndHemisphere:
        return QStringLiteral("%1: use o sinal \"-\" ou a letra do hemisfério, não os dois.").arg(label);
    case PositionProblem::MinutesOrSeconds:
        return QStringLiteral("%1: minutos e segundos vão de 0 a 59.").arg(label);
    case PositionProblem::OutOfRange:
        // Text and limit come from the problem record, and the limit marker occurs twice, so one
        // number gives both ends: with limit 90 and the text "95" it reads "Latitude: 95 está fora
        // da faixa; deve ser de -90 a 90."
        return QStringLiteral("%1: %2 está fora da faixa; deve ser de -%3 a %3.")
            .arg(label, QString::fromUtf8(problem.text))
            .arg(problem.limit);
    }
    return {};
}

// The rule has already been judged when this is called; nothing is checked again here. The
// settings only supply the interval and the SSID quoted in some texts, so they should be the ones
// that triggered the rule.
QString adviceText(quorvex::AdviceRule rule, const Settings &settings)
{
    using quorvex::AdviceRule;
    // The field comes from the rule's own entry, not from a second list here, so the label follows
    // if a rule is moved to another field.
    const QString label = fieldLabel(quorvex::adviceRuleInfo(rule).field);
    switch (rule) {
    case AdviceRule::PlaceholderCallsign:
        return QStringLiteral("%1: N0CALL é o indicativo de toda placa nova; coloque o seu antes de ir ao ar.").arg(label);
    case AdviceRule::ShortFixedInterval:
        return QStringLiteral("%1: um beacon a cada %2 s congestiona o canal de todos; use %3 s ou mais, ou o "
                              "SmartBeacon.")
            .arg(label)
            .arg(settings.interval)
            .arg(quorvex::kShortestFixedInterval);
    case AdviceRule::FixedStationTooOften:
        // The seconds come from the constant but "10 minutos" is written out, which agrees only
        // while the constant is 600. Change both together.
        return QStringLiteral("%1: uma estação parada enviada a cada %2 s; a cada %3 s (10 minutos) ou mais basta.")
            .arg(label)
            .arg(settings.interval)
            .arg(quorvex::kShortestFixedStationInterval);
    case AdviceRule::WideThreeThree:
        return QStringLiteral("%1: WIDE3-3 repete cada beacon por três saltos em volta, e muitos digipeaters o "
                              "recusam; WIDE1-1 ou WIDE2-1 basta.")
            .arg(label);
    case AdviceRule::WideTwoTwoOnMobile:
        return QStringLiteral("%1: WIDE2-2 numa estação que se move repete cada beacon duas vezes numa área grande; "
                              "WIDE1-1 ou WIDE2-1 basta.")
            .arg(label);
    case AdviceRule::MobileSsidOnFixed:
        // The minus sign belongs to the sentence and the SSID is inserted as a bare number, so 9
        // reads "-9", the way it follows a callsign.
        return QStringLiteral("%1: -%2 diz às outras estações que esta se move (-9 veículo, -7 portátil); uma estação "
                              "fixa costuma não ter SSID.")
            .arg(label)
            .arg(settings.ssid);
    case AdviceRule::NoSsidOnMobile:
        return QStringLiteral("%1: sem SSID é de estação fixa; uma estação que se move costuma usar -9 (veículo) ou "
                              "-7 (portátil).")
            .arg(label);
    case AdviceRule::PositionZeroZero:
        // Only one field's label leads the text, although the advice concerns latitude and
        // longitude together, so the sentence names both.
        return QStringLiteral("%1: a posição 0, 0 fica no mar, ao largo da África; dê a latitude e a longitude da "
                              "estação.")
            .arg(label);
    case AdviceRule::PhgWithoutFixedPosition:
        return QStringLiteral("%1: PHG (potência, altura, ganho, direção) descreve uma estação fixa; numa estação que "
                              "se move, ele não diz nada de útil.")
            .arg(label);
    }
    return {};
}

} // namespace words

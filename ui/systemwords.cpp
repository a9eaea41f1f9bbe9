#include "systemwords.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace systemwords {

namespace {

struct Known {
    int error;
    const char *english; // the C library's words in the C locale, which Qt uses too
    const char16_t *portuguese;
};

// The reasons a file operation of the window can meet. ELOOP, EDQUOT and ETXTBSY are not in
// every C library.
const std::vector<Known> &known()
{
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

// Every wording of a reason that may reach the window, with its Portuguese: the C library's in
// the current locale (the same that link/ and Qt ask for), its English and Qt's own words. A
// wording two numbers share ("Unknown error" on some systems) says nothing and is left out.
struct Wordings {
    QHash<QString, QString> portuguese;
    QRegularExpression reason;
};

const Wordings &wordings()
{
    static const Wordings all = [] {
        Wordings w;
        QHash<QString, int> owner;
        QStringList ambiguous;
        auto add = [&](const QString &text, const Known &k) {
            if (text.isEmpty() || text.startsWith(QLatin1String("Unknown error")))
                return;
            const auto it = owner.constFind(text);
            if (it != owner.cend() && *it != k.error) {
                ambiguous << text;
                return;
            }
            owner.insert(text, k.error);
            w.portuguese.insert(text, QString::fromUtf16(k.portuguese));
        };
        for (const Known &k : known()) {
            add(QString::fromLocal8Bit(std::strerror(k.error)).trimmed(), k);
            add(QString::fromLatin1(k.english), k);
            add(qt_error_string(k.error), k);
        }
        for (const QString &text : ambiguous)
            w.portuguese.remove(text);
        // The longest first, so that "Too many open files in system" is not taken for its start.
        QStringList texts = w.portuguese.keys();
        std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        QStringList escaped;
        for (const QString &text : texts)
            escaped << QRegularExpression::escape(text);
        // A reason stands alone or after a colon, and ends the clause: a file name that happens
        // to hold the same words is left alone.
        w.reason = QRegularExpression(QStringLiteral("(?:^|(?<=: ))(%1)(?=$|[.\\n])").arg(escaped.join(u'|')));
        return w;
    }();
    return all;
}

} // namespace

QString errorText(int error)
{
    for (const Known &k : known()) {
        if (k.error == error)
            return QString::fromUtf16(k.portuguese);
    }
    return {};
}

QString inPortuguese(const QString &message)
{
    // The copies folder's messages, whole.
    static const QRegularExpression cannotMakeFolder(QStringLiteral("^cannot make the folder (.*)$"),
                                                     QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch m = cannotMakeFolder.match(message); m.hasMatch())
        return QStringLiteral("não foi possível criar a pasta %1").arg(m.captured(1));
    if (message == QLatin1String("too many copies in the same second"))
        return QStringLiteral("já há cópias demais com o nome deste segundo");

    const Wordings &w = wordings();
    QString out;
    qsizetype done = 0;
    auto matches = w.reason.globalMatch(message);
    while (matches.hasNext()) {
        const QRegularExpressionMatch m = matches.next();
        out += QStringView(message).mid(done, m.capturedStart(1) - done);
        out += w.portuguese.value(m.captured(1));
        done = m.capturedEnd(1);
    }
    out += QStringView(message).mid(done);
    return out;
}

} // namespace systemwords

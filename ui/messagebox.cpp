#include "messagebox.h"

#include "conversionerror.h"
#include "words.h"

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

namespace toolkit {

QString applicationTitle()
{
    return QStringLiteral("Quorvex APRS Config");
}

QString normalizeLineBreaks(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += u'\n';
            // A CR LF or LF CR pair is one break.
            if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c)
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// A box grows with its text until its buttons leave the screen, and laying out a long text
// holds the window for as long as it takes: what a box shows stops after this many lines or
// characters, whichever comes first. Every message of the program fits well within both.
constexpr int maxBoxLines = 8;
constexpr qsizetype maxBoxChars = 400;
constexpr QChar ellipsis = u'\u2026';
// A text long enough to be cut came from outside and may hold a long run with no place to break
// the line, which makes a box as wide as a small screen and wider. A zero-width space after so
// many characters of such a run lets it wrap, and shows nothing.
constexpr qsizetype maxUnbrokenRun = 40;
constexpr QChar zeroWidthSpace = u'\u200B';
// Joins what is on either side of it into one word for the line breaking, and shows nothing.
constexpr QChar wordJoiner = u'\u2060';

// Where text has to be cut to keep within the box's limits, or -1 when it fits whole. Lines
// are counted as normalizeLineBreaks makes them; a cut comes before a line break and never
// splits a surrogate pair.
qsizetype boxCut(const QString &text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == maxBoxChars)
            return text[i].isLowSurrogate() ? i - 1 : i;
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        if (lines == maxBoxLines)
            return i;
        ++lines;
        if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c)
            ++i;
    }
    return -1;
}

// A Windows path's drive prefix starts at i: a letter, a colon and a separator (the "C:\" of
// "em C:\Users"), the letter not the end of a word. Qt's line breaking may break after the colon,
// which would leave "C:" at the end of one line and the rest of the path on the next.
bool drivePrefixAt(const QString &text, qsizetype i)
{
    if (i < 0 || i + 2 >= text.size())
        return false;
    const QChar letter = text[i];
    const bool asciiLetter = (letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z');
    return asciiLetter && text[i + 1] == u':' && (text[i + 2] == u'\\' || text[i + 2] == u'/')
           && (i == 0 || !text[i - 1].isLetterOrNumber());
}

// The first end characters of text (all of it when end is -1): long runs made breakable, but
// never inside a drive prefix, which is joined to its path; and the ellipsis when it was cut.
QString boxText(const QString &text, qsizetype end)
{
    const bool cut = end >= 0;
    if (!cut)
        end = text.size();
    QString shown;
    shown.reserve(end + end / maxUnbrokenRun + 2);
    qsizetype run = 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text[i];
        const bool inDrivePrefix = drivePrefixAt(text, i - 1) || drivePrefixAt(text, i - 2);
        if (c.isSpace()) {
            run = 0;
        } else if (cut && run >= maxUnbrokenRun && !c.isLowSurrogate() && !inDrivePrefix) {
            shown += zeroWidthSpace;
            run = 1;
        } else {
            ++run;
        }
        shown += c;
        if (drivePrefixAt(text, i - 1) && i + 1 < end)
            shown += wordJoiner;
    }
    return cut ? shown + ellipsis : shown;
}

// What a box copies with Ctrl+C is what it says: without the invisible characters added above,
// so that a path pasted from it is the path.
QString withoutBreakMarks(QString text)
{
    text.remove(zeroWidthSpace);
    text.remove(wordJoiner);
    return text;
}

class Box : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QMessageBox::keyPressEvent(event);
        if (event == QKeySequence::Copy) {
            QClipboard *clipboard = QGuiApplication::clipboard();
            const QString copied = clipboard->text();
            const QString clean = withoutBreakMarks(copied);
            if (clean != copied)
                clipboard->setText(clean);
        }
    }
};

} // namespace

QString shortenForBox(const QString &text)
{
    return boxText(text, boxCut(text));
}

void showMessage(const QString &text)
{
    Box box(QMessageBox::NoIcon, applicationTitle(), normalizeLineBreaks(shortenForBox(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString errorReportText(const QString &message)
{
    // A cut message ends with its ellipsis; the fixed lines below are never cut.
    const qsizetype cut = boxCut(message);
    QString text = boxText(message, cut);
    if (cut < 0 && !text.endsWith(u'.'))
        text += u'.';
    return text
           + QStringLiteral("\n\n") + QCoreApplication::translate("toolkit", "Press OK to ignore and risk data corruption.")
           + QStringLiteral("\r\n") + QCoreApplication::translate("toolkit", "Press Abort to kill the program.");
}

void reportError(const QString &message)
{
    static bool reportOpen = false;
    if (reportOpen)
        std::_Exit(EXIT_FAILURE); // a second error while the first is being reported

    reportOpen = true;
    Box box(QMessageBox::Critical, applicationTitle(), normalizeLineBreaks(errorReportText(message)),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The buttons are the two the text names, whatever words Qt's own translation has for them
    // (in Portuguese it calls Abort "Cancelar", which would read as "go on").
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("toolkit", "OK"));
    box.button(QMessageBox::Abort)->setText(QCoreApplication::translate("toolkit", "Abort"));
    box.setDefaultButton(QMessageBox::Ok);
    // Esc and the close button dismiss the report and go on; only Abort ends the program.
    box.setEscapeButton(QMessageBox::Ok);
    const int answer = box.exec();
    reportOpen = false;
    if (answer == QMessageBox::Abort)
        std::_Exit(EXIT_FAILURE);
}

QString messageOf(const std::exception &error)
{
    if (const auto *conversion = dynamic_cast<const quorvex::ConversionError *>(&error))
        return QString::fromUtf8(conversion->message());
    if (const auto *file = dynamic_cast<const quorvex::FileError *>(&error))
        return words::fileErrorText(*file);
    if (const auto *curl = dynamic_cast<const quorvex::CurlMissing *>(&error))
        return words::curlMissingText(*curl);
    return QString::fromUtf8(error.what());
}

bool ask(QWidget *parent, const QString &text, SafeAnswer safe, const QString &yes, const QString &no)
{
    QMessageBox box(safe == SafeAnswer::No ? QMessageBox::Warning : QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(yes);
    box.button(QMessageBox::No)->setText(no);
    box.setDefaultButton(safe == SafeAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace toolkit

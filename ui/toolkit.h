#pragma once

// The few desktop behaviours the windows rely on that Qt does differently out of the box:
// the message box, the standard error report, opening a web address, fitting a window to its
// visible controls, and the program-versus-user semantics of lists and edit boxes.

#include <QLabel>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace toolkit {

// Title of every message box and of the error report.
QString applicationTitle();

// Modal box: application title, OK only, no icon. CR, LF, CR LF and LF CR each break a line.
// The text is shown as shortenForBox leaves it.
void showMessage(const QString &text);
QString normalizeLineBreaks(const QString &text);
// A text of more than 8 lines or 400 characters is cut there and ends with "…", so that no box
// outgrows the screen; a run of more than 40 characters without a space in what is left gets an
// invisible break chance (a zero-width space) every 40 characters. Every shorter text is
// returned as it is.
QString shortenForBox(const QString &text);

// The text of the standard error report: the message with a full stop appended unless it already
// ends with one, an empty line, then the two fixed lines separated by CR LF. A message too long
// for a box is cut as by shortenForBox and ends with "…" instead of the full stop.
QString errorReportText(const QString &message);
// Shows the report. OK, Esc or the close button: returns and the program goes on. Abort: the
// program ends at once.
// A second error while a report is open ends the program.
void reportError(const QString &message);
QString messageOf(const std::exception &error);

// Every event handler runs through this guard so that no exception crosses a Qt frame.
template <typename Handler>
void guarded(Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        reportError(messageOf(error));
    }
}

// Opening a web address with the user's default program; the result is not looked at by anyone.
// Tests replace the opener to record what would have been opened.
using UrlOpener = std::function<bool(const QString &)>;
void setUrlOpener(UrlOpener opener);
bool openUrl(const QString &address);

// Moves the visible children of window up and left together so that the top-most and left-most
// touch the edges, and sizes the client area to the right-most and lowest of them. Hidden
// children are neither counted nor moved. Returns the client size.
QSize fitToContent(QWidget *window);

// A list ignores an index set below -1 or past its end; -1 clears the selection.
void setListIndex(QComboBox *list, int index);
// Selects the first entry equal to text ignoring case; no equal entry (or empty text) clears.
void setListText(QComboBox *list, const QString &text);

// What an edit box takes of a text the user inserts: one line without control characters. A
// line break (CR LF, CR or LF) or a TAB becomes one blank, so that the words of a pasted "a\nb"
// stay apart; every other control character (below U+0020, and DEL) is removed. The board's
// configuration line ends at a CR or LF and can hold no control byte the next read gives back.
QString insertableText(const QString &text);

// A typing limit that binds only typing and pasting: a text set by the program is kept whole,
// and the user can always delete. A paste, or text committed by a dead key, a compose sequence
// or an input method, is cut to what still fits. Whatever the user inserts (a key's text, a
// paste by shortcut, context menu or middle-click, an input method's commit) goes in as
// insertableText leaves it; a text set by the program is not touched. Dropping text on the box
// is turned off.
void setTypingLimit(QLineEdit *edit, int maxChars);

// Typed-key filter: a typed printable character passes when accept(ch) says so, whether it comes
// as a key press or is committed by a dead key, a compose sequence or an input method (a commit
// is judged as insertableText leaves it). Control chords, navigation keys and text that arrives
// otherwise (program, paste) are not filtered.
using KeyAcceptor = std::function<bool(QChar)>;
void installKeyFilter(QLineEdit *edit, KeyAcceptor accept);

// A control's hint: the mouse-over tip, broken into lines of at most kHintLineLength characters
// at blanks (Qt shows a plain tip on one line however long it is, and wraps a rich-text one
// into a narrow column), and the same text whole as the accessible description.
constexpr qsizetype kHintLineLength = 60;
void setHint(QWidget *control, const QString &text);
QString breakIntoLines(const QString &text, qsizetype lineLength);

// A label that acts as a link: a click, or Enter or Space while it has the keyboard focus (it
// takes it from Tab, and shows it by underlining its text). Its plain text is drawn as any
// label's: a QLabel that takes the focus otherwise builds a text document with its editing
// machinery for its one line, a quarter of a megabyte of the window's memory and nothing on
// the screen.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void underline(bool on);
};

// True when text in `font` is drawn inside the box its metrics promise (ascent above the
// baseline, descent below), as the font engine in use really draws it. A system whose default
// face is missing may fall back to one whose drawing and metrics disagree (Wine's GDI engine
// with a math face for "MS Shell Dlg"): edit boxes then centre by the metrics and the text
// lands on their top edge, cut off.
bool drawsWithinMetrics(const QFont &font);
// Keeps the application's default font when it draws within its metrics; otherwise puts the
// "Sans" faces in its place at the same size. Call once the application object exists.
void settleDefaultFont();

// A PNG of the program's own resources (":/..."), decoded by Qt's built-in PNG reader alone.
// Left to find the format itself, an image reader first loads every image format plugin on the
// system (JPEG, GIF, ICO and whatever else is installed) to ask each whether it reads the file,
// and they stay loaded for the rest of the run. A null image when there is no such resource or
// it is not a PNG.
QImage pngResource(const QString &path);
// A window icon of the given PNG resources, one size each, read as pngResource does.
QIcon pngResourceIcon(const QStringList &paths);
// The chart's and the port chooser's window icon: the 64 px picture.
QIcon smallWindowIcon();

// The faces that stand for the family names the layout asks for, best first. The layout's widths
// were measured with Arial-metric faces; Liberation Sans and Arimo share those metrics.
QStringList sansFamilies();
QStringList arialFamilies();

} // namespace toolkit

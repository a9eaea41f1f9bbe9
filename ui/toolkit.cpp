#include "toolkit.h"

#include "conversionerror.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QBuffer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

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

// The first cut characters of text, long runs made breakable, and the ellipsis.
QString cutText(const QString &text, qsizetype cut)
{
    QString shown;
    shown.reserve(cut + cut / maxUnbrokenRun + 1);
    qsizetype run = 0;
    for (qsizetype i = 0; i < cut; ++i) {
        const QChar c = text[i];
        if (c.isSpace()) {
            run = 0;
        } else if (run >= maxUnbrokenRun && !c.isLowSurrogate()) {
            shown += zeroWidthSpace;
            run = 1;
        } else {
            ++run;
        }
        shown += c;
    }
    return shown + ellipsis;
}

} // namespace

QString shortenForBox(const QString &text)
{
    const qsizetype cut = boxCut(text);
    return cut < 0 ? text : cutText(text, cut);
}

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), normalizeLineBreaks(shortenForBox(text)), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString errorReportText(const QString &message)
{
    // A cut message ends with its ellipsis; the fixed lines below are never cut.
    const qsizetype cut = boxCut(message);
    QString text = cut < 0 ? message : cutText(message, cut);
    if (cut < 0 && !text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");
}

void reportError(const QString &message)
{
    static bool reportOpen = false;
    if (reportOpen)
        std::_Exit(EXIT_FAILURE); // a second error while the first is being reported

    reportOpen = true;
    QMessageBox box(QMessageBox::Critical, applicationTitle(), normalizeLineBreaks(errorReportText(message)),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The buttons are the two the text names, whatever words Qt's own translation has for them
    // (in Portuguese it calls Abort "Cancelar", which would read as "go on").
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Abort)->setText(QStringLiteral("Abort"));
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
    return QString::fromUtf8(error.what());
}

namespace {
UrlOpener &urlOpener()
{
    static UrlOpener opener = [](const QString &address) {
        return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    };
    return opener;
}
} // namespace

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool openUrl(const QString &address)
{
    return urlOpener()(address);
}

QSize fitToContent(QWidget *window)
{
    QList<QWidget *> visible;
    for (QObject *child : window->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->isHidden())
            visible.append(widget);
    }
    if (visible.isEmpty())
        return window->size();

    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const QWidget *w : visible) {
        left = std::min(left, w->x());
        top = std::min(top, w->y());
        right = std::max(right, w->x() + w->width());
        bottom = std::max(bottom, w->y() + w->height());
    }
    for (QWidget *w : visible)
        w->move(w->x() - left, w->y() - top);
    const QSize client(right - left, bottom - top);
    window->setFixedSize(client);
    return client;
}

void setListIndex(QComboBox *list, int index)
{
    if (index < -1 || index >= list->count())
        return;
    list->setCurrentIndex(index);
}

void setListText(QComboBox *list, const QString &text)
{
    int found = -1;
    if (!text.isEmpty()) {
        for (int i = 0; i < list->count(); ++i) {
            if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
    }
    list->setCurrentIndex(found);
}

namespace {

bool isControlCharacter(QChar c)
{
    return c.unicode() < 32 || c.unicode() == 127;
}

bool isTypedCharacter(const QString &text)
{
    return !text.isEmpty() && !isControlCharacter(text[0]);
}

} // namespace

QString insertableText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\t') {
            out += u' ';
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i; // CR LF is one line break
        } else if (!isControlCharacter(c)) {
            out += c;
        }
    }
    return out;
}

namespace {

// Qt's own limit (setMaxLength) also cuts texts set by the program, so the limit is kept here,
// where typing and pasting arrive: keys, the paste shortcut, the context menu and middle-click.
// Control characters are kept out at the same places.
class TypingLimit : public QObject
{
public:
    TypingLimit(QLineEdit *edit, int maxChars)
        : QObject(edit)
        , m_edit(edit)
        , m_maxChars(maxChars)
    {
        // A drop would pass by the limit and by insertableText: the box takes none.
        edit->setAcceptDrops(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->matches(QKeySequence::Paste)) {
                paste(QClipboard::Clipboard);
                return true;
            }
            const QString typed = key->text();
            if (!isTypedCharacter(typed))
                break; // a key the box does not insert: editing, navigation, a control character
            // The box inserts a key's whole text when it begins with a printable character; a
            // key that brings more than one character (some keyboard tools and input methods do)
            // may carry a control character behind it.
            const QString line = insertableText(typed);
            if (room() < line.size())
                return true;
            if (line != typed) {
                const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
                if (!chord && !m_edit->isReadOnly())
                    m_edit->insert(line);
                return true;
            }
            break;
        }
        case QEvent::InputMethod: {
            // Dead keys, compose sequences and input methods commit their text here, not as a
            // key press: the same rules apply, control characters out, cut to what still fits.
            auto *input = static_cast<QInputMethodEvent *>(event);
            const QString commit = input->commitString();
            QString kept = insertableText(commit);
            const qsizetype fits = std::max<qsizetype>(0, room() + input->replacementLength());
            if (kept.size() > fits) {
                kept.truncate(fits);
                if (!kept.isEmpty() && kept.back().isHighSurrogate())
                    kept.chop(1); // never half a character
            }
            if (kept != commit)
                input->setCommitString(kept, input->replacementStart(), input->replacementLength());
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton) {
                if (QGuiApplication::clipboard()->supportsSelection())
                    paste(QClipboard::Selection);
                return true;
            }
            break;
        case QEvent::ContextMenu: {
            QMenu *menu = m_edit->createStandardContextMenu();
            if (QAction *pasteAction = findPasteAction(menu)) {
                disconnect(pasteAction, &QAction::triggered, nullptr, nullptr);
                connect(pasteAction, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The standard menu's paste entry. Qt names it "edit-paste" only from 6.5 on; before, it is
    // known by its caption, which Qt makes of QLineEdit's "&Paste" and a tab with the shortcut.
    static QAction *findPasteAction(QMenu *menu)
    {
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")
                || action->text().section(u'\t', 0, 0) == caption)
                return action;
        }
        return nullptr;
    }

    // Characters the user may still add; a text set longer by the program leaves no room, but
    // never blocks deleting.
    qsizetype room() const
    {
        const qsizetype kept = m_edit->text().size() - m_edit->selectedText().size();
        return m_maxChars - kept;
    }

    void paste(QClipboard::Mode mode)
    {
        if (m_edit->isReadOnly())
            return;
        QString text = insertableText(QGuiApplication::clipboard()->text(mode));
        const qsizetype fits = std::max<qsizetype>(0, room());
        if (text.size() > fits)
            text.truncate(fits);
        if (!text.isEmpty() || m_edit->hasSelectedText())
            m_edit->insert(text);
    }

    QLineEdit *m_edit;
    int m_maxChars;
};

} // namespace

void setTypingLimit(QLineEdit *edit, int maxChars)
{
    edit->installEventFilter(new TypingLimit(edit, maxChars));
}

namespace {
class KeyFilter : public QObject
{
public:
    KeyFilter(QObject *parent, KeyAcceptor accept)
        : QObject(parent)
        , m_accept(std::move(accept))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
            const QString text = key->text();
            if (!chord && isTypedCharacter(text)) {
                if (text.size() == 1)
                    return !m_accept(text[0]); // a refused key is discarded before it reaches the box
                // A key that brings several characters (keyboard tools, some input methods): each
                // is judged as a key of its own would be, as insertableText leaves it; what passes
                // goes on as one key.
                QString kept;
                for (const QChar c : insertableText(text)) {
                    if (m_accept(c))
                        kept += c;
                }
                if (kept == text)
                    return QObject::eventFilter(watched, event);
                if (!kept.isEmpty()) {
                    QKeyEvent passed(QEvent::KeyPress, Qt::Key_unknown, key->modifiers(), kept, key->isAutoRepeat());
                    QCoreApplication::sendEvent(watched, &passed);
                }
                return true;
            }
        } else if (event->type() == QEvent::InputMethod) {
            // Text from dead keys, compose sequences and input methods: each character is
            // judged as if it had been typed, a line break as the blank it becomes.
            auto *input = static_cast<QInputMethodEvent *>(event);
            const QString commit = input->commitString();
            QString kept;
            for (const QChar c : insertableText(commit)) {
                if (m_accept(c))
                    kept += c;
            }
            if (kept != commit)
                input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyAcceptor m_accept;
};
} // namespace

void installKeyFilter(QLineEdit *edit, KeyAcceptor accept)
{
    edit->installEventFilter(new KeyFilter(edit, std::move(accept)));
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setFocusPolicy(Qt::TabFocus);
}

bool LinkLabel::event(QEvent *event)
{
    // QLabel builds the text document when it is polished, for a label that takes the focus;
    // QFrame gets the event as QLabel would pass it on.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::focusInEvent(QFocusEvent *event)
{
    // Not QLabel's, which builds the text document too.
    QFrame::focusInEvent(event);
    underline(true);
}

void LinkLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    underline(false);
}

void LinkLabel::underline(bool on)
{
    QFont shown = font();
    shown.setUnderline(on);
    setFont(shown);
}

// Given as a list, not looked up: enumerating the installed families costs start-up time, and
// the font system picks the first face that is there.
QString breakIntoLines(const QString &text, qsizetype lineLength)
{
    QString out;
    qsizetype lineStart = 0;
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    for (const QString &word : words) {
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > lineLength) {
            out += u'\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += u' ';
        }
        out += word;
    }
    return out;
}

void setHint(QWidget *control, const QString &text)
{
    control->setToolTip(breakIntoLines(text, kHintLineLength));
    control->setAccessibleDescription(text);
}

bool drawsWithinMetrics(const QFont &font)
{
    // An edit box, drawn as the screen would show it, twice as tall as the text needs: its text
    // must sit around the middle. Capitals with accents and letters with descenders give the
    // full height a text box must hold.
    const QFontMetrics metrics(font);
    const int height = std::max(1, metrics.height());
    QLineEdit box;
    box.setFont(font);
    box.setFrame(false);
    box.setText(QStringLiteral("ÁÇÊgjpqy|N0"));
    box.resize(metrics.horizontalAdvance(box.text()) + 16, 3 * height);
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = image.pixel(0, 0);
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qGray(row[x]) - qGray(ground)) > 96) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
        }
    }
    if (top < 0)
        return false; // nothing drawn at all is no font to show text in
    // Ink from the top row or down to the last one was cut off; a text that is drawn where its
    // metrics say stays a good way from both.
    const int middle = (top + bottom) / 2;
    return top > 0 && bottom < image.height() - 1 && std::abs(middle - image.height() / 2) <= height / 2;
}

void settleDefaultFont()
{
    if (drawsWithinMetrics(QApplication::font()))
        return;
    QFont font = QApplication::font();
    font.setFamilies(sansFamilies());
    QApplication::setFont(font);
}

QStringList sansFamilies()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")};
}

QStringList arialFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"), QStringLiteral("Sans Serif")};
}

QImage pngResource(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    // The bytes where rcc stored them (unpacked if it packed them), through an unbuffered device:
    // a file would copy them once more through its read buffer. The format named and no
    // guessing: no plugin is asked.
    QByteArray bytes = resource.uncompressedData();
    QBuffer device(&bytes);
    QImageReader reader(&device, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon pngResourceIcon(const QStringList &paths)
{
    QIcon icon;
    for (const QString &path : paths) {
        const QImage image = pngResource(path);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon smallWindowIcon()
{
    return pngResourceIcon({QStringLiteral(":/icons/quorvex-64.png")});
}

} // namespace toolkit

#include "toolkit.h"

#include "conversionerror.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QComboBox>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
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

void showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), normalizeLineBreaks(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString errorReportText(const QString &message)
{
    QString text = message;
    if (!text.endsWith(u'.'))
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
    box.setDefaultButton(QMessageBox::Ok);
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

bool isTypedCharacter(const QString &text)
{
    return !text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127;
}

// Qt's own limit (setMaxLength) also cuts texts set by the program, so the limit is kept here,
// where typing and pasting arrive: keys, the paste shortcut, the context menu and middle-click.
class TypingLimit : public QObject
{
public:
    TypingLimit(QLineEdit *edit, int maxChars)
        : QObject(edit)
        , m_edit(edit)
        , m_maxChars(maxChars)
    {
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
            if (isTypedCharacter(key->text()) && room() < key->text().size())
                return true;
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
            if (auto *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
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
        QString text = QGuiApplication::clipboard()->text(mode);
        text.replace(u'\n', u' ').remove(u'\r');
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
            if (!chord && text.size() == 1 && isTypedCharacter(text) && !m_accept(text[0]))
                return true; // discarded before it reaches the box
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

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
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

} // namespace toolkit

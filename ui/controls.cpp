#include "controls.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <climits>

namespace toolkit {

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
        // Qt's own word, looked up in Qt's translation (the catalogue of this program has none).
        static const char *const qtContext = "QLineEdit";
        static const char *const qtPaste = "&Paste";
        const QString caption = QCoreApplication::translate(qtContext, qtPaste);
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

public:
    std::function<bool(const QString &)> whole;

private:
    void paste(QClipboard::Mode mode)
    {
        if (m_edit->isReadOnly())
            return;
        QString text = insertableText(QGuiApplication::clipboard()->text(mode));
        if (whole && whole(text)) {
            m_edit->selectAll();
            m_edit->insert(text);
            return;
        }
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

void setWholePaste(QLineEdit *edit, std::function<bool(const QString &)> whole)
{
    for (QObject *child : edit->children())
        if (auto *limit = dynamic_cast<TypingLimit *>(child))
            limit->whole = whole;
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

} // namespace toolkit

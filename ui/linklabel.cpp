#include "linklabel.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace toolkit {

namespace {
UrlOpener &urlOpener()
{
    static UrlOpener opener = [](const QString &address) {
        return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
    };
    return opener;
}
} // namespace

namespace {

// A LinkLabel as a screen reader meets it: a link named by its text, pressed as a click.
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<LinkLabel *>(widget())->clicked();
    }
};

QAccessibleInterface *windowRoles(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("toolkit::LinkLabel"))
        return new LinkAccessible(static_cast<LinkLabel *>(widget));
    // The program's own top-level windows: frames, not plain panes.
    if (widget->isWindow() && className.startsWith(u'T') && className.size() == 6
        && className.startsWith(QLatin1String("TForm")))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void describeWindowRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

void setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

bool openUrl(const QString &address)
{
    return urlOpener()(address);
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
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

} // namespace toolkit

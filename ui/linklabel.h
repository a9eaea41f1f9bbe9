#pragma once

// A label that acts as a link, and the opening of a web address it leads to.

#include <QLabel>
#include <QString>

#include <functional>

namespace toolkit {

// Opening a web address with the user's default program; the result is not looked at by anyone.
// Tests replace the opener to record what would have been opened.
using UrlOpener = std::function<bool(const QString &)>;
void setUrlOpener(UrlOpener opener);
bool openUrl(const QString &address);

// A label that acts as a link: a click, or Enter or Space while it has the keyboard focus (it
// takes it from Tab, and shows it by underlining its text).
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void underline(bool on);
};

} // namespace toolkit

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
// takes it from Tab, and shows it by underlining its text). Its plain text is drawn as any
// label's: a QLabel that takes the focus otherwise builds a text document with its editing
// machinery for its one line, a quarter of a megabyte of the window's memory and nothing on
// the screen.
// Screen readers meet the main window as a frame and a LinkLabel as a link they can press.
void describeWindowRoles();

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

} // namespace toolkit

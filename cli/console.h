#pragma once

// The workshop's terminal: lines as they come, and on a terminal a summary that stays below
// them, on one line redrawn in place. Where standard error is no terminal, lines alone.

#include <QByteArray>
#include <QString>

namespace cli {

class Console
{
public:
    Console();

    bool isTerminal() const { return terminal_; }
    void line(const QString &text);
    void setSummary(QString summary);
    void bell();
    // The summary line is wiped before the last words.
    void finish();

private:
    int columns() const;
    static void write(const QByteArray &bytes);

    bool terminal_ = false;
    QByteArray summary_;
};

} // namespace cli

#pragma once

// What the windows' controls do that Qt does otherwise out of the box: lists and edit boxes that
// tell the program's changes from the user's, typing limits and filters, hints, and a window
// fitted to its visible controls.

#include <QSize>
#include <QString>

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace toolkit {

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
// A pasted text for which `whole` is true goes in whole in place of the box's text, past the
// typing limit: a position pasted in another form, which the window then turns into the board's.
void setWholePaste(QLineEdit *edit, std::function<bool(const QString &)> whole);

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

} // namespace toolkit

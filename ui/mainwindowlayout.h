#pragma once

// Where the main window's controls stand on its design surface, what each is called for a screen
// reader, the hint the mouse shows over it, and the tab order: one table row for each control.

#include <QRect>

class QWidget;

namespace mainwindowlayout {

// The places of the controls beside the specified ones (the window moves every visible control
// 12 px up when it fits itself, and leaves hidden ones where they are). The file buttons stand in
// the band under the read button, left of the status line's centred text and above the writing
// caption and the progress bar that a write shows there (they stand where they were designed);
// the picture stands right of the symbol's caption, over the right end of its box.
inline constexpr QRect kOpenButton{12, 99, 122, 21};
inline constexpr QRect kSaveButton{140, 99, 122, 21};
inline constexpr QRect kSymbolPicture{168, 345, 24, 24};
// The line that names what changed since the read stands right of the telemetry caption, on its
// row, above the write button.
inline constexpr QRect kChangesLine{404, 530, 342, 26};

// Puts every control of the layout table, found among the window's children by its name, in its
// place, and each edit box's caption ("<name>Label") directly above its box.
void placeControls(QWidget &window);

// Names each control after the label that stands with it, gives it its hint and puts the
// controls in the table's tab order. Returns the last control of that order.
QWidget *describeControls(QWidget &window);

} // namespace mainwindowlayout

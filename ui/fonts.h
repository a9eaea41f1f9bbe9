#pragma once

// The faces the windows are drawn in, and the check that keeps edit boxes' text from being cut
// off where the system's default face draws outside its own metrics.

#include <QFont>
#include <QStringList>

namespace toolkit {

// True when text in `font` is drawn inside the box its metrics promise (ascent above the
// baseline, descent below), as the font engine in use really draws it. A system whose default
// face is missing may fall back to one whose drawing and metrics disagree (Wine's GDI engine
// with a math face for "MS Shell Dlg"): edit boxes then centre by the metrics and the text
// lands on their top edge, cut off.
bool drawsWithinMetrics(const QFont &font);
// Keeps the application's default font when it draws within its metrics; otherwise puts the
// "Sans" faces in its place at the same size. Call once the application object exists.
void settleDefaultFont();

// The faces that stand for the family names the layout asks for, best first. The layout's widths
// were measured with Arial-metric faces; Liberation Sans and Arimo share those metrics.
QStringList sansFamilies();
QStringList arialFamilies();

} // namespace toolkit

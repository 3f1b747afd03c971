// Windows laid out by hand in twips for their English texts, grown where a translation needs more room, and
// mirrored for a right-to-left language.
#pragma once

#include <QList>

class QWidget;

// Room beside a window's title, in pixels, for what the window manager's title bar puts beside the text: its
// icon, buttons and margins. Openbox centres the title across the bar with the icon on one side and three buttons
// on the other, so the text needs this much on both sides together: with 80, "Réflexion de l’ordinateur" was cut.
inline constexpr int kTitleBarRoom = 120;

// Between a label that grew and the control right of it, in pixels: a caption must not touch its box.
inline constexpr int kLabelGap = 6;

// Whether the container may grow wider: a dialog may; the main window's width is the board's.
enum class FitWidth { Grow, Fixed };

// Fits the controls, placed at their English geometry, to their texts in the language the program speaks now,
// then mirrors their places inside the container when it is laid out right to left.
// - A label's text may take the free room to its right (up to the next control beside it, or to where the
//   rightmost control ends) but for kLabelGap; what it needs beyond that pushes the controls beside it (right of
//   it and overlapping its band) by as much. A word-wrapped label first widens so, as far as its text wants, then wraps
//   onto more lines: growing taller by n pushes the controls below it (under it and overlapping its columns) by n,
//   keeping the gap beneath it. A push button widens by what its caption lacks and pushes its neighbours by as much.
// - Controls that shared a left (or top) edge keep sharing it, so the columns and rows of a layout stay aligned.
// - A plain QWidget or QFrame among the controls is a container of its own: its children are fitted first, and
//   its growth pushes its neighbours.
// - With FitWidth::Grow the container grows to hold everything with its old margins, and a window to show its
//   whole title; with FitWidth::Fixed a control without text that ends where the rightmost control ends (the
//   status row's bars) keeps its right edge, giving up width for the texts left of it.
// Where every text fits (English), nothing moves: a no-op by construction, not by a test of the language.
void Fit_To_Texts(QWidget& container, const QList<QWidget*>& controls, FitWidth width);

// Every child control of the window, as above, the window growing as needed.
void Fit_To_Texts(QWidget& window);

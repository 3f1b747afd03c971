// The fonts of the game's dialogs: a narrow sans serif at the pixel sizes their twip layouts were drawn for.
#pragma once

#include <QFont>

// The standard dialog text (8.25 point on a 96 dpi screen): every fixed text of
// the dialogs fits its box in it, the help page's long labels included.
QFont Dialog_Font();

// The larger labels of the Custom field dialogs (9.75 point).
QFont Dialog_Large_Font();

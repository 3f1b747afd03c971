#include "dialogs/DialogFont.h"

namespace {

QFont Narrow_Sans(int pixels) {
    // Condensed: the layouts were drawn for a narrow font, and the help page's
    // labels only wrap into their two or three lines in one. It comes with
    // fonts-dejavu-extra, which tools/setup.sh installs.
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setStyleHint(QFont::SansSerif);
    // Pixels, not points, so the text keeps its size against the twip layout whatever the screen's dpi.
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

QFont Dialog_Font() { return Narrow_Sans(10); }

QFont Dialog_Large_Font() { return Narrow_Sans(12); }

/*
 * Gives each game dialog a fixed frame sized in twips, the dialog font, modal showing, and a flag
 * for its keeper to destroy it.
 */
#include "dialogs/HidingDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "dialogs/DialogFont.h"
#include "look/Geometry.h"

HidingDialog::HidingDialog(QWidget* parent, const QString& caption, int clientWidthTwips, int clientHeightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(caption);
    setFont(Dialog_Font());
    setFixedSize(Twips(clientWidthTwips), Twips(clientHeightTwips));
    setSizeGripEnabled(false);
}

void HidingDialog::Show_Modal() { exec(); }

// The base handler runs first; an ignored close leaves the flag clear, so the dialog stays
// reusable.
void HidingDialog::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    // Accepted: the window has hidden itself and is done with.
    if (event->isAccepted()) closedByCloseBox_ = true;
}

void HidingDialog::keyPressEvent(QKeyEvent* event) {
    // Escape is always consumed, so QDialog's own Escape handling never runs; only windows that
    // called Let_Escape_Hide hide on it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (escapeHides_) hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

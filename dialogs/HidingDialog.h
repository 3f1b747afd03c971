// A modal window that its buttons only hide and its close box destroys: the lifetime every game dialog shares.
#pragma once

#include <QDialog>

class QCloseEvent;
class QKeyEvent;

class HidingDialog : public QDialog {
    Q_OBJECT

public:
    // A fixed dialog border with a close box, no minimise or maximise; client area in twips.
    HidingDialog(QWidget* parent, const QString& caption, int clientWidthTwips, int clientHeightTwips);

    // Shows the window modally; returns when a button has hidden it or the close box has closed it.
    void Show_Modal();
    // True once the close box has closed the window: its keeper then destroys it.
    bool Closed_By_Close_Box() const { return closedByCloseBox_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // A dialog that asks something has no button for Escape, so Escape does
    // nothing there; a window that only shows something hides on it, as its
    // OK button hides it.
    void keyPressEvent(QKeyEvent* event) override;
    void Let_Escape_Hide() { escapeHides_ = true; }

private:
    bool closedByCloseBox_ = false;
    bool escapeHides_ = false;
};

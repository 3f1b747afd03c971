// Keeps one dialog: created on its first touch, kept while hidden, destroyed by its close box.
#pragma once

#include <QPointer>

class QWidget;

// Dialog derives from HidingDialog and is constructed from the parent alone;
// its constructor is its Load handler (builds it and places it on the screen).
template <class Dialog>
class DialogKeeper {
public:
    explicit DialogKeeper(QWidget* parent = nullptr) : parent_(parent) {}
    // A dialog the parent has not already destroyed goes with its keeper.
    ~DialogKeeper() { delete dialog_.data(); }
    DialogKeeper(const DialogKeeper&) = delete;
    DialogKeeper& operator=(const DialogKeeper&) = delete;

    // The dialog, created now with its creation values if there is none. One
    // closed with its close box is destroyed here, when nobody is inside it, so
    // the touch meets a new one (Tag None, creation values, Load position).
    Dialog& Touch() {
        if (dialog_ && dialog_->Closed_By_Close_Box()) delete dialog_.data();
        if (!dialog_) dialog_ = new Dialog(parent_);
        return *dialog_;
    }

    // Shows the dialog modally.
    void Show() { Touch().Show_Modal(); }

    // The dialog if a live one exists now, without creating it.
    Dialog* Existing() const {
        return dialog_ && !dialog_->Closed_By_Close_Box() ? dialog_.data() : nullptr;
    }

private:
    QWidget* parent_;
    QPointer<Dialog> dialog_;
};

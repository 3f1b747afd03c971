// A number box of the Custom field dialogs: disabled multi-line text box, right-aligned dark grey text.
#pragma once

#include <QString>
#include <QTextEdit>

class NumberBox : public QTextEdit {
    Q_OBJECT

public:
    explicit NumberBox(QWidget* parent);

    // The box's text exactly as set, line breaks included ("2" followed by CR LF).
    QString Text() const { return text_; }
    void Set_Text(const QString& text);

private:
    QString text_;
};

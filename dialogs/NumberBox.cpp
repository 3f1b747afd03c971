#include "dialogs/NumberBox.h"

#include <QPalette>
#include <QTextDocument>
#include <QTextOption>

NumberBox::NumberBox(QWidget* parent) : QTextEdit(parent) {
    // Disabled: the user can neither type in the box nor give it the focus;
    // only the dialog's spinner writes it.
    setEnabled(false);
    setReadOnly(true);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is only 21 pixels high: a thin margin keeps the line whole.
    document()->setDocumentMargin(1);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document()->setDefaultTextOption(option);

    QPalette colours = palette();
    const QColor darkGrey(64, 64, 64);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Text, darkGrey);
        // Disabled, the box still shows its usual white face.
        colours.setColor(group, QPalette::Base, colours.color(QPalette::Active, QPalette::Base));
    }
    setPalette(colours);
}

void NumberBox::Set_Text(const QString& text) {
    text_ = text;
    setPlainText(text);
}

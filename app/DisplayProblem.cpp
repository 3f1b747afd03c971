#include "app/DisplayProblem.h"

#include <QCoreApplication>
#include <utility>

DisplayProblem::DisplayProblem(const char* text, QStringList words, std::vector<DisplayProblem> reasons)
    : text_(text), words_(std::move(words)), reasons_(std::move(reasons)) {}

QString DisplayProblem::Text() const {
    if (Is_None()) return {};
    QStringList fill = words_;
    for (const DisplayProblem& reason : reasons_) fill << reason.Text();
    // In one pass, unlike a chain of QString::arg: a display's or a socket's name may hold a "%2" of its own.
    const QString text = QCoreApplication::translate("DisplayCheck", text_);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && n >= 1 && n <= fill.size()) {
            out += fill[n - 1];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

DisplayProblem DisplayProblem::Both(DisplayProblem first, DisplayProblem second) {
    //: Two reasons why no display opens, the first about one kind of display, the second about another
    return DisplayProblem(QT_TRANSLATE_NOOP("DisplayCheck", "%1; %2"), {}, {std::move(first), std::move(second)});
}

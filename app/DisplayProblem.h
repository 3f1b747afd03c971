// Why no display can be opened: a sentence of the program's, kept untranslated with what fills its blanks. The
// display is chosen before the program's language is loaded, and only a failed start prints the reason, so the
// words are looked up when it is printed, whole sentences and clauses, never glued from pieces.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class DisplayProblem {
public:
    DisplayProblem() = default;
    // text: the English source, marked QT_TRANSLATE_NOOP("DisplayCheck", ...); its %1, %2, ... are the words first,
    // then the reasons it is made of (a reason inside a reason: "-platform asks for xcb, but ...").
    explicit DisplayProblem(const char* text, QStringList words = {}, std::vector<DisplayProblem> reasons = {});

    bool Is_None() const { return text_ == nullptr; }
    // In the language installed in the application when asked (English without one).
    QString Text() const;

    // Two reasons, one after the other, in one sentence ("...; ..."), as the language joins them.
    static DisplayProblem Both(DisplayProblem first, DisplayProblem second);

    friend bool operator==(const DisplayProblem& a, const DisplayProblem& b) { return a.Text() == b.Text(); }

private:
    const char* text_ = nullptr;
    QStringList words_;
    std::vector<DisplayProblem> reasons_;
};

// What a name box takes: at most 25 characters, each one tessel.dat can hold and read back whole.
#pragma once

#include <QValidator>

class BestWinsNameValidator final : public QValidator {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 25;

    using QValidator::QValidator;

    // Acceptable, or Invalid (the keystroke or paste is refused): no double quote (the file does
    // not escape it), no control character (it would end the record), nothing Windows-1252 lacks.
    State validate(QString& input, int& pos) const override;
};

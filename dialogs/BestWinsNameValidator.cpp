/*
 * Checks the whole text on each edit. It counts code points rather than UTF-16 units, so a
 * character outside the BMP counts once against kMaxLength.
 */
#include "dialogs/BestWinsNameValidator.h"

#include "records/BestWinsCp1252.h"

QValidator::State BestWinsNameValidator::validate(QString& input, int& /*pos*/) const {
    const QList<uint> characters = input.toUcs4();
    if (characters.size() > kMaxLength) return Invalid;
    for (uint c : characters) {
        if (c == '"' || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return Invalid;
        if (!Cp1252_Holds(static_cast<char32_t>(c))) return Invalid;
    }
    return Acceptable;
}

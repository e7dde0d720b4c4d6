/*
 * Counts a text in code points and makes that count the limit of a line edit, through a validator
 * the edit owns.
 */
#include "gui/common/CharacterLimit.h"

#include <QLineEdit>

namespace zel {

CCharacterLimitValidator::CCharacterLimitValidator(int limit, QObject* parent)
    : QValidator(parent), m_limit(limit) {}

int CCharacterLimitValidator::CharacterCount(const QString& text) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a complete pair is taken as one; a lone surrogate counts by itself. A letter
        // followed by a pair is three units but two characters.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

QValidator::State CCharacterLimitValidator::validate(QString& input, int&) const {
    return CharacterCount(input) <= m_limit ? Acceptable : Invalid;
}

void LimitCharacters(QLineEdit* edit, int limit) {
    // Every character takes one or two UTF-16 units; the validator does the counting.
    edit->setMaxLength(limit * 2);
    edit->setValidator(new CCharacterLimitValidator(limit, edit));
}

} // namespace zel

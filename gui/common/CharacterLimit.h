#pragma once
// A line edit's length limit in characters as a person counts them. QLineEdit::setMaxLength counts
// UTF-16 units, so a character beyond the Basic Multilingual Plane would count twice; with this
// limit the field refuses the keystroke or paste that would pass the limit, and the text is never
// cut silently.
#include <QValidator>

class QLineEdit;

namespace zel {

class CCharacterLimitValidator : public QValidator {
    Q_OBJECT

public:
    CCharacterLimitValidator(int limit, QObject* parent);
    State validate(QString& input, int& pos) const override;
    // Characters (code points) of a text.
    static int CharacterCount(const QString& text);

private:
    int m_limit;
};

// Limits `edit` to `limit` characters.
void LimitCharacters(QLineEdit* edit, int limit);

} // namespace zel

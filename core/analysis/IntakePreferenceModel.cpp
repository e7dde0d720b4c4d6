/*
 * Holds the eight edits of the preference dialog as text and turns them into ranges only on OK.
 * The constructor fills them from the settings or the suggestions; SetEditText and UseRda then
 * change the text alone. Ok works in two passes, checking everything before it writes to the
 * settings and the goals. The settings store and the question interface are kept by reference, so
 * both must outlive the model.
 */
#include "core/analysis/IntakePreferenceModel.h"

#include "core/common/Settings.h"

#include <algorithm>
#include <optional>

namespace zel {

namespace {

constexpr const char* kSection = "NIP";

// Gives "F1" to "F4" and "T1" to "T4". The one-character string is needed because adding to a bare
// char would be arithmetic.
std::string Key(char kind, int line) {
    return std::string(1, kind) + std::to_string(line);
}

// A line's value as the dialog holds it: 16 bits.
std::string ShownValue(std::int32_t value) {
    // A value beyond 16 bits wraps: 40000 shows as -25536, which Ok then refuses as out of range
    // until it is changed.
    return std::to_string(static_cast<std::int16_t>(value));
}

// The framework's integer exchange: optional blanks, an optional sign, digits, optional blanks.
// Numbers too long for any edit are out of range rather than wrapped.
std::optional<long long> ParseInteger(const std::string& text) {
    std::size_t i = 0;
    auto blank = [&](std::size_t k) { return k < text.size() && (text[k] == ' ' || text[k] == '\t'); };
    while (blank(i))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::size_t digits = 0;
    long long value = 0;
    // Digits are still consumed and counted once the value has reached a million, but no longer
    // added. 12345678901 stops at 1234567, so the number cannot overflow and still fails the range
    // check.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits)
        if (value < 1000000)
            value = value * 10 + (text[i] - '0');
    while (blank(i))
        ++i;
    // Refuses text without a digit, such as a lone sign, and anything left over, as in "12a" or "1
    // 2".
    if (digits == 0 || i != text.size())
        return std::nullopt;
    return negative ? -value : value;
}

CPreferenceRanges SuggestedFor(CSettingsStore& settings, IAskUser& ask) {
    return SuggestedRanges(ComputeRequirements(settings, ask).value_or(CNutrientVector{}));
}

} // namespace

CIntakePreferenceModel::CIntakePreferenceModel(CSettingsStore& settings, IAskUser& ask)
    : m_settings(settings), m_ask(ask), m_suggested(SuggestedFor(settings, ask)) {
    for (int line = 1; line <= kLineCount; ++line) {
        // Read as text so that a missing value can be told from a stored 0. The two ends are
        // decided separately, so a line may pair a stored "from" with a suggested "to".
        std::string from = settings.GetSettingText(kSection, Key('F', line), "");
        std::string to = settings.GetSettingText(kSection, Key('T', line), "");
        SetEditText(kFromEdit + line,
                    ShownValue(from.empty() ? m_suggested.from[line] : LeadingNumber(from)));
        SetEditText(kToEdit + line, ShownValue(to.empty() ? m_suggested.to[line] : LeadingNumber(to)));
    }
}

std::string CIntakePreferenceModel::FieldLabel(int id) {
    static constexpr const char* kNutrients[kLineCount] = {"Energy", "Protein", "Carbohydrate", "Total fat"};
    static constexpr const char* kUnits[kLineCount] = {"Cal", "g", "g", "g"};
    const bool from = id > kFromEdit && id <= kFromEdit + kLineCount;
    // For 1203 the line is 3, giving "Carbohydrate from (g)"; for 1302 it is 2, giving "Protein to
    // (g)". Other ids fall outside 1 to 4 and get an empty label.
    const int line = id - (from ? kFromEdit : kToEdit);
    if (line < 1 || line > kLineCount)
        return {};
    const auto k = static_cast<std::size_t>(line - 1);
    return std::string(kNutrients[k]) + (from ? " from (" : " to (") + kUnits[k] + ")";
}

std::string CIntakePreferenceModel::OutOfRangeMessage() {
    return "Please enter an integer between " + std::to_string(kLowest) + " and " + std::to_string(kHighest) +
           ".";
}

// 1201 to 1204 map to 0 to 3 and 1301 to 1304 to 4 to 7; the bases 1200 and 1300 are not edits
// themselves.
int CIntakePreferenceModel::Slot(int id) {
    if (id > kFromEdit && id <= kFromEdit + kLineCount)
        return id - kFromEdit - 1;
    if (id > kToEdit && id <= kToEdit + kLineCount)
        return kLineCount + id - kToEdit - 1;
    return -1;
}

const std::string& CIntakePreferenceModel::EditText(int id) const {
    // Static, so that the reference returned for an unknown id stays valid after the call.
    static const std::string kNoEdit;
    int slot = Slot(id);
    return slot < 0 ? kNoEdit : m_text[static_cast<std::size_t>(slot)];
}

void CIntakePreferenceModel::SetEditText(int id, std::string text) {
    if (int slot = Slot(id); slot >= 0)
        m_text[static_cast<std::size_t>(slot)] = std::move(text);
}

CDialogUpdate CIntakePreferenceModel::UseRda(int line) {
    CDialogUpdate update;
    if (line < 1 || line > kLineCount)
        return update;
    // Computed again instead of reusing the ranges from opening, so a user who cancelled the
    // questions then can answer them now. The new ranges replace the old for all lines, but only
    // this line's edits are rewritten.
    m_suggested = SuggestedFor(m_settings, m_ask);
    SetEditText(kFromEdit + line, ShownValue(m_suggested.from[line]));
    SetEditText(kToEdit + line, ShownValue(m_suggested.to[line]));
    update.Mark(kFromEdit + line);
    update.Mark(kToEdit + line);
    return update;
}

bool CIntakePreferenceModel::Ok(CAnalysisGoals& goals, CDialogUpdate& update) {
    std::array<int, kLineCount> from{};
    std::array<int, kLineCount> to{};
    for (int line = 1; line <= kLineCount; ++line) {
        // "From" is checked before "to" on each line, which settles which of several bad edits
        // gets the message and the focus.
        for (int id : {kFromEdit + line, kToEdit + line}) {
            std::optional<long long> value = ParseInteger(EditText(id));
            // The empty case must be tested first, as the comparisons read the value. "12a" gets
            // the integer message, 10000 the range message.
            if (!value || *value < kLowest || *value > kHighest) {
                update = CDialogUpdate::Refused(value ? OutOfRangeMessage() : std::string(kNotAnInteger), id,
                                                FieldLabel(id));
                return false;
            }
            (id == kFromEdit + line ? from : to)[static_cast<std::size_t>(line - 1)] =
                static_cast<int>(*value);
        }
    }
    // Reached only when all eight values are valid, so a refusal never leaves some lines stored
    // and others not.
    for (int line = 1; line <= kLineCount; ++line) {
        auto k = static_cast<std::size_t>(line - 1);
        // Ends typed the wrong way round are swapped: 2500 to 2000 is stored as F 2000 and T 2500.
        // GoalColour relies on this order, since it adds half the width of the range to its upper
        // end.
        int low = std::min(from[k], to[k]);
        int high = std::max(from[k], to[k]);
        m_settings.WriteSettingText(kSection, Key('F', line), std::to_string(low));
        goals.PreferenceFrom[line] = low;
        m_settings.WriteSettingText(kSection, Key('T', line), std::to_string(high));
        goals.PreferenceTo[line] = high;
    }
    // Raised on every successful OK, even when no value differs from before.
    goals.RequirementsChanged = true;
    return true;
}

} // namespace zel

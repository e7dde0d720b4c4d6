#pragma once
// The model of the intake-preference dialog "NUTRIENT INTAKE PREFERENCE": four lines (energy,
// protein, carbohydrate, total fat), each a "from" edit (1201..1204), a "to" edit (1301..1304)
// and a "Use RDA" button (1401..1404).
//
// The dialog shows EditText(id) for the eight edits when it opens, hands every edit the user
// changes to SetEditText, calls UseRda(line) for a "Use RDA" click and Ok() for OK; after each
// call it rewrites the edits the returned update names, shows its message first when there is
// one (the dialog then stays open and the focus goes to update.focus with its text selected).
#include "core/analysis/AnalysisGoals.h"
#include "core/analysis/Requirements.h"
#include "core/common/DialogUpdate.h"

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class CSettingsStore;
class IAskUser;

class CIntakePreferenceModel {
public:
    static constexpr int kLineCount = 4;
    static constexpr int kFromEdit = 1200;     // + line 1..4
    static constexpr int kToEdit = 1300;       // + line 1..4
    static constexpr int kUseRdaButton = 1400; // + line 1..4
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 9999;

    // Opening: computes the suggested ranges (asking for the caloric-need inputs while they are
    // missing; a user who cancels gets suggestions of 0) and shows each stored "F"/"T" value, or
    // the suggestion where none is stored.
    CIntakePreferenceModel(CSettingsStore& settings, IAskUser& ask);

    const std::string& EditText(int id) const;
    // The user's text of edit `id`, kept as typed until the next "Use RDA" of its line.
    void SetEditText(int id, std::string text);

    // "Use RDA" on line 1..4: that line shows the suggested range, computed again; the other
    // lines keep what the user typed.
    CDialogUpdate UseRda(int line);

    // OK: every edit must hold an integer from 0 to 9999; the first that does not gives the
    // framework's message and the focus, and nothing is stored (false). Otherwise each line's
    // smaller value is stored as "F", the larger as "T", the goals take them, RequirementsChanged
    // is raised, and the dialog closes (true).
    bool Ok(CAnalysisGoals& goals, CDialogUpdate& update);

    const CPreferenceRanges& Suggested() const { return m_suggested; }

    // The framework's validation texts.
    static constexpr const char* kNotAnInteger = "Please enter an integer.";
    static std::string OutOfRangeMessage(); // "Please enter an integer between 0 and 9999."
    // The field an edit id stands for, as a refusal names it: "Energy from (Cal)".
    static std::string FieldLabel(int id);

private:
    // 0..3 the "from" edits, 4..7 the "to" edits, -1 no edit of this dialog.
    static int Slot(int id);

    CSettingsStore& m_settings;
    IAskUser& m_ask;
    CPreferenceRanges m_suggested;
    std::array<std::string, 2 * kLineCount> m_text;
};

} // namespace zel

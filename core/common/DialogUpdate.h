#pragma once
// What one event of a dialog model changed, for the dialog to rewrite: the ids of the controls
// whose text, value, items or enabling is new, a message box to show first, and where the focus
// goes. The dialog then reads the new values from the model's accessors.
#include <algorithm>
#include <string>
#include <vector>

namespace zel {

struct CDialogUpdate {
    std::vector<int> controls; // each id once, in the order they changed
    std::string message;       // shown in a message box before anything else, when not empty
    int focus = 0;             // control to put the focus on; 0 leaves it
    bool selectAll = false;    // select all text of the focus control

    // The message refusing a typed value: the text, then the field's label on a line of its own.
    static std::string RefusalText(const std::string& text, const std::string& label) {
        return label.empty() ? text : text + "\n\nField: " + label;
    }
    // A typed value refused: that message, and the focus on the field with its text selected.
    void Refuse(const std::string& text, int field, const std::string& label) {
        message = RefusalText(text, label);
        focus = field;
        selectAll = true;
    }
    static CDialogUpdate Refused(const std::string& text, int field, const std::string& label) {
        CDialogUpdate u;
        u.Refuse(text, field, label);
        return u;
    }

    void Mark(int id) {
        if (!Has(id))
            controls.push_back(id);
    }
    bool Has(int id) const { return std::find(controls.begin(), controls.end(), id) != controls.end(); }
    bool Empty() const { return controls.empty() && message.empty() && focus == 0; }
};

// The two arrows of a spin button.
enum class SpinDirection { kUp, kDown };

} // namespace zel

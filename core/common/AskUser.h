#pragma once
// The one way core flows ask the user something. The desktop program answers with real modal
// dialogs; tests and the command line answer with scripted or fixed replies, so no flow ever
// blocks on a window it cannot see.
#include <string>

namespace zel {

class CSettingsStore;

class IAskUser {
public:
    virtual ~IAskUser() = default;

    // A message box with the program's title and an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // Runs the caloric-need dialog over the settings; true when the user pressed OK (the dialog
    // has then written its values).
    virtual bool AskCaloricNeed(CSettingsStore& settings) = 0;
    // Runs the intake-preference dialog; true on OK (the preferences are then stored).
    virtual bool AskIntakePreference(CSettingsStore& settings) = 0;
    // Runs the caloric-expenditure dialog; true on OK.
    virtual bool AskCaloricExpenditure(CSettingsStore& settings) = 0;
};

} // namespace zel

#pragma once
// An IAskUser that answers from a script: each caloric-need or intake-preference prompt either
// stores values (as the dialog's OK would) or cancels, and every prompt is counted.
#include "core/common/AskUser.h"
#include "core/common/Settings.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zel::test {

class ScriptedAsk : public IAskUser {
public:
    using Answer = std::function<bool(CSettingsStore&)>;

    static Answer Cancel() {
        return [](CSettingsStore&) { return false; };
    }
    // The caloric-need dialog's OK with these inputs.
    static Answer CaloricNeed(int age, int weight, int activity) {
        return [=](CSettingsStore& s) {
            s.WriteSettingInt("Caloric Need", "Age", age);
            s.WriteSettingInt("Caloric Need", "Weight", weight);
            s.WriteSettingInt("Caloric Need", "Ideal Weight", weight);
            s.WriteSettingInt("Caloric Need", "Activity", activity);
            return true;
        };
    }
    // The intake-preference dialog's OK with one range for all four nutrients.
    static Answer Preferences(int from, int to) {
        return [=](CSettingsStore& s) {
            for (int i = 1; i <= 4; ++i) {
                s.WriteSettingText("NIP", "F" + std::to_string(i), std::to_string(from));
                s.WriteSettingText("NIP", "T" + std::to_string(i), std::to_string(to));
            }
            return true;
        };
    }

    std::deque<Answer> caloricNeed;
    std::deque<Answer> preferences;
    int caloricNeedAsked = 0;
    int preferencesAsked = 0;
    std::vector<std::string> messages;

    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    bool AskCaloricNeed(CSettingsStore& settings) override {
        ++caloricNeedAsked;
        return Next(caloricNeed, settings);
    }
    bool AskIntakePreference(CSettingsStore& settings) override {
        ++preferencesAsked;
        return Next(preferences, settings);
    }
    bool AskCaloricExpenditure(CSettingsStore&) override { return false; }

private:
    // An exhausted script cancels, so a flow that keeps asking ends the test instead of hanging it.
    static bool Next(std::deque<Answer>& script, CSettingsStore& settings) {
        if (script.empty())
            return false;
        Answer a = script.front();
        script.pop_front();
        return a(settings);
    }
};

} // namespace zel::test

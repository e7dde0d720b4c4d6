/*
 * Turns the trackers, the personal foods and the food attributes into JSON values or CSV text in
 * memory, and leaves writing them out to the caller. Both trackers share one template that copies
 * a user's value list as it is, while the CSV forms split that list into numbered rows. Personal
 * foods and attributes are written by food id, so a row can be matched with the ids that a day's
 * entries carry.
 */
#include "core/exports/DataExports.h"

#include "core/common/Text.h"
#include "core/fooddb/FoodTables.h"
#include "core/view/PersonalGroups.h"

#include <cstdint>

namespace zel {

namespace {

// Fits any tracker whose Users() yields items with DisplayName() and m_values. The values stay one
// flat list, so a reader of the diet kind has to group them by day itself.
template <typename Tracker>
Json UsersJson(const std::string& file, const char* kind, const Tracker& tracker) {
    Json j = Json::object();
    j["file"] = JsonText(file);
    j["kind"] = kind;
    j["users"] = Json::array();
    for (const auto& user : tracker.Users()) {
        Json u = Json::object();
        u["name"] = JsonText(user.DisplayName());
        u["values"] = user.m_values;
        j["users"].push_back(std::move(u));
    }
    return j;
}

} // namespace

Json TrackerJson(const std::string& file, const CWeightTracker& tracker) {
    return UsersJson(file, "weight", tracker);
}

Json TrackerJson(const std::string& file, const CDietTracker& tracker) {
    return UsersJson(file, "diet", tracker);
}

std::string TrackerUserCsv(const CUserWeightHistory& user) {
    std::string out = "week,weight\n";
    for (std::size_t i = 0; i < user.m_values.size(); ++i)
        out += Concat({std::to_string(i + 1), ",", std::to_string(user.m_values[i]), "\n"});
    return out;
}

std::string TrackerUserCsv(const CUserDietHistory& user) {
    std::string out = "day,protein,carbohydrate,fat,total\n";
    const auto& v = user.m_values;
    // The list is flat, one day after the other, and the header names four values, so
    // DIET_VALUES_PER_DAY must match it. Six values a to f give "1,a,b,c,d" and "2,e,f,,": the
    // inner loop still writes the commas past the end of the list, which keeps the columns in
    // step.
    for (std::size_t i = 0; i < v.size(); i += DIET_VALUES_PER_DAY) {
        out += std::to_string(i / DIET_VALUES_PER_DAY + 1);
        for (std::size_t k = i; k < i + DIET_VALUES_PER_DAY; ++k) {
            out += ',';
            if (k < v.size())
                out += std::to_string(v[k]);
        }
        out += "\n";
    }
    return out;
}

std::string PersonalFoodsCsv(const CPersonalFoodFile& foods) {
    std::string out = "id,name,unit,weight,energy,protein,carbohydrate,fat,pyramid_group,deleted\n";
    const std::vector<CPersonalFood>& all = foods.Foods();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The position in the file decides the id, the reverse of the lookup by id -
        // BUILTIN_FOOD_COUNT. Skipping a deleted line here would not shift the ids but would leave
        // a gap, so it gets a row with just its id and "yes".
        const CPersonalFood& food = all[i];
        std::string name;
        std::string unit;
        if (!food.deleted)
            SplitNameAndUnit(food.nameWithUnit, name, unit);
        out += Concat({std::to_string(BUILTIN_FOOD_COUNT + i), ",", CsvField(name), ",", CsvField(unit)});
        for (std::int32_t value : food.p) {
            out += ',';
            if (!food.deleted)
                out += std::to_string(value);
        }
        out += ',';
        if (food.HasPyramidGroup() && !food.deleted)
            out += std::to_string(food.group);
        out += food.deleted ? ",yes\n" : ",no\n";
    }
    return out;
}

Json AttributesJson(const CFoodAttributeDatabase& attributes, const CSettingsStore& settings) {
    Json j = Json::object();
    j["hidden"] = Json::array();
    for (std::uint16_t id = 0; id < ATTRIBUTE_WORD_COUNT; ++id)
        if (attributes.IsHidden(id))
            j["hidden"].push_back(id);
    j["groups"] = Json::array();
    // Groups count from 1 because bit 0 of the word is the hidden flag. A food with several bits
    // set is listed in several groups, hidden or not, and a group without foods keeps its empty
    // array.
    for (int k = 1; k <= PERSONAL_FOOD_GROUPS; ++k) {
        Json g = Json::object();
        g["group"] = k;
        g["name"] = JsonText(GroupMenuName(settings, k));
        g["foods"] = Json::array();
        for (std::uint16_t id = 0; id < ATTRIBUTE_WORD_COUNT; ++id)
            if (attributes.Word(id) & PersonalGroupBit(k))
                g["foods"].push_back(id);
        j["groups"].push_back(std::move(g));
    }
    return j;
}

} // namespace zel

#pragma once
// The readable forms of the program's own data files, as JSON and CSV: the trackers, the personal
// foods and the food attributes. zel-cli prints them; the backup keeps them beside the files.
#include "core/common/Settings.h"
#include "core/exports/Json.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/trackers/TrackerFiles.h"

#include <string>

namespace zel {

// {"file", "kind": "weight"|"diet", "users": [{"name", "values": [...]}]}.
Json TrackerJson(const std::string& file, const CWeightTracker& tracker);
Json TrackerJson(const std::string& file, const CDietTracker& tracker);

// One user's history as CSV with a header row: "week,weight" per weighing, or
// "day,protein,carbohydrate,fat,total" per recorded day (an incomplete last day leaves its
// missing fields empty).
std::string TrackerUserCsv(const CUserWeightHistory& user);
std::string TrackerUserCsv(const CUserDietHistory& user);

// Every line of the personal food file, deleted ones too (so ids stay readable):
// id,name,unit,weight,energy,protein,carbohydrate,fat,pyramid_group,deleted.
std::string PersonalFoodsCsv(const CPersonalFoodFile& foods);

// {"hidden": [ids], "groups": [PERSONAL_FOOD_GROUPS x {"group": k, "name", "foods": [ids]}]}; the group names
// come from the settings as the menus show them.
Json AttributesJson(const CFoodAttributeDatabase& attributes, const CSettingsStore& settings);

} // namespace zel

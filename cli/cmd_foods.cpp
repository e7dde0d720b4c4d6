// zel-cli foods list / foods show: the built-in table and personal foods.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/catalogue/FoodSources.h"
#include "core/exports/MoreNutrients.h"
#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"

#include <iostream>
#include <memory>

namespace zel::cli {
namespace {

// Prints the built-in food table, or one food of either kind, as text or as JSON. Two
// registrations at the end tie a subcommand to an options struct that CLI11 fills and to a
// function that does the printing and returns the exit code. The listing reads the built-in tables
// directly and leaves personal foods alone, while the single-food command loads them first and
// then goes through the lookup functions. The further nutrients come from one helper for JSON and
// one for text, which walk the same index range.
struct ListOptions {
    bool json = false;
};

// The pointer carries no length, so count must not exceed the row it points at; the callers pass 5
// for a nutrient row and 9 for a pyramid row.
Json NumberArray(const std::uint16_t* values, int count) {
    Json a = Json::array();
    for (int i = 0; i < count; ++i)
        a.push_back(values[i]);
    return a;
}

int FoodsList(const ListOptions& o) {
    if (!o.json) {
        for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id)
            std::cout << FoodTextTable[id] << "\n";
        return kExitOk;
    }
    Json list = Json::array();
    // The id doubles as the row index of the three tables read below, so the bound must stay the
    // built-in count: personal ids have no rows here.
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        Json food = Json::object();
        food["id"] = id;
        food["text"] = JsonText(FoodTextTable[id]);
        food["nutrients"] = NumberArray(FoodNutrientTable[id], 5);
        food["pyramid"] = NumberArray(FoodPyramidTable[id], 9);
        list.push_back(std::move(food));
    }
    PrintJson(list);
    return kExitOk;
}

// Per 100 g and per serving, null where SR24 has no value.
Json FoodMoreNutrientsJson(std::uint16_t food) {
    Json all = Json::object();
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        // The two amounts are looked up and tested separately, so either may be null on its own.
        // The entry {food, 0} is the one whose amount is reported as one serving.
        std::optional<double> per100 = GetFoodNutrientPer100g(food, n);
        std::optional<double> serving = GetEntryNutrient({food, 0}, n);
        Json j = Json::object();
        j["unit"] = GetNutrientInfo(n).unit;
        j["per_100g"] = per100 ? RatioNumber(*per100) : Json(nullptr);
        j["serving"] = serving ? RatioNumber(*serving) : Json(nullptr);
        all[GetNutrientInfo(n).key] = std::move(j);
    }
    return all;
}

void PrintFoodMoreNutrients(std::ostream& out, std::uint16_t food) {
    out << "Further nutrients (per serving; per 100 g):\n";
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        const CNutrientInfo& info = GetNutrientInfo(n);
        out << "  " << info.label << ": ";
        std::optional<double> per100 = GetFoodNutrientPer100g(food, n);
        // A nutrient without a value per 100 g gets the word "unknown" and the loop moves on, so a
        // missing value is not mistaken for a measured 0.
        if (!per100) {
            out << "unknown\n";
            continue;
        }
        out << FormatAmount(*GetEntryNutrient({food, 0}, n)) << " " << info.unit << "; "
            << FormatAmount(*per100) << " " << info.unit << "\n";
    }
}

struct ShowOptions {
    bool json = false;
    long long id = 0;
};

int FoodsShow(const ShowOptions& o) {
    // Has to come before the lookups below, since ids from 643 up are defined by userfood.txt and
    // not by the built-in tables.
    UseDataFolderPersonalFoods();
    // The ID option is declared with the range 0 to 65535, exactly that of uint16_t, so the
    // narrowing keeps the number.
    auto food = static_cast<std::uint16_t>(o.id);
    CNutrientVector serving = GetFoodNutrients(food, 0);
    // A hand-written personal line may claim more grams than an amount holds: count the most an
    // amount can be rather than a wrapped weight.
    CServingVector pyramid = GetFoodPyramidServings(food, GetFoodServingWeight(food));
    if (o.json) {
        Json j = Json::object();
        j["id"] = food;
        j["text"] = JsonText(GetFoodName(food));
        j["serving"] = Json::array();
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            j["serving"].push_back(serving[i]);
        j["pyramid_servings"] = Json::array();
        for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
            j["pyramid_servings"].push_back(FloatNumber(pyramid[i]));
        // A personal food has further nutrients only through its source record. Without one the
        // key is left out altogether, which differs from a key present with null values.
        if (food < BUILTIN_FOOD_COUNT || GetFoodSource(food))
            j["more_nutrients"] = FoodMoreNutrientsJson(food);
        PrintJson(j);
        return kExitOk;
    }
    std::cout << GetFoodName(food) << "\n"
              << "One serving: " << serving[kWeight] << " g, " << serving[kEnergy] << " kcal, protein "
              << serving[kProtein] << " g, carbohydrate " << serving[kCarbohydrate] << " g, fat "
              << serving[kFat] << " g\nPyramid servings:";
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        std::cout << " " << pyramid[i];
    std::cout << "\n";
    if (food < BUILTIN_FOOD_COUNT || GetFoodSource(food))
        PrintFoodMoreNutrients(std::cout, food);
    return kExitOk;
}

const CCliRegistration kList{
    {"foods", "list", "every built-in food with its table rows",
     "Lists the 643 built-in foods. With --json, an array of\n"
     "{\"id\", \"text\", \"nutrients\": [5 table values], \"pyramid\": [9 table values]}.\n",
     [](CLI::App& app) -> CliAction {
         // CLI11 keeps references to these fields and writes them while parsing, after this lambda
         // has returned. The shared pointer captured by the returned action keeps the struct alive
         // until then.
         auto o = std::make_shared<ListOptions>();
         app.add_flag("--json", o->json, "print one JSON array");
         return [o] { return FoodsList(*o); };
     }}};

const CCliRegistration kShow{
    {"foods", "show", "one food: its text, one serving and its pyramid servings",
     "Shows food ID (0-642 built-in, 643 and up from userfood.txt). With --json,\n"
     "{\"id\", \"text\", \"serving\": [5 numbers], \"pyramid_servings\": [6 numbers]} and, for\n"
     "a built-in food, \"more_nutrients\": {\"fiber_g\", ...: {\"unit\", \"per_100g\", \"serving\"}}\n"
     "(null where the food table has no value). The text form lists them too.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<ShowOptions>();
         AddNumberOption(app, "ID", o->id, 0, 65535, "the food id, 0-65535")->required();
         app.add_flag("--json", o->json, "print one JSON object");
         return [o] { return FoodsShow(*o); };
     }}};

} // namespace
} // namespace zel::cli

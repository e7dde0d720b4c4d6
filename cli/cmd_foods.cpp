// zel-cli foods list / foods show: the built-in table and personal foods.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/fooddb/FoodLookup.h"
#include "core/fooddb/FoodTables.h"

#include <iostream>

namespace zel::cli {
namespace {

int FoodsList(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    if (!args.Positional().empty())
        throw UsageError{"foods list takes no arguments"};
    if (!json) {
        for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id)
            std::cout << FoodTextTable[id] << "\n";
        return kExitOk;
    }
    JsonWriter w;
    w.BeginArray();
    for (std::uint16_t id = 0; id < BUILTIN_FOOD_COUNT; ++id) {
        w.BeginObject().Key("id").Int(id).Key("text").String(FoodTextTable[id]);
        w.Key("nutrients").IntArray(FoodNutrientTable[id], 5);
        w.Key("pyramid").IntArray(FoodPyramidTable[id], 9);
        w.EndObject();
    }
    w.EndArray();
    std::cout << w.Text() << "\n";
    return kExitOk;
}

int FoodsShow(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    auto rest = args.Positional();
    if (rest.size() != 1)
        throw UsageError{"foods show needs one food id"};
    std::size_t used = 0;
    long long id = -1;
    try {
        id = std::stoll(rest[0], &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != rest[0].size() || id < 0 || id > 65535)
        throw UsageError{"a food id is a whole number from 0 to 65535"};
    UseWorkingDirectoryPersonalFoods();
    auto food = static_cast<std::uint16_t>(id);
    CNutrientVector serving = GetFoodNutrients(food, 0);
    // A hand-written personal line may claim more grams than an amount holds: count the most an
    // amount can be rather than a wrapped weight.
    CServingVector pyramid = GetFoodPyramidServings(food, GetFoodServingWeight(food));
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("id").Int(food).Key("text").String(GetFoodName(food));
        w.Key("serving").IntArray(serving, 5);
        w.Key("pyramid_servings").BeginArray();
        for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
            w.Number(static_cast<double>(pyramid[i]));
        w.EndArray().EndObject();
        std::cout << w.Text() << "\n";
        return kExitOk;
    }
    std::cout << GetFoodName(food) << "\n"
              << "One serving: " << serving[kWeight] << " g, " << serving[kEnergy] << " kcal, protein "
              << serving[kProtein] << " g, carbohydrate " << serving[kCarbohydrate] << " g, fat "
              << serving[kFat] << " g\nPyramid servings:";
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        std::cout << " " << pyramid[i];
    std::cout << "\n";
    return kExitOk;
}

const CliRegistration kList{
    {"foods list", "every built-in food with its table rows",
     "usage: zel-cli foods list [--json]\n\n"
     "Lists the 643 built-in foods. With --json, an array of\n"
     "{\"id\", \"text\", \"nutrients\": [5 table values], \"pyramid\": [9 table values]}.\n",
     FoodsList}};
const CliRegistration kShow{
    {"foods show", "one food: its text, one serving and its pyramid servings",
     "usage: zel-cli foods show ID [--json]\n\n"
     "Shows food ID (0-642 built-in, 643 and up from ./userfood.txt). With --json,\n"
     "{\"id\", \"text\", \"serving\": [5 numbers], \"pyramid_servings\": [6 numbers]}.\n",
     FoodsShow}};

} // namespace
} // namespace zel::cli

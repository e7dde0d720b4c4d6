// zel-cli foods recipe: one meal of a diet file saved as a personal food, as the desktop's Save
// Meal as Recipe does.
#include "cli/CliCommand.h"

#include "core/common/Text.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodTables.h"
#include "core/fooddb/PersonalFoods.h"
#include "core/view/MealRecipe.h"

#include <iostream>
#include <memory>

namespace zel::cli {
namespace {

// Turns one meal of a diet file into a single personal food added to userfood.txt. The parsed
// options lead to a run of checks on the day, the meal, the portions and the personal file, each
// of which returns before the save is called. Personal foods are loaded ahead of the day because a
// meal may use them. SaveMealAsRecipe then gets the file, the meal and a request, and its result
// tells a refusal from a warning about a food that was saved.
struct RecipeOptions {
    std::string day;
    long long meal = 1;
    long long portions = 1;
    std::string name;
    std::string unit = RECIPE_DEFAULT_UNIT;
    long long group = 0;
};

int FoodsRecipe(const RecipeOptions& o) {
    UseDataFolderPersonalFoods();
    // The day first: a file that cannot be read is refused before anything else is looked at.
    const CDay day = LoadDietFile(o.day);
    // The command line counts meals from 1 and the day from 0: --meal 3, lunch, becomes Meal(2).
    // The day must outlive this reference.
    const CMeal& meal = day.Meal(static_cast<int>(o.meal - 1));
    if (meal.empty())
        return FileFailure(
            Concat({o.day, ": meal ", std::to_string(o.meal), " has no foods; nothing was written"}));
    // The option itself accepts far wider numbers, so 0 or 1000 arrives here and gets a message
    // naming it, with status 2. It also keeps 0 from becoming the divisor of the meal's totals.
    if (o.portions < 1 || o.portions > RECIPE_PORTIONS_MAX)
        return FileFailure(
            Concat({"the number of portions must be from 1 to ", std::to_string(RECIPE_PORTIONS_MAX),
                    ", not ", std::to_string(o.portions), "; nothing was written"}));
    CPersonalFoodFile file(DataFolder() / "userfood.txt", /*create=*/false);
    if (std::string problem = file.ReadProblem(); !problem.empty())
        return FileFailure(problem);
    const CMealRecipeRequest request{o.name, o.unit, static_cast<int>(o.portions), static_cast<int>(o.group)};
    const CMealRecipeResult result = SaveMealAsRecipe(file, meal, request);
    // A message means the recipe was refused; a warning comes with a saved food, so it goes to
    // standard error and the command still succeeds.
    if (!result.message.empty())
        return FileFailure(result.message);
    if (!result.warning.empty())
        std::cerr << "zel-cli: " << result.warning << "\n";
    // Reached only without a refusal, when the new id is set. Id 700 is food 57 of the file,
    // counted from 643.
    std::cout << *result.foodId << ";" << file.Food(*result.foodId - BUILTIN_FOOD_COUNT)->nameWithUnit
              << "\n";
    return kExitOk;
}

const CCliRegistration kRecipe{
    {"foods", "recipe", "save a meal of a diet file as a recipe: one personal food",
     "Appends to userfood.txt of the data folder one personal food made from meal N of DAY.qd\n"
     "(1 breakfast, 2 morning snack, 3 lunch, 4 afternoon snack, 5 dinner, 6 evening snack):\n"
     "its serving weight, energy, protein, carbohydrate and fat are the meal's totals divided\n"
     "by --portions, rounded to whole numbers (halves up). Name and unit are checked as the Add\n"
     "Recipe or Food dialog checks them. --group is the dialog's item: 0 Don't know (default),\n"
     "1 Sweets, 2 Milk, 3 Meat, 4 Vegetable, 5 Fruit, 6 Bread. Prints the new food's id and text.\n"
     "A day file that cannot be read, an empty meal, portions outside 1-999, a refused name or\n"
     "serving are refused with status 2 and nothing is written.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<RecipeOptions>();
         app.add_option("DAY", o->day, "the diet file (.qd)")->required()->type_name("DAY.qd");
         AddNumberOption(app, "--meal", o->meal, 1, MEAL_COUNT, "the meal, 1-6 in the day's order")
             ->required();
         // Wide on purpose of the later check: the parser lets -5 or 1000 through so that the
         // command can refuse it as it refuses an empty meal.
         AddNumberOption(app, "--portions", o->portions, -1000000, 1000000,
                         "how many servings the meal makes, 1-999")
             ->required();
         app.add_option("--name", o->name, "the recipe's name, at most 80 characters")->required();
         app.add_option("--unit", o->unit,
                        "the unit of one serving, at most 20 characters (default \"1 serving\")");
         AddNumberOption(app, "--group", o->group, 0, 6, "the pyramid group item, 0-6");
         return [o] { return FoodsRecipe(*o); };
     }}};

} // namespace
} // namespace zel::cli

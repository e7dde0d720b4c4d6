// zel-cli menu: the desktop program's "Generate a Menu!" into a new diet file.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/analysis/AnalysisGoals.h"
#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/AttributeDatabase.h"
#include "core/fooddb/FoodLookup.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/view/MealClipboard.h"

#include <iostream>

namespace zel::cli {
namespace {

int Menu(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    // Stays 0 when --calories is absent, so leaving the option out and passing 0 are the same
    // request: the generator picks the target.
    long long calories = 0;
    args.IntOption("--calories", calories, 0, 65535);
    // The -1 never reaches the generator. The returned flag decides, which keeps an explicit
    // --seed 0 apart from no seed at all.
    long long seed = -1;
    bool seeded = args.IntOption("--seed", seed, 0, 65535);
    std::string out;
    // Option must consume -o and its value before the Positional check below. Positional does not
    // reject single-dash words, so "-o" and the file name would otherwise count as extra
    // arguments. An empty name, as in "-o=", is refused too.
    if (!args.Option("-o", out) || out.empty())
        throw UsageError{"menu needs -o OUT.qd"};
    if (!args.Positional().empty())
        throw UsageError{"menu takes no other arguments"};

    // A window of its own over a new day, as the desktop program opens one. The settings store has
    // no file, so the fat warning level and mouse options are the defaults; neither touches the menu.
    CSettingsStore settings{std::filesystem::path{}};
    // These objects are declared ahead of the view that is built on them, so they are destroyed
    // after it.
    CFoodAttributeDatabase attributes;
    CMealClipboard clipboard;
    CMouseOptions mouseOptions;
    CAnalysisGoals goals;
    CDay day;
    CDietViewLogic view(day, {clipboard, attributes, settings, mouseOptions, goals});
    // The clock seed is asked for only when no seed was given. The 0 to 65535 limits on both
    // options make the casts here and in the next line exact.
    CRandom rng(seeded ? static_cast<std::uint16_t>(seed) : StartupSeed());
    // The generator works through the view, and the view fills day, which is what gets saved and
    // printed below.
    CMenuResult result = GenerateMenu(view, rng, static_cast<std::uint16_t>(calories));

    // Saving comes before any output. If it throws, nothing has claimed success on standard output
    // and main turns the exception into an exit status.
    SaveDietFile(out, day);

    // The energy actually reached, summed by the view; it is reported beside the target because
    // the two can differ.
    std::int32_t energy = view.DayTotal()[kEnergy];
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("target").Int(result.target).Key("level").Int(result.level);
        w.Key("energy").Int(energy).Key("selected_meal").Int(result.selectedMeal).EndObject();
        std::cout << w.Text() << "\n";
        return kExitOk;
    }
    std::cout << "Menu of " << energy << " kcal for a target of " << result.target << " (portion level "
              << result.level << ") written to " << out << "\n";
    for (int m = 0; m < MEAL_COUNT; ++m) {
        if (day.Meal(m).empty())
            continue;
        // Relies on the meal names having consecutive string ids in meal order: meal 2 is found at
        // IDS_MEAL_NAME_BASE + 2.
        std::cout << LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m)) << "\n";
        for (const CFood& f : day.Meal(m))
            std::cout << "  " << f.amount << " g  " << GetFoodName(f.foodId) << "\n";
    }
    return kExitOk;
}

const CliRegistration kMenu{{"menu", "generate a one-day menu near a calorie target into a diet file",
                             "usage: zel-cli menu [--calories N] [--seed S] -o OUT.qd [--json]\n\n"
                             "Fills a new day with a generated menu, exactly as the desktop program's\n"
                             "\"Generate a Menu!\" does, and writes it to OUT.qd (replaced atomically).\n"
                             "  --calories N  the stored calorie target (0 or absent: a random 1400-1599)\n"
                             "  --seed S      the start-up seed, 0-65535 (default: from the clock);\n"
                             "                equal seeds give equal menus\n"
                             "With --json, {\"target\", \"level\", \"energy\", \"selected_meal\"}.\n",
                             Menu}};

} // namespace
} // namespace zel::cli

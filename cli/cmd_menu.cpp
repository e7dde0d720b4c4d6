// zel-cli menu: the desktop program's "Generate a Menu!" into a new diet file.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/common/Random.h"
#include "core/common/Settings.h"
#include "core/common/StringTable.h"
#include "core/diet/DietFile.h"
#include "core/fooddb/FoodLookup.h"
#include "core/pyramid/MenuGenerator.h"
#include "core/view/DetachedDietView.h"

#include <iostream>
#include <memory>

namespace zel::cli {
namespace {

// Filled by the option parser and read by Menu. A calorie value of 0 asks for a random target, and
// a seed of -1 means that none was given.
struct MenuOptions {
    bool json = false;
    long long calories = 0;
    long long seed = -1;
    std::string out;
};

int Menu(const MenuOptions& o) {
    // A window of its own over a new day, as the desktop program opens one. The settings store has
    // no file, so the fat warning level and mouse options are the defaults; neither touches the menu.
    CSettingsStore settings{std::filesystem::path{}};
    CDetachedDietView detached(settings);
    CDietViewLogic& view = detached.view;
    const CDay& day = detached.day;
    // --seed accepts 0 to 65535, so -1 can only mean an absent option, while --seed 0 is a real
    // seed. Within that range the cast loses nothing.
    CRandom rng(o.seed >= 0 ? static_cast<std::uint16_t>(o.seed) : StartupSeed());
    // The foods go into the day through the view; the result carries the target, level and
    // selected meal. The target is later printed from the result, not from the options, because
    // with 0 calories the number is drawn during generation.
    CMenuResult result = GenerateMenu(view, rng, static_cast<std::uint16_t>(o.calories));

    // Saving comes before printing, so the line "written to" is shown after the write.
    SaveDietFile(o.out, day);

    std::int32_t energy = view.DayTotal()[kEnergy];
    if (o.json) {
        Json j = Json::object();
        j["target"] = result.target;
        j["level"] = result.level;
        j["energy"] = energy;
        j["selected_meal"] = result.selectedMeal;
        PrintJson(j);
        return kExitOk;
    }
    std::cout << "Menu of " << energy << " kcal for a target of " << result.target << " (portion level "
              << result.level << ") written to " << o.out << "\n";
    for (int m = 0; m < MEAL_COUNT; ++m) {
        // A meal without foods gets no heading.
        if (day.Meal(m).empty())
            continue;
        std::cout << LoadString(IDS_MEAL_NAME_BASE + static_cast<unsigned>(m)) << "\n";
        for (const CFood& f : day.Meal(m))
            std::cout << "  " << f.amount << " g  " << GetFoodName(f.foodId) << "\n";
    }
    return kExitOk;
}

const CCliRegistration kMenu{
    {"", "menu", "generate a one-day menu near a calorie target into a diet file",
     "Fills a new day with a generated menu, exactly as the desktop program's\n"
     "\"Generate a Menu!\" does, and writes it to OUT.qd (replaced atomically).\n"
     "Equal seeds give equal menus.\n"
     "With --json, {\"target\", \"level\", \"energy\", \"selected_meal\"}.\n",
     [](CLI::App& app) -> CliAction {
         // CLI11 keeps references to these members and fills them after this function has
         // returned. The returned action holds a copy of the shared pointer, which keeps the
         // struct alive until the command has run.
         auto o = std::make_shared<MenuOptions>();
         AddNumberOption(app, "--calories", o->calories, 0, 65535,
                         "the stored calorie target (0 or absent: a random 1400-1599)");
         AddNumberOption(app, "--seed", o->seed, 0, 65535, "the start-up seed (default: from the clock)")
             ->type_name("S");
         app.add_option("-o", o->out, "the diet file to write")
             ->required()
             ->type_name("OUT.qd")
             ->check(CLI::Validator([](std::string& v) { return v.empty() ? "needs a file name" : ""; }, ""));
         app.add_flag("--json", o->json, "print one JSON object");
         return [o] { return Menu(*o); };
     }}};

} // namespace
} // namespace zel::cli

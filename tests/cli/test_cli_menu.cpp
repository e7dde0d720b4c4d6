/*
 * Checks the menu command of zel-cli against the generator itself, called in this process with the
 * same seed and calories. The saved day and the JSON line must both agree with that result.
 * Further tests run the command alone, to show that its files depend on the seed and that refused
 * arguments leave no file.
 */
#include "CliRun.h"

#include "core/common/Random.h"
#include "core/diet/DietFile.h"
#include "core/pyramid/MenuGenerator.h"
#include "support/TempDir.h"
#include "support/ViewWorld.h"

#include <gtest/gtest.h>

namespace zel::test {
namespace {

// The day the desktop program's command makes in a new window from the same seed.
CDay DesktopMenu(std::uint16_t seed, std::uint16_t calories, CMenuResult& result) {
    // The generator fills `day` through the view, so the day is returned without being passed to
    // GenerateMenu.
    ViewWorld world;
    CDay day;
    CDietViewLogic view(day, world.Services());
    CRandom rng(seed);
    result = GenerateMenu(view, rng, calories);
    return day;
}

TEST(CliMenu, WritesTheDesktopMenuForTheSameSeed) {
    TempDir dir;
    // Seeds 0 and 65535 are the ends of the 16-bit range. They are kept as text for the command
    // line and converted for the generator.
    for (auto [seed, calories] : {std::pair{"42", 0}, std::pair{"65535", 2400}, std::pair{"0", 800}}) {
        auto out = dir / "menu.qd";
        CliResult r = RunCli(
            {"menu", "--calories", std::to_string(calories), "--seed", seed, "-o", out.string(), "--json"});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        CMenuResult expected;
        CDay day = DesktopMenu(static_cast<std::uint16_t>(std::stoi(seed)),
                               static_cast<std::uint16_t>(calories), expected);
        EXPECT_EQ(LoadDietFile(out), day) << "seed " << seed;
        // The target is taken from the generator's result, not from the calories asked for.
        EXPECT_EQ(r.out, "{\"target\":" + std::to_string(expected.target) +
                             ",\"level\":" + std::to_string(expected.level) +
                             ",\"energy\":" + std::to_string(GetDayNutrients(day)[kEnergy]) +
                             ",\"selected_meal\":" + std::to_string(expected.selectedMeal) + "}\n");
    }
}

TEST(CliMenu, EqualSeedsGiveByteEqualFiles) {
    TempDir dir;
    ASSERT_EQ(RunCli({"menu", "--seed", "7", "-o", (dir / "a.qd").string()}).exitCode, 0);
    // Also shows that --seed=7 and --seed 7 mean the same.
    ASSERT_EQ(RunCli({"menu", "--seed=7", "-o", (dir / "b.qd").string()}).exitCode, 0);
    ASSERT_EQ(RunCli({"menu", "--seed", "8", "-o", (dir / "c.qd").string()}).exitCode, 0);
    EXPECT_EQ(TempDir::Read(dir / "a.qd"), TempDir::Read(dir / "b.qd"));
    // Guards against a seed that is accepted but ignored.
    EXPECT_NE(TempDir::Read(dir / "a.qd"), TempDir::Read(dir / "c.qd"));
}

TEST(CliMenu, RefusesBadArgumentsAndReportsAFileThatCannotBeWritten) {
    TempDir dir;
    EXPECT_EQ(RunCli({"menu", "--seed", "1"}).exitCode, 1) << "no output file";
    // 65536 is one above the largest 16-bit seed; it is refused, not wrapped round to 0.
    EXPECT_EQ(RunCli({"menu", "--seed", "65536", "-o", (dir / "x.qd").string()}).exitCode, 1);
    EXPECT_EQ(RunCli({"menu", "--calories", "-1", "-o", (dir / "x.qd").string()}).exitCode, 1);
    EXPECT_EQ(RunCli({"menu", "extra", "-o", (dir / "x.qd").string()}).exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.qd"));
    // The arguments are good here and only the folder is absent, so the status is 2 and not 1.
    EXPECT_EQ(RunCli({"menu", "-o", (dir / "missing" / "x.qd").string()}).exitCode, 2);
}

} // namespace
} // namespace zel::test

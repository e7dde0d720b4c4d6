/*
 * Turns age and sex into a life stage, gathers the table's rows for a nutrient at that stage into
 * one target and one upper limit, and rates amounts against the two. ClassifyIntake and
 * PercentOfReference need only the resulting CReferenceIntake and never read the table.
 */
#include "core/nutrients/ReferenceIntakes.h"

#include "core/analysis/Requirements.h"
#include "core/common/Settings.h"
#include "core/nutrients/NutrientTables.h"
#include "core/nutrients/Nutrients.h"

#include <string_view>

namespace zel {

namespace {

constexpr double kSaturatedKcalPerGram = 9;

int AgeBand(std::uint16_t age) {
    if (age < 31)
        return 0;
    if (age < 51)
        return 1;
    return age < 71 ? 2 : 3;
}

// The table names retinol activity equivalents itself; the upper limit on vitamin A is on
// preformed retinol, which the table files under retinol_ug.
bool RowIsFor(const CReferenceRow& row, int nutrient) {
    // Wrapping one side in a string_view compares the characters; two bare pointers would compare
    // addresses.
    return std::string_view(row.nutrient) == GetNutrientInfo(nutrient).key;
}

} // namespace

// Adding the band relies on the four stages of a man and of a woman being consecutive in
// LifeStage. A woman of 55 is in band 2, and kWoman19 + 2 is kWoman51.
LifeStage LifeStageFor(std::uint16_t age, std::int16_t sexCode) {
    int band = AgeBand(age);
    switch (sexCode) {
    case kSexFemale:
        return static_cast<LifeStage>(kWoman19 + band);
    case kSexPregnant:
        return band == 0 ? kPregnant19 : kPregnant31;
    case kSexLactatingFirst:
    case kSexLactatingSecond:
        return band == 0 ? kLactating19 : kLactating31;
    default:
        return static_cast<LifeStage>(kMan19 + band);
    }
}

std::optional<LifeStage> ReadLifeStage(const CSettingsStore& settings) {
    std::int16_t age = settings.GetSettingInt("Caloric Need", "Age", 0);
    // Tested before the cast, which would turn -1 into 65535 and so into the oldest band.
    if (age <= 0)
        return std::nullopt;
    return LifeStageFor(static_cast<std::uint16_t>(age), ReadSexSetting(settings));
}

// Target kinds are only collected in the loop and ranked after it, so the order of the table's
// rows does not affect the choice. Of several upper limits the lowest wins.
CReferenceIntake GetReferenceIntake(int nutrient, LifeStage stage, double dayEnergyKcal) {
    CReferenceIntake r;
    std::optional<double> rda, ai, dv;
    for (const CReferenceRow& row : ReferenceIntakeTable) {
        if (!RowIsFor(row, nutrient))
            continue;
        std::string_view kind = row.kind;
        double v = row.values[stage];
        if (kind == "RDA")
            rda = v;
        else if (kind == "AI")
            ai = v;
        else if (kind == "DV")
            dv = v;
        else if (kind == "ENERGY_SHARE_MAX") {
            // At 2000 kcal and a share of 10 percent, this is 200 kcal or about 22.2 g.
            double grams = dayEnergyKcal * v / 100 / kSaturatedKcalPerGram;
            if (!r.upper || grams < *r.upper) {
                r.upper = grams;
                r.upperKind = row.kind;
            }
        } else if (!r.upper || v < *r.upper) { // UL, CDRR, LIMIT
            r.upper = v;
            r.upperKind = row.kind;
        }
    }
    if (rda) {
        r.target = rda;
        r.targetKind = "RDA";
    } else if (ai) {
        r.target = ai;
        r.targetKind = "AI";
    } else if (dv) {
        r.target = dv;
        r.targetKind = "DV";
        r.targetIsCeiling = true;
    }
    return r;
}

// The upper limit is tested first, so it outranks the target. With a target of 90 and an upper
// limit of 2000, 89 is below, 90 and 2000 are within and 2001 is over the limit. Without a target
// or an upper limit, any amount is within.
IntakeClass ClassifyIntake(double amount, const CReferenceIntake& reference) {
    if (reference.upper && amount > *reference.upper)
        return IntakeClass::kOverLimit;
    if (!reference.target)
        return IntakeClass::kWithin;
    if (reference.targetIsCeiling)
        return amount > *reference.target ? IntakeClass::kAbove : IntakeClass::kWithin;
    return amount < *reference.target ? IntakeClass::kBelow : IntakeClass::kWithin;
}

const char* IntakeClassName(IntakeClass c) {
    switch (c) {
    case IntakeClass::kBelow:
        return "below";
    case IntakeClass::kWithin:
        return "within";
    case IntakeClass::kAbove:
        return "above";
    case IntakeClass::kOverLimit:
        return "over limit";
    }
    return "";
}

std::optional<double> PercentOfReference(double amount, const CReferenceIntake& reference) {
    const std::optional<double>& basis = reference.target ? reference.target : reference.upper;
    // A target of 0 gives no percent, even where an upper limit exists.
    if (!basis || *basis <= 0)
        return std::nullopt;
    return amount * 100 / *basis;
}

} // namespace zel

// zel-cli calc caloric-need, healthy-weight, bmi, heart-rate, expenditure and equivalence: the
// health calculators computed by the same models as their dialogs. Each input is taken as the
// settings would hold it (the low 16 bits of the number) and limited as the dialog limits the
// values it reads, so the texts are the dialog's texts for the same stored values.
#include "cli/CliCommand.h"
#include "cli/Json.h"

#include "core/calculators/BodyMassIndexModel.h"
#include "core/calculators/Calculators.h"
#include "core/calculators/CaloricExpenditureModel.h"
#include "core/calculators/CaloricNeedModel.h"
#include "core/calculators/HealthyWeightModel.h"
#include "core/calculators/HeartRateModel.h"

#include <iostream>
#include <limits>

namespace zel::cli {
namespace {

std::int16_t AsStored(long long value) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned long long>(value) & 0xFFFFu));
}

// "--name N" as a stored value; absent leaves `value` (the dialog's default) as it is.
void StoredOption(ArgParser& args, const std::string& name, std::int16_t& value) {
    long long v = 0;
    if (args.IntOption(name, v, std::numeric_limits<std::int32_t>::min(),
                       std::numeric_limits<std::int32_t>::max()))
        value = AsStored(v);
}

// "--name A|B": true for A, false for B, `fallback` when absent.
bool ChoiceOption(ArgParser& args, const std::string& name, const std::string& a, const std::string& b,
                  bool fallback) {
    std::string v;
    if (!args.Option(name, v))
        return fallback;
    if (v == a)
        return true;
    if (v == b)
        return false;
    throw UsageError{name + " is " + a + " or " + b};
}

void NoPositional(const ArgParser& args, const std::string& command) {
    if (!args.Positional().empty())
        throw UsageError{command + " takes options only"};
}

int Print(const JsonWriter& w) {
    std::cout << w.Text() << "\n";
    return kExitOk;
}

int CaloricNeed(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    CCaloricNeedModel::Stored in;
    StoredOption(args, "--age", in.age);
    StoredOption(args, "--weight", in.weight);
    StoredOption(args, "--activity", in.activity);
    StoredOption(args, "--sex-code", in.sexCode);
    NoPositional(args, "calc caloric-need");
    CCaloricNeedModel m(in);
    CNutrientVector r = m.Results();
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("energy").Int(r[kEnergy]).Key("protein").Int(r[kProtein]);
        w.Key("carbohydrate").Int(r[kCarbohydrate]).Key("fat").Int(r[kFat]).EndObject();
        return Print(w);
    }
    int sex = m.ComboSelection();
    std::cout << "Your age: " << m.Text(CCaloricNeedModel::kAgeText) << "\n"
              << "Ideal weight: " << m.Text(CCaloricNeedModel::kPoundsText) << " lbs  "
              << m.Text(CCaloricNeedModel::kKilogramsText) << " kg\n"
              << "Activity level: " << m.Text(CCaloricNeedModel::kActivityText) << "\n"
              << "Sex: "
              << (sex < 0 ? std::string("(none)")
                          : CCaloricNeedModel::SexCodeNames()[static_cast<std::size_t>(sex)])
              << "\n"
              << "Energy: " << m.Text(CCaloricNeedModel::kEnergyText) << " Cal\n"
              << "Protein: " << m.Text(CCaloricNeedModel::kProteinText) << " g\n"
              << "Carbohydrate (minimum): " << m.Text(CCaloricNeedModel::kCarbohydrateText) << " g\n"
              << "Total Fat (Maximum): " << m.Text(CCaloricNeedModel::kFatText) << " g\n";
    return kExitOk;
}

int HealthyWeight(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    CHealthyWeightModel::Stored in;
    StoredOption(args, "--height", in.height);
    in.sex = ChoiceOption(args, "--sex", "female", "male", false) ? 1 : 0;
    in.age = ChoiceOption(args, "--age-group", "19-34", "over-34", false) ? 1 : 0;
    NoPositional(args, "calc healthy-weight");
    CHealthyWeightModel m(in);
    using M = CHealthyWeightModel;
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("height").String(m.Text(M::kHeightText));
        w.Key("line_1989")
            .String(m.Text(M::kLine1989))
            .Key("line_1996")
            .String(m.Text(M::kLine1996))
            .EndObject();
        return Print(w);
    }
    std::cout << "Your Height ( without shoes ): " << m.Text(M::kHeightText) << "\n"
              << "U.S. Guidelines 1989: " << m.Text(M::kLine1989) << "\n"
              << "U.S. Guidelines 1996: " << m.Text(M::kLine1996) << "\n";
    return kExitOk;
}

int Bmi(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    CBodyMassIndexModel::Stored in;
    StoredOption(args, "--weight", in.weight);
    StoredOption(args, "--height", in.height);
    in.sex = ChoiceOption(args, "--sex", "male", "female", true) ? 1 : 0;
    long long cause = 0;
    if (args.IntOption("--cause", cause, 0, BMI_CAUSE_COUNT - 1))
        in.mortality = static_cast<std::int16_t>(cause);
    NoPositional(args, "calc bmi");
    CBodyMassIndexModel m(in);
    using M = CBodyMassIndexModel;
    if (json) {
        JsonWriter w;
        w.BeginObject()
            .Key("weight_kg")
            .String(m.Text(M::kKilogramsText))
            .Key("height")
            .String(m.Text(M::kHeightText));
        w.Key("height_cm").String(m.Text(M::kCentimetresText)).Key("bmi").String(m.Text(M::kIndexText));
        w.Key("percent").String(m.Text(M::kPercentText)).Key("mortality").String(m.Text(M::kMortalityText));
        w.EndObject();
        return Print(w);
    }
    std::cout << "Your weight: " << m.Text(M::kPoundsText) << " lbs  " << m.Text(M::kKilogramsText) << " kg\n"
              << "Your height: " << m.Text(M::kHeightText) << "  " << m.Text(M::kCentimetresText) << "\n"
              << "Your BMI value: " << m.Text(M::kIndexText) << " or " << m.Text(M::kPercentText)
              << "% of average weight.\n"
              << "Mortality ratio (" << M::CauseNames()[static_cast<std::size_t>(m.ComboSelection())]
              << ") is " << m.Text(M::kMortalityText) << "%.\n";
    return kExitOk;
}

int HeartRate(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    CHeartRateModel::Stored in;
    StoredOption(args, "--age", in.age);
    StoredOption(args, "--pulse", in.pulse);
    NoPositional(args, "calc heart-rate");
    CHeartRateModel m(in);
    using M = CHeartRateModel;
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("per_minute").String(m.Text(M::kPerMinuteText));
        w.Key("per_10_seconds")
            .String(m.Text(M::kPer10SecondsText))
            .Key("exercise")
            .String(m.Text(M::kExerciseText));
        w.Key("percent")
            .Int(m.PanelPercent())
            .Key("colour")
            .String(FitnessColourName(m.PanelClass()))
            .EndObject();
        return Print(w);
    }
    std::cout << "Your age: " << m.Text(M::kAgeText) << "\n"
              << "Your Target Heart Rate per minute: " << m.Text(M::kPerMinuteText) << "\n"
              << "Your Target Heart Rate per 10 seconds: " << m.Text(M::kPer10SecondsText) << "\n"
              << "Your pulse per 10 seconds: " << m.Text(M::kPulseText) << "\n"
              << "Your Exercise Heart Rate (EHR) per minute: " << m.Text(M::kExerciseText) << "\n"
              << "EHR as a share of your maximum heart rate: " << m.PanelPercent() << "% ("
              << FitnessColourName(m.PanelClass()) << ")\n";
    return kExitOk;
}

int Expenditure(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    CCaloricExpenditureModel::Stored in;
    StoredOption(args, "--activity", in.activity);
    StoredOption(args, "--weight", in.weight);
    StoredOption(args, "--minutes", in.duration);
    NoPositional(args, "calc expenditure");
    CCaloricExpenditureModel m(in);
    using M = CCaloricExpenditureModel;
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("calories").String(m.Text(M::kCaloriesText));
        w.Key("repetitions").String(m.Text(M::kRepetitionsText)).EndObject();
        return Print(w);
    }
    std::cout << "Activity: " << ActivityName(m.Activity()) << "\n"
              << "Your weight (lbs.): " << m.Text(M::kPoundsText) << "  (kg): " << m.Text(M::kKilogramsText)
              << "\n"
              << "Duration (minutes): " << m.Text(M::kDurationText) << "\n"
              << "Calories expended: " << m.Text(M::kCaloriesText) << "\n"
              << "Everything else being the same, this activity should result in one\n"
              << "pound weight loss if repeated " << m.Text(M::kRepetitionsText) << "\n";
    return kExitOk;
}

int Equivalence(const std::vector<std::string>& words) {
    ArgParser args(words);
    bool json = args.Flag("--json");
    long long calories = 0;
    if (!args.IntOption("--calories", calories, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max()))
        throw UsageError{"calc equivalence needs --calories"};
    // Without a stored weight or favourite the line says so, as the status bar does.
    std::int16_t weight = -1;
    std::int16_t favorite = -1;
    StoredOption(args, "--weight", weight);
    StoredOption(args, "--favorite", favorite);
    NoPositional(args, "calc equivalence");
    std::string text = CaloricEquivalenceText(static_cast<std::int32_t>(calories), weight, favorite);
    if (json) {
        JsonWriter w;
        w.BeginObject().Key("text").String(text).EndObject();
        return Print(w);
    }
    std::cout << text << "\n";
    return kExitOk;
}

const std::string kStored =
    "Numbers are taken as the settings store them (their low 16 bits) and limited as the\n"
    "dialog limits what it reads, comparing without sign (-5 counts as 65531).\n";

const CliRegistration kCaloricNeed{
    {"calc caloric-need", "daily energy, protein, carbohydrate and fat for an adult",
     "usage: zel-cli calc caloric-need [--age A] [--weight LBS] [--activity N] [--sex-code C] [--json]\n\n"
     "The caloric-need calculator: age 20-65 (default 40), ideal weight 100-300 lbs (180),\n"
     "activity 1-10 (5; 0 counts as 1), sex code 0 Male, 1 Female, 2 Pregnant,\n"
     "3 Lactating - 1st 6 months, 4 Lactating - 2nd 6 months (0; others count as Male).\n" +
         kStored + "With --json, {\"energy\", \"protein\", \"carbohydrate\", \"fat\"} as numbers.\n",
     CaloricNeed}};

const CliRegistration kHealthyWeight{
    {"calc healthy-weight", "the healthy-weight ranges of 1989 and 1996 for a height",
     "usage: zel-cli calc healthy-weight [--height IN] [--sex male|female] [--age-group 19-34|over-34] "
     "[--json]\n\n"
     "The healthy-weight calculator: height 57-80 inches (default 68), male, over 34.\n" +
         kStored + "With --json, {\"height\", \"line_1989\", \"line_1996\"}: the texts the dialog shows.\n",
     HealthyWeight}};

const CliRegistration kBmi{
    {"calc bmi", "body mass index, percent of average weight and mortality ratio",
     "usage: zel-cli calc bmi [--weight LBS] [--height IN] [--sex male|female] [--cause 0..5] [--json]\n\n"
     "The body-mass-index calculator: weight 50-400 lbs (default 225), height 48-85 inches (66),\n"
     "male, cause 0 Total deaths, 1 Coronary heart disease, 2 Cancer, 3 Diabetes,\n"
     "4 Digestive disease, 5 Cerebral vascular disease (0).\n" +
         kStored +
         "With --json, {\"weight_kg\", \"height\", \"height_cm\", \"bmi\", \"percent\", \"mortality\"}:\n"
         "the texts the dialog shows.\n",
     Bmi}};

const CliRegistration kHeartRate{
    {"calc heart-rate", "target heart rate range and exercise heart rate",
     "usage: zel-cli calc heart-rate [--age A] [--pulse P] [--json]\n\n"
     "The target-heart-rate calculator: age 15-65 (default 40), pulse counted in 10 seconds\n"
     "10-34 (22).\n" +
         kStored +
         "With --json, {\"per_minute\", \"per_10_seconds\", \"exercise\"} (the dialog's texts),\n"
         "\"percent\" (the exercise rate as a percentage of the maximum) and \"colour\"\n"
         "(\"yellow\" below 65, \"green\" to 85, \"red\" above).\n",
     HeartRate}};

const CliRegistration kExpenditure{
    {"calc expenditure", "Calories of an activity and the repetitions that lose a pound",
     "usage: zel-cli calc expenditure [--activity 0..129] [--weight LBS] [--minutes M] [--json]\n\n"
     "The caloric-expenditure calculator: activity 0-129 (default 0, beyond 129 counts as 129),\n"
     "weight 100-300 lbs (200), duration 10-180 minutes (45).\n" +
         kStored + "With --json, {\"calories\", \"repetitions\"}: the texts the dialog shows.\n",
     Expenditure}};

const CliRegistration kEquivalence{
    {"calc equivalence", "the status bar's caloric-equivalence line for an amount of Calories",
     "usage: zel-cli calc equivalence --calories C [--weight LBS] [--favorite 0..129] [--json]\n\n"
     "Minutes of the favourite activity that burn C Calories at the weight. -1 Calories, or no\n"
     "weight, give the empty line; no favourite (or one outside 0-129) asks for one.\n"
     "With --json, {\"text\"}.\n",
     Equivalence}};

} // namespace
} // namespace zel::cli

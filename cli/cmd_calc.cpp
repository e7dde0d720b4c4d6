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
#include <memory>

namespace zel::cli {
namespace {

// "--name A|B": true for A, false for B.
CLI::Option* AddChoice(CLI::App& app, const std::string& name, bool& value, const std::string& a,
                       const std::string& b, const std::string& help) {
    // The words are compared exactly, so "Male" is refused where "male" is wanted. The name and
    // both words are captured by value because the callback runs after this function has returned,
    // while `value` is a reference and must outlive parsing. When the option is absent the
    // callback does not run and the default stands.
    auto take = [&value, name, a, b](const std::string& text) {
        if (text != a && text != b)
            throw CLI::ValidationError(name, "is " + a + " or " + b);
        value = text == a;
    };
    return app.add_option_function<std::string>(name, take, help)->type_name(a + "|" + b);
}

// "[lower, upper]" of a text "lower - upper", as the dialog shows a range.
Json ShownRange(const std::string& text) {
    // For "120 - 150" the separator is found at 3, and the second number is read from 3 + 3 = 6.
    // The first call gets the whole text and relies on ShownNumber stopping after the leading
    // number. A text without " - " gives null, not a range with one end.
    std::size_t dash = text.find(" - ");
    if (dash == std::string::npos)
        return nullptr;
    return Json::array({ShownNumber(text), ShownNumber(std::string_view(text).substr(dash + 3))});
}

// The inches of a height text "5'6\"".
Json FeetAndInches(const std::string& text) {
    // "5'6\"" gives 5 * 12 + 6 = 66. Feet and inches must both read as whole numbers; if either
    // does not, or the apostrophe is missing, the result is null.
    std::size_t apostrophe = text.find('\'');
    Json feet = ShownNumber(text);
    if (apostrophe == std::string::npos || !feet.is_number_integer())
        return nullptr;
    Json inches = ShownNumber(std::string_view(text).substr(apostrophe + 1));
    return inches.is_number_integer() ? Json(feet.get<int>() * 12 + inches.get<int>()) : Json(nullptr);
}

Json WeightRange(const CHealthyWeightRange& r) {
    // A braced pair of numbers becomes a JSON array, so each unit holds [lower, upper].
    Json range = Json::object();
    range["pounds"] = {r.lower, r.upper};
    range["kilograms"] = {r.lowerKg, r.upperKg};
    return range;
}

// The options write straight into the model's Stored structure. Fields that are not given keep the
// values Stored starts with, so the command also works without any option.
struct NeedOptions {
    bool json = false;
    CCaloricNeedModel::Stored in;
};

// Both output forms read their results from the model's texts and calculate nothing themselves, so
// JSON and plain text cannot disagree.
int CaloricNeed(const NeedOptions& o) {
    CCaloricNeedModel m(o.in);
    using M = CCaloricNeedModel;
    if (o.json) {
        Json j = Json::object();
        PutShown(j, "energy", m.Text(M::kEnergyText));
        PutShown(j, "protein", m.Text(M::kProteinText));
        PutShown(j, "carbohydrate", m.Text(M::kCarbohydrateText));
        PutShown(j, "fat", m.Text(M::kFatText));
        PrintJson(j);
        return kExitOk;
    }
    // A negative selection means that no sex is chosen. It has to be tested before the cast below,
    // which would turn -1 into a huge index.
    int sex = m.ComboSelection();
    std::cout << "Your age: " << m.Text(M::kAgeText) << "\n"
              << "Ideal weight: " << m.Text(M::kPoundsText) << " lbs  " << m.Text(M::kKilogramsText)
              << " kg\n"
              << "Activity level: " << m.Text(M::kActivityText) << "\n"
              << "Sex: "
              << (sex < 0 ? std::string("(none)") : M::SexCodeNames()[static_cast<std::size_t>(sex)]) << "\n"
              << "Energy: " << m.Text(M::kEnergyText) << " Cal\n"
              << "Protein: " << m.Text(M::kProteinText) << " g\n"
              << "Carbohydrate (minimum): " << m.Text(M::kCarbohydrateText) << " g\n"
              << "Total Fat (Maximum): " << m.Text(M::kFatText) << " g\n";
    return kExitOk;
}

// The two choices are kept as bools because AddChoice writes a bool; HealthyWeight copies them
// into `in` before it builds the model.
struct HealthyOptions {
    bool json = false;
    CHealthyWeightModel::Stored in;
    bool female = false;
    bool young = false;
};

// Taken by value because the stored fields are filled in here; the caller's options stay as
// parsed.
int HealthyWeight(HealthyOptions o) {
    // In this model 1 stands for female, whereas Bmi below stores 1 for male. The two lines look
    // alike but must not be copied from one to the other.
    o.in.sex = o.female ? 1 : 0;
    o.in.age = o.young ? 1 : 0;
    CHealthyWeightModel m(o.in);
    using M = CHealthyWeightModel;
    if (o.json) {
        Json j = Json::object();
        j["height"] = m.Height();
        j["height_text"] = m.Text(M::kHeightText);
        // The ranges are computed from the height, age group and sex the model reports, not from
        // the raw options, so they belong to the same inputs as the texts beside them. The 1996
        // line passes true for the age group whatever was chosen; when IsYoung() is true, both
        // lines therefore hold the same numbers.
        j["line_1989"] = WeightRange(ComputeHealthyWeightRange(m.Height(), m.IsYoung(), m.IsFemale()));
        j["line_1989_text"] = m.Text(M::kLine1989);
        j["line_1996"] = WeightRange(ComputeHealthyWeightRange(m.Height(), true, m.IsFemale()));
        j["line_1996_text"] = m.Text(M::kLine1996);
        PrintJson(j);
        return kExitOk;
    }
    std::cout << "Your Height ( without shoes ): " << m.Text(M::kHeightText) << "\n"
              << "U.S. Guidelines 1989: " << m.Text(M::kLine1989) << "\n"
              << "U.S. Guidelines 1996: " << m.Text(M::kLine1996) << "\n";
    return kExitOk;
}

// `cause` is a long long because AddNumberOption writes that type; Bmi narrows it to the stored 16
// bits.
struct BmiOptions {
    bool json = false;
    CBodyMassIndexModel::Stored in;
    bool male = true;
    long long cause = 0;
};

int Bmi(BmiOptions o) {
    // Here 1 is male, the reverse of HealthyWeight. The narrowing of `cause` below loses nothing,
    // since the parser has already held it to the range of the cause list.
    o.in.sex = o.male ? 1 : 0;
    o.in.mortality = static_cast<std::int16_t>(o.cause);
    CBodyMassIndexModel m(o.in);
    using M = CBodyMassIndexModel;
    if (o.json) {
        Json j = Json::object();
        PutShown(j, "weight_kg", m.Text(M::kKilogramsText));
        // The height is written by hand because its text holds two numbers, feet and inches, which
        // FeetAndInches joins into one number of inches.
        std::string height = m.Text(M::kHeightText);
        j["height"] = FeetAndInches(height);
        j["height_text"] = height;
        PutShown(j, "height_cm", m.Text(M::kCentimetresText));
        PutShown(j, "bmi", m.Text(M::kIndexText));
        PutShown(j, "percent", m.Text(M::kPercentText));
        PutShown(j, "mortality", m.Text(M::kMortalityText));
        PrintJson(j);
        return kExitOk;
    }
    std::cout << "Your weight: " << m.Text(M::kPoundsText) << " lbs  " << m.Text(M::kKilogramsText) << " kg\n"
              << "Your height: " << m.Text(M::kHeightText) << "  " << m.Text(M::kCentimetresText) << "\n"
              << "Your BMI value: " << m.Text(M::kIndexText) << " or " << m.Text(M::kPercentText)
              << "% of average weight.\n"
              << "Mortality ratio (" << M::CauseNames()[static_cast<std::size_t>(m.ComboSelection())]
              << ") is " << m.Text(M::kMortalityText) << "%.\n";
    return kExitOk;
}

struct HeartOptions {
    bool json = false;
    CHeartRateModel::Stored in;
};

// The two target rates are ranges and go through ShownRange, which gives null when the text holds
// no " - ". The exercise rate is a single number and goes through PutShown.
int HeartRate(const HeartOptions& o) {
    CHeartRateModel m(o.in);
    using M = CHeartRateModel;
    if (o.json) {
        Json j = Json::object();
        j["per_minute"] = ShownRange(m.Text(M::kPerMinuteText));
        j["per_minute_text"] = m.Text(M::kPerMinuteText);
        j["per_10_seconds"] = ShownRange(m.Text(M::kPer10SecondsText));
        j["per_10_seconds_text"] = m.Text(M::kPer10SecondsText);
        PutShown(j, "exercise", m.Text(M::kExerciseText));
        // Percent and colour come from the model's panel values and not from a text, so they have
        // no _text beside them. The plain form prints the same two values.
        j["percent"] = m.PanelPercent();
        j["colour"] = FitnessColourName(m.PanelClass());
        PrintJson(j);
        return kExitOk;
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

struct ExpenditureOptions {
    bool json = false;
    CCaloricExpenditureModel::Stored in;
};

int Expenditure(const ExpenditureOptions& o) {
    CCaloricExpenditureModel m(o.in);
    using M = CCaloricExpenditureModel;
    if (o.json) {
        Json j = Json::object();
        PutShown(j, "calories", m.Text(M::kCaloriesText));
        PutShown(j, "repetitions", m.Text(M::kRepetitionsText));
        PrintJson(j);
        return kExitOk;
    }
    // The inputs are printed back from the model, not from the options, so the user sees the
    // values that were used in the calculation. With --activity 200, for example, the name shown
    // is that of activity 129, the last one.
    std::cout << "Activity: " << ActivityName(m.Activity()) << "\n"
              << "Your weight (lbs.): " << m.Text(M::kPoundsText) << "  (kg): " << m.Text(M::kKilogramsText)
              << "\n"
              << "Duration (minutes): " << m.Text(M::kDurationText) << "\n"
              << "Calories expended: " << m.Text(M::kCaloriesText) << "\n"
              << "Everything else being the same, this activity should result in one\n"
              << "pound weight loss if repeated " << m.Text(M::kRepetitionsText) << "\n";
    return kExitOk;
}

// -1 marks "not stored" for the weight and the favourite. Because stored options keep only 16
// bits, --weight 65535 also reads back as -1 and counts as no weight.
struct EquivalenceOptions {
    bool json = false;
    long long calories = 0;
    // Without a stored weight or favourite the line says so, as the status bar does.
    std::int16_t weight = -1;
    std::int16_t favorite = -1;
};

int Equivalence(const EquivalenceOptions& o) {
    // The parser has held the Calories to the 32-bit range, so the cast keeps the value. Unlike
    // the stored options they are not cut to 16 bits: 70000 stays 70000 here, while a weight of
    // 70000 would become 4464.
    std::string text = CaloricEquivalenceText(static_cast<std::int32_t>(o.calories), o.weight, o.favorite);
    if (o.json) {
        Json j = Json::object();
        j["text"] = text;
        PrintJson(j);
        return kExitOk;
    }
    std::cout << text << "\n";
    return kExitOk;
}

// This text and kShown must stay above the registrations that use them. Objects in one source file
// are initialised from top to bottom, and the registrations build their help from these strings
// while they are being constructed.
const std::string kStored =
    "Numbers are taken as the settings store them (their low 16 bits) and limited as the\n"
    "dialog limits what it reads, comparing without sign (-5 counts as 65531).\n";

// Left out where it would not fit: the healthy-weight numbers, for instance, are computed and not
// read from their texts.
const std::string kShown = "Each number is the value its _text shows (null where the text shows none).\n";

CLI::Option* AddJson(CLI::App& app, bool& json) {
    return app.add_flag("--json", json, "print one JSON object");
}

// The group word puts the command under "calc", so it is typed as "zel-cli calc caloric-need".
const CCliRegistration kCaloricNeed{
    {"calc", "caloric-need", "daily energy, protein, carbohydrate and fat for an adult",
     kStored + "With --json, {\"energy\", \"protein\", \"carbohydrate\", \"fat\"} with their _text.\n" +
         kShown,
     [](CLI::App& app) -> CliAction {
         // As in the other commands of this file, the returned action holds the options that the
         // parser writes to, and so keeps them alive until it has run.
         auto o = std::make_shared<NeedOptions>();
         // The limits and defaults in these help strings are only words: AddStoredOption accepts
         // any 32-bit number, and the default is whatever the field holds beforehand. A change in
         // the model needs the same change here.
         AddStoredOption(app, "--age", o->in.age, "age 20-65 (default 40)");
         AddStoredOption(app, "--weight", o->in.weight, "ideal weight 100-300 lbs (default 180)");
         AddStoredOption(app, "--activity", o->in.activity, "activity level 1-10 (default 5; 0 counts as 1)");
         AddStoredOption(app, "--sex-code", o->in.sexCode,
                         "0 Male, 1 Female, 2 Pregnant, 3 Lactating - 1st 6 months, 4 Lactating - 2nd 6 "
                         "months (default 0; others count as Male)");
         AddJson(app, o->json);
         return [o] { return CaloricNeed(*o); };
     }}};

const CCliRegistration kHealthyWeight{
    {"calc", "healthy-weight", "the healthy-weight ranges of 1989 and 1996 for a height",
     kStored + "With --json, {\"height\" (inches), \"line_1989\", \"line_1996\": {\"pounds\": [low, high],\n"
               "\"kilograms\": [low, high]}} with their _text, the texts the dialog shows.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<HealthyOptions>();
         AddStoredOption(app, "--height", o->in.height, "height 57-80 inches (default 68)");
         // The first word sets the bool to true, so "female" comes first here because the field is
         // `female`. The bmi command binds `male` and has the words the other way round.
         AddChoice(app, "--sex", o->female, "female", "male", "(default male)");
         AddChoice(app, "--age-group", o->young, "19-34", "over-34", "(default over-34)");
         AddJson(app, o->json);
         return [o] { return HealthyWeight(*o); };
     }}};

const CCliRegistration kBmi{
    {"calc", "bmi", "body mass index, percent of average weight and mortality ratio",
     kStored +
         "With --json, {\"weight_kg\", \"height\" (inches), \"height_cm\", \"bmi\", \"percent\",\n"
         "\"mortality\"} with their _text, the texts the dialog shows.\n" +
         kShown,
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<BmiOptions>();
         AddStoredOption(app, "--weight", o->in.weight, "weight 50-400 lbs (default 225)");
         AddStoredOption(app, "--height", o->in.height, "height 48-85 inches (default 66)");
         AddChoice(app, "--sex", o->male, "male", "female", "(default male)");
         // A number option and not a stored one: --cause 6 is refused as a usage fault, while an
         // odd weight or height is accepted and limited by the model. The bound follows
         // BMI_CAUSE_COUNT, but the list in the help text has to be kept in step by hand.
         AddNumberOption(app, "--cause", o->cause, 0, BMI_CAUSE_COUNT - 1,
                         "0 Total deaths, 1 Coronary heart disease, 2 Cancer, 3 Diabetes, 4 Digestive "
                         "disease, 5 Cerebral vascular disease (default 0)");
         AddJson(app, o->json);
         return [o] { return Bmi(*o); };
     }}};

const CCliRegistration kHeartRate{
    {"calc", "heart-rate", "target heart rate range and exercise heart rate",
     kStored + "With --json, {\"per_minute\", \"per_10_seconds\" ([low, high]), \"exercise\"} with their\n"
               "_text (the dialog's texts), \"percent\" (the exercise rate as a percentage of the maximum)\n"
               "and \"colour\" (\"yellow\" below 65, \"green\" to 85, \"red\" above).\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<HeartOptions>();
         AddStoredOption(app, "--age", o->in.age, "age 15-65 (default 40)");
         // Taken like a stored value, so a negative pulse is not refused: -5 counts as 65531 and
         // is then limited to the top of the range, 34.
         AddStoredOption(app, "--pulse", o->in.pulse, "pulse counted in 10 seconds, 10-34 (default 22)");
         AddJson(app, o->json);
         return [o] { return HeartRate(*o); };
     }}};

const CCliRegistration kExpenditure{
    {"calc", "expenditure", "Calories of an activity and the repetitions that lose a pound",
     kStored +
         "With --json, {\"calories\", \"repetitions\"} with their _text, the texts the dialog shows.\n" +
         kShown,
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<ExpenditureOptions>();
         // Numbers past the end are not a usage fault. Since the comparison ignores the sign, -1
         // counts as 65535 and ends at 129 as well.
         AddStoredOption(app, "--activity", o->in.activity,
                         "activity 0-129 (default 0, beyond 129 counts as 129)");
         AddStoredOption(app, "--weight", o->in.weight, "weight 100-300 lbs (default 200)");
         AddStoredOption(app, "--minutes", o->in.duration, "duration 10-180 minutes (default 45)");
         AddJson(app, o->json);
         return [o] { return Expenditure(*o); };
     }}};

const CCliRegistration kEquivalence{
    {"calc", "equivalence", "the status bar's caloric-equivalence line for an amount of Calories",
     "Minutes of the favourite activity that burn C Calories at the weight. -1 Calories, or no\n"
     "weight, give the empty line; no favourite (or one outside 0-129) asks for one.\n"
     "With --json, {\"text\"}.\n",
     [](CLI::App& app) -> CliAction {
         auto o = std::make_shared<EquivalenceOptions>();
         // The one required input of the calculators, as no amount of Calories could serve as a
         // default. The type_name call replaces the "N" that AddNumberOption has set, so the help
         // shows "C", the letter the details text uses.
         AddNumberOption(app, "--calories", o->calories, std::numeric_limits<std::int32_t>::min(),
                         std::numeric_limits<std::int32_t>::max(), "the Calories")
             ->required()
             ->type_name("C");
         // Both fields start at -1, so leaving these options out is how the user says that nothing
         // is stored.
         AddStoredOption(app, "--weight", o->weight, "weight in lbs (default: none stored)");
         AddStoredOption(app, "--favorite", o->favorite, "the favourite activity 0-129 (default: none)");
         AddJson(app, o->json);
         return [o] { return Equivalence(*o); };
     }}};

} // namespace
} // namespace zel::cli

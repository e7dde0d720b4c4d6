/*
 * Writes the further nutrients of an entry, a meal or a day as JSON objects and CSV columns. An
 * unknown amount is kept apart from a known zero throughout: null in JSON, an empty field in CSV.
 * The CSV header and values walk the same nutrient indices, which is what keeps them aligned.
 */
#include "core/exports/MoreNutrients.h"

#include <cstdio>

namespace zel {

std::string FormatAmount(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g", value);
    return buf;
}

Json ReferenceJson(const CReferenceIntake& reference) {
    // A nutrient may have a target, an upper limit or both; the missing half is null, and with
    // neither the whole reference is.
    if (!reference.target && !reference.upper)
        return nullptr;
    Json j = Json::object();
    j["kind"] = reference.target ? Json(reference.targetKind) : Json(nullptr);
    j["value"] = reference.target ? RatioNumber(*reference.target) : Json(nullptr);
    j["upper_kind"] = reference.upper ? Json(reference.upperKind) : Json(nullptr);
    j["upper"] = reference.upper ? RatioNumber(*reference.upper) : Json(nullptr);
    return j;
}

Json MoreNutrientsJson(const CNutrientTotals& totals, const CNutrientReferences& refs, bool withClass) {
    Json all = Json::object();
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        const CNutrientInfo& info = GetNutrientInfo(n);
        // One entry with a known amount is enough, so the amount may cover just part of the food.
        // "known" beside "entries" shows how much, for example 3 of 5.
        bool known = totals.KnownCount(n) > 0;
        double amount = totals.Amount(n);
        Json j = Json::object();
        j["amount"] = known ? RatioNumber(amount) : Json(nullptr);
        j["unit"] = info.unit;
        j["known"] = totals.KnownCount(n);
        j["entries"] = totals.EntryCount();
        std::optional<CReferenceIntake> ref;
        if (refs.stage)
            ref = GetReferenceIntake(n, *refs.stage, refs.dayEnergyKcal);
        // Dropping the empty reference here also turns the percentage and the class below into
        // null.
        if (ref && !ref->target && !ref->upper)
            ref.reset(); // the nutrient has no reference intake
        j["reference"] = ref ? ReferenceJson(*ref) : Json(nullptr);
        // Needs both a reference and a known amount, as an unknown one would otherwise count as 0
        // percent.
        std::optional<double> percent = ref && known ? PercentOfReference(amount, *ref) : std::nullopt;
        j["percent"] = percent ? RatioNumber(*percent) : Json(nullptr);
        if (withClass)
            j["class"] = ref && known ? Json(IntakeClassName(ClassifyIntake(amount, *ref))) : Json(nullptr);
        all[info.key] = std::move(j);
    }
    return all;
}

void PutMoreNutrientsCsvHeader(std::ostream& out) {
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n)
        out << ',' << GetNutrientInfo(n).key;
}

void PutMoreNutrientsCsvValues(std::ostream& out, const CFood& entry) {
    for (int n = 0; n < MORE_NUTRIENT_COUNT; ++n) {
        out << ',';
        // Tests whether a value is present, not whether it is nonzero, so a known zero is written
        // as "0".
        if (std::optional<double> v = GetEntryNutrient(entry, n))
            out << FormatAmount(*v);
    }
}

} // namespace zel

// json_fields EXPECTED ACTUAL: exit status 0 when the JSON text ACTUAL holds the values of EXPECTED.
// The case tables were written when zel-cli printed display texts as strings: an expected string
// under "key" also matches the "key_text" that now stands beside a number (or a structure) under
// "key". Numbers match within float precision; every other value must be equal, and ACTUAL may hold
// no key beyond those and their "_text" companions.
#include <nlohmann/json.hpp>

#include <cmath>
#include <iostream>

namespace {

using Json = nlohmann::ordered_json;

bool Match(const Json& expected, const Json& actual, const std::string& where) {
    auto fail = [&where, &expected, &actual] {
        std::cerr << where << ": expected " << expected.dump() << ", got " << actual.dump() << "\n";
        return false;
    };
    if (expected.is_number() && actual.is_number()) {
        double e = expected.get<double>();
        double a = actual.get<double>();
        return std::fabs(e - a) <= 1e-7 * std::max(1.0, std::fabs(e)) ? true : fail();
    }
    if (expected.is_array() && actual.is_array()) {
        if (expected.size() != actual.size())
            return fail();
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (!Match(expected[i], actual[i], where + "[" + std::to_string(i) + "]"))
                return false;
        return true;
    }
    if (expected.is_object() && actual.is_object()) {
        for (const auto& [key, value] : expected.items()) {
            std::string text = key + "_text";
            bool shown = value.is_string() && actual.contains(text) && !actual.value(key, Json()).is_string();
            const std::string& name = shown ? text : key;
            if (!actual.contains(name)) {
                std::cerr << where << ": no key " << name << "\n";
                return false;
            }
            if (!Match(value, actual[name], where + "." + name))
                return false;
        }
        for (const auto& [key, value] : actual.items()) {
            bool companion = key.ends_with("_text") && expected.contains(key.substr(0, key.size() - 5));
            if (!expected.contains(key) && !companion) {
                std::cerr << where << ": unexpected key " << key << "\n";
                return false;
            }
        }
        return true;
    }
    return expected == actual ? true : fail();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: json_fields EXPECTED ACTUAL\n";
        return 2;
    }
    Json expected = Json::parse(argv[1], nullptr, false);
    Json actual = Json::parse(argv[2], nullptr, false);
    if (expected.is_discarded() || actual.is_discarded()) {
        std::cerr << "not JSON\n";
        return 1;
    }
    return Match(expected, actual, "$") ? 0 : 1;
}

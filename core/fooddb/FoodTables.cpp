#include "core/fooddb/FoodTables.h"

namespace zel {

// The food list shows one of these id ranges at a time; the names are strings 706 + row.
const CFoodListGroup FoodListGroupTable[FOOD_LIST_GROUP_COUNT] = {
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10},
};

} // namespace zel

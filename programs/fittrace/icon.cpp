// fittrace's icon: its chain of three parabolas through the five points, in brackets.
#include "packaging/icons/kit.h"

namespace icons {

namespace {

const Chain three_point_start = {
    .points = {{0, 1}, {1, 4}, {2, 1}, {3, 4}, {4, 1}},
    .pieces = {{0, 2, -3, 6, 1}, {2, 3, 9, -42, 49}, {3, 4, -15, 102, -167}},
    .count = 3,
    .low = 0,
    .high = 6.4,
};

}  // namespace

void draw(const Icon& icon) { chain_in_brackets(icon, three_point_start, light_green, yellow); }

}  // namespace icons

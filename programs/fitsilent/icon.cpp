// fitsilent's icon: its closed chain of four parabolas through the five points, in brackets.
#include "packaging/icons/kit.h"

namespace icons {

namespace {

const Chain closed_chain = {
    .points = {{0, 1}, {1, 4}, {2, -2}, {3, 4}, {4, 1}},
    .pieces = {{0, 1, -15, 18, 1}, {1, 2, 6, -24, 22}, {2, 3, 6, -24, 22}, {3, 4, -15, 102, -167}},
    .count = 4,
    .low = -2,
    .high = 6.4,
};

}  // namespace

void draw(const Icon& icon) { chain_in_brackets(icon, closed_chain, light_red, light_cyan); }

}  // namespace icons

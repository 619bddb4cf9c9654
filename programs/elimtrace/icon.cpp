// elimtrace's icon: its 3 × 3 matrix after the first step of the elimination: the first column
// reduced to its pivot 1 (yellow) over zeros (dark), and the next pivot, the largest left in
// column 2, marked (green).
#include "packaging/icons/kit.h"

namespace icons {

using namespace graph;

void draw(const Icon& icon) {
    const Box cells = system_in_brackets(icon);
    const int gap = std::max(1, cells.columns() / 12);
    const int w = (cells.columns() - 2 * gap) / 3, h = (cells.rows() - 2 * gap) / 3;
    const Word colour[3][3] = {{yellow, white, white}, {dark_grey, light_green, white}, {dark_grey, white, white}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            SetFillStyle(1, colour[i][j]);
            const int x = cells.x1 + j * (w + gap), y = cells.y1 + i * (h + gap);
            Bar(x, y, x + w - 1, y + h - 1);
        }
    }
}

}  // namespace icons

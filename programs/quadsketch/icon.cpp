// quadsketch's icon: its screen, four panels in a 2 × 2 grid framed in its colours, the first three
// with the axes of the sine's, the square root's and the constant's tables, the fourth empty.
#include "packaging/icons/kit.h"
#include "programs/quadsketch/settings.h"

namespace icons {

using namespace graph;

void draw(const Icon& icon) {
    rounded_square(icon, white);
    const Box in = icon.inside();
    const int gap = std::max(1, icon.n / 24);
    const int w = (in.columns() - gap) / 2, h = (in.rows() - gap) / 2;
    const Stage* stages[] = {&sine, &square_root, &constant};
    for (int k = 0; k < 4; ++k) {
        const int x = in.x1 + (k % 2) * (w + gap), y = in.y1 + (k / 2) * (h + gap);
        const Box panel = {x, y, x + w - 1, y + h - 1};
        SetViewPort(0, 0, icon.n - 1, icon.n - 1, true);
        SetColor(quadsketch_settings.SZIN[k + 1]);
        for (int s = 0; s < icon.stroke(); ++s) Rectangle(panel.x1 + s, panel.y1 + s, panel.x2 - s, panel.y2 - s);
        if (k == 3) continue;
        const Box area = panel.inset(icon.stroke() + std::max(1, icon.n / 32));
        const TFUGGVENYTABLA& T = sampled(*stages[k]);
        SetViewPort(area.x1, area.y1, area.x2, area.y2, true);
        axes(mapped(T, area), area, icon.stroke());
    }
}

}  // namespace icons

#include "plotting/plot_area.h"

#include <algorithm>

#include "platform/fpcheck.h"
#include "platform/graph/graph.h"

namespace plotting {

using rt::Extended;

// Every formula is evaluated in extended precision and rounded to Real only where it is stored
// in NX or NY; each truncation takes the unrounded value. This decides pixels: for the constant's
// table 75·NX is 153.99999999999999…, so O0 is 153 where a rounded product would give 154.

PlotArea prepare_plot(const TABLAK& A, const TFUGGVENYTABLA& T, Fill fill) {
    PlotArea P;
    const Integer TH = graph::TextHeight(" ");
    P.SZEL = A.JA.X - A.BF.X;
    P.MAG = A.JA.Y - A.BF.Y - TH - 1;
    // One free column inside the frame on either side, below the label, down to one row
    // below the frame's bottom line.
    graph::SetViewPort(A.BF.X + 2, A.BF.Y + 10, A.JA.X - 2, A.JA.Y + 1, true);
    graph::SetColor(A.SZIN);
    if (fill == Fill::solid) graph::SetFillStyle(1, A.SZIN);

    // The numerator is the plot area's width SZEL − 3, not its last column SZEL − 4: the last
    // sample can land one column right of the area.
    P.NX = Real(rt::divide(P.SZEL - 3, Extended(T.X[T.N]) - T.X[1]));
    P.NY = Real(rt::divide(P.MAG, Extended(T.MAXY) - T.MINY));
    // Both fit 64 bits: the interval's ends and the range's are distinct Reals, so neither start
    // lies more than 2^53 of their widths from 0.
    P.O0 = rt::trunc(-Extended(T.X[1]) * P.NX);
    P.S0 = rt::trunc(Extended(T.MINY) * P.NY + P.MAG);
    KOORDINATATENGELYEK(on_screen(P.O0), on_screen(P.S0), A.JA.X - A.BF.X - 4, A.JA.Y - A.BF.Y - TH - 4);
    return P;
}

Integer PlotArea::column(Real X) const { return rt::trunc(Extended(X) * NX + O0); }

long long PlotArea::row(Real Y) const {
    // A sample far outside the range is held at far_row from the panel, well inside what a line
    // takes (graph::far_end). A segment to its true row crosses the panel so nearly vertically
    // that held there it lights the same pixels, unless its other end too lies more than 2^40
    // rows away on the other side of the panel (a jump across it within one sample step of
    // over 10^12 pixels each way), where the column it crosses at may differ.
    constexpr long long far_row = 1LL << 58;
    const Extended distance = Extended(Y) * NY;
    const Extended S = S0 - distance;
    if (S > far_row) return far_row;
    if (S < -far_row) return -far_row;
    return S0 - rt::trunc(distance);  // both within 64 bits: S0 is, and S is near the panel
}

Integer on_screen(long long S) { return std::clamp<long long>(S, -32768, 32767); }

}  // namespace plotting

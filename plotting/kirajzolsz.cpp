#include "platform/graph/graph.h"
#include "plotting/plot_area.h"
#include "plotting/plots.h"

namespace plotting {

void KIRAJZOLSZ(const TABLAK& A, const TFUGGVENYTABLA& T) {
    const PlotArea P = prepare_plot(A, T, Fill::unchanged);
    Integer EO;  // the pixel of the last sample reached: where the next segment starts
    long long ES;

    // The first sample: its pixel, the start of the polyline.
    auto PONTRAJZOLAS = [&](Real X, Real Y) {
        const Integer O = P.column(X);
        const long long S = P.row(Y);
        graph::PutPixel(O, on_screen(S), A.SZIN);
        EO = O;
        ES = S;
    };
    // Every later sample: the segment from the last one reached, which starts on the pixel
    // where the previous segment ended, so the polyline has no gaps. A sample far outside the
    // range keeps its true row, so the segment leaves the panel with its true slope.
    auto SZAKASZRAJZOLAS = [&](Real X, Real Y) {
        const Integer O = P.column(X);
        const long long S = P.row(Y);
        graph::line_far(EO, ES, O, S);
        EO = O;
        ES = S;
    };

    if (!program.plots_samples) return;
    // A gap breaks the polyline: the next sample with a value starts it again, from its pixel.
    bool drawing = false;
    for (Integer I = 1; I <= T.N; ++I) {
        if (is_gap(T.Y[I])) drawing = false;
        else if (drawing) SZAKASZRAJZOLAS(T.X[I], T.Y[I]);
        else PONTRAJZOLAS(T.X[I], T.Y[I]), drawing = true;
    }
}

}  // namespace plotting

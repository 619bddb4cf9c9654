// The plot area of a panel and the mapping of samples onto it, shared by the three plot styles.
#pragma once

#include "plotting/screen.h"
#include "plotting/table.h"

namespace plotting {

// The working values of one plot procedure's call.
struct PlotArea {
    Integer SZEL;  // the distance of the frame's left and right edges
    Integer MAG;   // the height of the ordinate range in rows: MINY on row MAG, MAXY on row 0
    Real NX;       // pixels per unit of abscissa
    Real NY;       // pixels per unit of ordinate
    // The axes' column and row, and a sample's row, may lie far outside the panel (an interval
    // or a y-range far from 0, a sample far outside the range): they are held wide.
    long long O0;  // the column of abscissa 0
    long long S0;  // the row of ordinate 0

    Integer column(Real X) const;  // O = trunc(X·NX + O0)
    long long row(Real Y) const;   // S = S0 − trunc(Y·NY), held within far_row of the panel
};

// A column or row on the screen's 16 bits: one beyond them is outside every viewport, and held at
// their limit it stays outside, so a pixel or an axis there is clipped away and a bar to it ends
// at the edge.
Integer on_screen(long long S);

enum class Fill { unchanged, solid };  // solid: a solid fill in the panel's colour, for bars

// Sets the viewport to panel A's plot area with clipping on, the colour (and the fill) to A.SZIN,
// scales T's abscissa range to the area's width and its declared y-range to its height, and
// draws the white axes through the origin. Reads no global.
PlotArea prepare_plot(const TABLAK& A, const TFUGGVENYTABLA& T, Fill fill);

}  // namespace plotting

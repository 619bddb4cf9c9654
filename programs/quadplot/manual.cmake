# quadplot's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "plot sine, cosine, square root and a constant, or one's own functions, as points, as a polyline and as bars")

set(DESCRIPTION [=[
.B quadplot
shows how a function of one variable is sampled into a table of values, and three ways to
draw the table.
It goes through four functions, one after the other:
.TP 18
.B Sin fv
the sine, on [\-π,\~π], sampled every 0.1;
.TP
.B Cos fv
the cosine, on [\-π,\~π], every 0.1;
.TP
.B Négyzetgyök fv
the square root, on [0,\~100], every 1;
.TP
.B Konstans fv
the constant 3, on [\-75,\~75], every 1.
.PP
For each function a window opens with the function's name (as above) on its title line and
four framed panels in a 2\~×\~2 grid, each in a colour of its own:
\(lq1.ábra\(rq, \(lq2.ábra\(rq and \(lq3.ábra\(rq (figures 1 to 3), and
\(lqFejlesztési lehetöség\(rq (room for development), which stays empty.
.PP
The table is scaled to fill each panel, and the panel gets the coordinate axes in white.
First panel 1 shows the table's samples as separate points, and the program waits for a
key.
Then panel 2 joins the samples into a polyline, and the program waits again; then panel 3
draws each sample as a bar from the horizontal axis.
The third key closes the window, and the next function's window opens.
After the fourth function the program ends.
]=])

set(DATA [=[
.PP
So the line
.PP
.RS
.EX
x^2 \- 1; \-2; 2; 0,1; \-1; 3; Parabola
.EE
.RE
.PP
draws the parabola y\~=\~x\(S2\~\-\~1 from x\~=\~\-2 to 2, sampled every 0.1, in the y\-range
from \-1 to 3, under the title Parabola.
]=])

# No run of a data file on the page (the window shows it); its fault is the kind's example.
set(RUN_EXAMPLE_FILE "")

# fitsilent's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "fit a closed chain of parabolas through points, printing only the result")

set(DESCRIPTION [=[
.B fitsilent
joins five fixed points, (0,\~1), (1,\~4), (2,\~\-2), (3,\~4) and (4,\~1), by a closed
chain of four parabolas y\~=\~ax\(S2\~+\~bx\~+\~c.
Each parabola passes through two neighbouring points: the first through points 1 and 2,
the second through points 2 and 3, and so on.
Neighbouring parabolas have the same slope where they meet, at points 2, 3 and 4, and one
more condition closes the chain: the slope of the first parabola at the first point and the
slope of the last one at the last point add up to 0.
These are twelve linear equations in the twelve coefficients.
.PP
.B fitsilent
solves them by the same Gauss\(enJordan elimination as
.BR fittrace (1),
without printing its steps, and lists the solution (\(lqx\-vektor\(rq): a, b and c of the
first parabola, then of the second, the third and the fourth.
After a key it gives the same two verdicts as
.BR fittrace (1),
to within 10\(ha\-9: whether the solution satisfies the system as it was built, and whether
every parabola passes through its points.
The next key ends the program.
.PP
The points lie symmetrically about x\~=\~2, and so does the chain: the fourth parabola is
the mirror image of the first, and the second and the third are one and the same parabola,
whose axis is x\~=\~2.
.PP
Numbers are shown rounded to two decimals, unless the options below ask for more decimals or
for fractions.
When the matrix is singular, the program says \(lqAz együtthatómátrix szinguláris.\(rq\&
(the matrix is singular) instead of the solution, and ends at the next key; the fixed
system is not singular, but the points of a data file may make it so.
]=])

set(DATA [=[
Three or five points, one a line, its x and its y separated by spaces or tabs, in the order
the chain takes them.
With n points the closed chain has n\~\-\~1 parabolas, each through two neighbouring points,
with one slope where two of them meet, and with the slopes at the first and at the last point
adding up to 0.
That makes 3(n\~\-\~1) equations in as many coefficients: a 6\~×\~6 system for three points,
a 12\~×\~12 one for five.
The fixed example, written as a data file, is
.PP
@EXAMPLE_FILE@
.PP
and a run on three points:
.PP
@RUN_EXAMPLE@
.PP
Points through which the chain cannot pass make the matrix singular: two neighbouring points
at one x, or any four points.
Through four points a closed chain has no single solution: the slopes of a parabola at two
of its points add up to twice the slope of the chord between them, so with three parabolas
the points alone fix the sum of the slopes at the chain's two ends, which the closing
condition asks to be 0.
The program sees this from the points, before any elimination, and says
\(lqAz együtthatómátrix szinguláris.\(rq instead of the coefficients.
Four points are therefore of no use to
.BR fitsilent ;
.BR fittrace (1)
takes them.
]=])

# The runs the page shows, the build writes from the program itself (packaging/man/session.cmake):
# a data file and what the program writes on it.
set(RUN_EXAMPLE_FILE points.txt)
set(RUN_EXAMPLE_DATA [=[
0 1
1 2
2 5
]=])
set(FAULT_EXAMPLE_DATA [=[
0 1
1 4
]=])

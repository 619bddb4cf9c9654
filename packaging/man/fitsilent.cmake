# fitsilent's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "fit a closed chain of four parabolas through five points, printing only the result")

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
Numbers are shown rounded to two decimals.
Were the matrix singular, the program would say \(lqAz együtthatómátrix szinguláris.\(rq\&
(the matrix is singular) instead of the solution, and end at the next key; the fixed
system never is.
]=])

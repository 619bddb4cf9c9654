# fittrace's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "fit a chain of parabolas through points, solving its system step by step")

set(DESCRIPTION [=[
.B fittrace
joins five fixed points, (0,\~1), (1,\~4), (2,\~1), (3,\~4) and (4,\~1), by a chain of
three parabolas y\~=\~ax\(S2\~+\~bx\~+\~c.
The first passes through the first three points, the second through points 3 and 4,
the third through points 4 and 5, and where two of them meet, the later one goes on with
the slope of the earlier one.
These conditions are nine linear equations in the nine coefficients.
.PP
.B fittrace
solves them by Gauss\(enJordan elimination with partial pivoting, printed step by step
as in
.BR elimtrace (1):
the 9\~×\~9 system at the start (\(lqKezdetben.\(rq), each column's pivot
(\(lqA(z) 1. oszlop legnagyobbja: …\(rq), the system after each row swap
(\(lqA sorcsere után.\(rq) and after each column has been cleared
(\(lqA(z) 1 transzformáció után.\(rq).
It waits for a key after each printed system.
.PP
Then it lists the solution (\(lqx\-vektor\(rq): a, b and c of the first parabola, then
of the second and of the third.
After a key it gives two verdicts, each to within 10\(ha\-9: whether the solution satisfies
the system as it was built (\(lqAz \(dqAx=b\(dq vektoregyenlet teljesül …\(rq), and whether
every parabola passes through its points (\(lqA \(dqparabolák a pontokon átmennek\(dq
állítás teljesül …\(rq).
Each says \(lqOK.\(rq, or \(lqNem OK:\(rq with the first equation, or the parabola and the
point, that fail.
The next key ends the program.
.PP
Numbers are shown rounded to two decimals, unless the options below ask for more decimals or
for fractions.
When the matrix is singular, the program says \(lqAz együtthatómátrix szinguláris.\(rq\&
(the matrix is singular) instead of the solution, and ends at the next key; the fixed system
is not singular, but the points of a data file may make it so.
]=])

set(DATA [=[
From 3 to 5 points, one a line, its x and its y separated by spaces or tabs, in the order the
chain takes them.
With n points the chain has n\~\-\~2 parabolas: the first through the first three points, each
further one through the last point of the one before and the next point, going on with its
slope.
That makes 3(n\~\-\~2) equations in as many coefficients: a 3\~×\~3 system for three points, a
9\~×\~9 one for five.
The fixed example, written as a data file, is
.PP
@EXAMPLE_FILE@
.PP
Points through which the chain cannot pass, such as two points at one x, make the matrix
singular.
]=])

# The run the page shows of a fault, the build writes from the program itself
# (packaging/man/session.cmake): a data file and what the program writes on it.
set(RUN_EXAMPLE_FILE "")
set(FAULT_EXAMPLE_DATA [=[
0 1
1 4
2 1
3 4 5
]=])

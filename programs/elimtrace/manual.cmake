# elimtrace's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "solve a linear system by Gauss–Jordan elimination, step by step")

set(DESCRIPTION [=[
.B @NAME@
shows Gauss\(enJordan elimination with partial pivoting at work on one fixed system of
three linear equations in three unknowns,
.PP
.RS
.EX
2x1 +  x2 +  x3 = 4
 x1 + 3x2 + 2x3 = 6
 x1 + 2x2 + 2x3 = 5
.EE
.RE
.PP
whose solution is x1\~=\~x2\~=\~x3\~=\~1.
It prints the system as its matrix and its right-hand side
(\(lqKezdetben.\(rq, at the start), and then, for each column in turn:
.IP \(bu 2
the entry of the column, on or below the diagonal, that is largest in absolute value,
and its row (\(lqA(z) 1. oszlop legnagyobbja: 2.00 (1)\(rq): that entry is the pivot;
.IP \(bu 2
when the pivot is not on the diagonal, the system after the pivot's row has been
swapped with the diagonal's (\(lqA sorcsere után.\(rq, after the row swap);
.IP \(bu 2
the system after the pivot's row has been divided by the pivot and its multiples taken
from every other row, above and below, so that the column has 1 on the diagonal and 0
everywhere else (\(lqA(z) 1 transzformáció után.\(rq, after transformation 1).
.PP
The program waits for a key after each printed system.
After the last column the matrix is the identity and the right-hand side is the solution,
which is listed as \(lqx\-vektor\(rq.
After a key the solution is put back into the system as it was given, and the program says
whether every equation holds to within 10\(ha\-9 (\(lqOK.\(rq, or \(lqNem OK:\(rq and the
first equation that does not).
The next key ends the program.
.PP
Numbers are shown rounded to two decimals, unless the options below ask for more decimals or
for fractions.
When the matrix is singular, the program says
\(lqAz együtthatómátrix szinguláris.\(rq (the matrix is singular) instead of the
solution, and ends at the next key; the fixed system is not singular, but a system of a data
file may be.
Whether it is, the program decides exactly, from the numbers as the file writes them
(0,1 is one tenth), not from their rounded values: a singular system is called so even where
rounding would leave a tiny pivot, and one that is merely close to singular is solved.
The trace then goes up to the first column that has no pivot.
]=])

set(DATA [=[
A system of n linear equations in n unknowns, 1\~≤\~n\~≤\~12, as its augmented matrix: one
equation a line, its n coefficients and then its right-hand side, separated by spaces or tabs.
A | may stand before the right-hand side, as on the blackboard, with or without blanks around
it.
The number of lines is n, so every line holds n\~+\~1 numbers.
The fixed example, written as a data file, is
.PP
@EXAMPLE_FILE@
.PP
The run is that of the fixed example, with as many columns and as many waits as the system
needs; the solution is checked against the system as the file gives it.
A system of two equations whose first column needs a row swap:
.PP
@RUN_EXAMPLE@
]=])

# The runs the page shows, the build writes from the program itself (packaging/man/session.cmake):
# a data file and what the program writes on it.
set(RUN_EXAMPLE_FILE system.txt)
set(RUN_EXAMPLE_DATA [=[
# x2 = 2 and x1/2 + x2/2 = 1,5
0 1 | 2
1/2 0,5 | 1,5
]=])
set(FAULT_EXAMPLE_DATA [=[
1 2 | 3
2x 4 | 5
]=])

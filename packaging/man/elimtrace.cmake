# elimtrace's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "solve a 3 × 3 linear system by Gauss–Jordan elimination, step by step")

set(DESCRIPTION [=[
.B elimtrace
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
Numbers are shown rounded to two decimals.
Were the matrix singular, with nothing but zeros left for the pivot in some column,
the program would say
\(lqAz együtthatómátrix szinguláris.\(rq (the matrix is singular) instead of the
solution; the fixed system never is.
]=])

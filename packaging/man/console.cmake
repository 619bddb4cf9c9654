# What the pages of the console programs (elimtrace, fittrace, fitsilent) say alike, in roff
# (English; po/hu.po holds its Hungarian translation); @NAME@ and @KEY_COUNT@ stand for the
# program's name and the number of keys a run takes.

# SYNOPSIS, after the call with a FILE: the call with the options of the numbers as on paper.
set(KIND_SYNOPSIS [=[
.B @NAME@
.RB [ \-\-fractions " | " \-\-digits
.IR N ]
.RB [ \-\-operations ]
.RI [ FILE ]
.br
.B @NAME@ \-\-practice
.RB [ \-\-fractions " | " \-\-digits
.IR N ]
.RI [ FILE ]
.br
]=])

# OPTIONS, before --help: the numbers as on paper.
set(KIND_OPTIONS [=[
.TP
.B \-\-fractions
Computes in exact fractions, taking the numbers as the data file writes them (0,5 is 1/2, 1e\-3
is 1/1000): every number is shown as an integer or a reduced fraction p/q, each column as wide
as its widest entry, the row operations are named before each printed system, and the checks
ask for equality, not for 10\(ha\-9.
.TP
.BI \-\-digits " N"
Shows every number with N decimals, 2\~≤\~N\~≤\~15, rounded half away from zero as on paper
(0.625 is 0.63), each column as wide as its widest entry.
It cannot go with
.BR \-\-fractions .
.TP
.B \-\-operations
Names the row operations before each printed system, a line for each row that changed, as a
teacher writes them on the board: S1\~↔\~S3 (two rows exchanged), S1\~←\~1/2\~·\~S1 (the
pivot's row divided by the pivot), S2\~←\~S2\~−\~3/2\~·\~S1 (a multiple of it taken from
another row).
.TP
.B \-\-practice
The student does the steps, an answer a line from standard input, and the program checks each
at once, in exact fractions. The elimination: for each column the row of its pivot (partial
pivoting: the largest magnitude from the column's row down, the uppermost of equal ones), then
the system after the column's transformation, a row at a time, n + 1 numbers as the data file
writes them (a decimal is right when it is the exact value rounded to its decimals, two at
least). The fitting programs first ask for the chain's system, a row for each condition the
program names, then whether the student does the elimination too. A wrong answer is explained
and may be tried once more; an empty one shows the step. After each column the right system is
printed with its row operations, and the run ends with the solution, the checks and the score
(\(lqEredmény: X/Y jó válasz.\(rq, an answer right at the first or the second try counting).
]=])

# DESCRIPTION, after the data file's part: what the program writes.
set(KIND_WRITES "It reads no other file, and it writes none.")

# EXIT STATUS, after status 2's wrong call: nothing more.
set(EXIT_2_KIND "")

# DESCRIPTION, after the program's own text.
set(KIND_DESCRIPTION [=[
.PP
A singular matrix on a data file is followed by a line that says whether the system has no
solution (\(lqA rendszernek nincs megoldása.\(rq) or infinitely many (\(lqA rendszernek végtelen
sok megoldása van.\(rq), decided exactly from the numbers as the file writes them.
.PP
Where a printed row is wider than the terminal, the matrix is printed in blocks of columns,
each under a line that names its columns (1\(en6. oszlop, then 7\(en12. oszlop with the
right-hand side, say), so that no number is split across lines; into a file or a pipe, which have no width,
the rows go whole.
.PP
The program clears the terminal when it starts and writes its text in UTF-8.
.PP
Its input need not be a terminal: from a file every byte is one key press, and at the
end of the input every further wait ends at once.
So
.PP
.RS
.EX
@NAME@ </dev/null
.EE
.RE
.PP
prints a whole run without stopping, and
.PP
.RS
.EX
@NAME@ </dev/null >@NAME@.txt
.EE
.RE
.PP
writes it into a file, for a handout (without the codes that clear the screen, which
go only to a terminal).
With a data file the keys still come from standard input, so
.PP
.RS
.EX
@NAME@ \fIFILE\fP </dev/null
.EE
.RE
.PP
prints a whole run on the file's data.
]=])

# DATA FILE, before the program's own format.
set(KIND_DATA "")

set(KEYS [=[
Any key ends a wait; which one does not matter, and it is not shown.
Keys typed ahead, even while the program is still writing, end the following waits
in order.
A key that the terminal sends as several bytes, such as an arrow or a function key,
counts as one.
A whole run of the fixed example takes @KEY_COUNT@ keys.
.PP
When standard input is a file or a pipe, every byte is one key, and the end of the
input ends every further wait, as in the examples above.
.PP
.B Ctrl+C
stops the program at once, as do
.B Ctrl+\e
and the signals SIGTERM and SIGHUP; it ends by that signal (a shell reports
status 130 after Ctrl+C).
.B Ctrl+Z
suspends it until the shell's
.B fg
continues it.
Whichever way the program ends or stops, it gives the terminal back with the
settings it had.
]=])

set(EXIT_0 [=[
The run ended: after its last key, or at the end of its input.
]=])

# EXIT STATUS, the codes below 2, and those between 2 and 200.
set(EXIT_1 "")
set(EXIT_KIND [=[
.TP
.B 101
A write to the console failed: standard output was closed, or it went to a full
device, or to a pipe whose reader had gone (the report says which).
For example, \fB@NAME@\~</dev/null\~>/dev/full\fR ends so.
]=])

# EXIT STATUS, the code between 201 and 207.
set(EXIT_OVERFLOW [=[
.TP
.B 205
Floating-point overflow: a result larger than the largest floating-point number (about
1.8e308).
]=])

# EXIT STATUS, the run-time errors that a data file can lead to, after the paragraph on reporting
# a run-time error.
set(DATA_ERRORS [=[
.PP
The numbers of a data file can make those of the elimination grow beyond the largest
floating-point number: a tiny pivot or huge numbers (such as the equation 1e\-300\~x1\~=\~1e300),
or points with huge coordinates.
The program then stops with error 205, explained as
\(lqlebegőpontos túlcsordulás: az eredmény nagyobb a legnagyobb ábrázolható számnál
(kb.\~1,8e308)\(rq (floating-point overflow: the result is larger than the largest number that
can be represented).
That is the data's doing, not a fault of the program.
]=])

# EXIT STATUS, after the paragraph on reporting a run-time error.
set(REPORT_KIND "")

set(ENVIRONMENT "")

# DATA FILE, after what every page says of the data: the program's answer to a fault, which the
# build writes from the program itself (packaging/man/session.cmake) on its FAULT_EXAMPLE_DATA.
set(DATA_FAULT [=[
.PP
For example:
.PP
@FAULT_EXAMPLE@
]=])

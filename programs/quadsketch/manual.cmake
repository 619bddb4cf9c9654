# quadsketch's own text on its page, in roff (English; po/hu.po holds its Hungarian translation): its
# whatis line and what it shows.

set(SUMMARY "show quadplot's panels with each table's axes alone, without the samples")

set(DESCRIPTION [=[
.B quadsketch
is
.BR quadplot (1)
with the samples left out.
It goes through the same four functions (sine, cosine, square root and the constant 3),
opens the same windows and waits for the same keys, but each of the panels 1 to 3, when
its turn comes, gets only the coordinate axes, where the scaling of the function's table
puts them: the frame a plot is drawn into, before any point of it is drawn.
.PP
Its title line always reads \(lqRajzoló program\(rq (drawing program), and the frames
and labels of its four panels are red, blue, green and yellow.
Each function's window closes at the third key, and the next function's window opens;
after the fourth function the program ends.
]=])

set(DATA [=[
.PP
The title line still reads \(lqRajzoló program\(rq: a title in the file is checked, but not
shown.
]=])

# No run of a data file on the page (the window shows it); its fault is the kind's example.
set(RUN_EXAMPLE_FILE "")

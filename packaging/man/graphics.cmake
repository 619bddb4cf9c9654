# What the pages of the window programs (quadplot, quadsketch) say alike, in roff (English;
# po/hu.po holds its Hungarian translation); @NAME@ and @KEY_COUNT@ stand for the program's name
# and the number of keys a run takes.

# SYNOPSIS, after the call with a FILE: the call that writes the pictures.
set(KIND_SYNOPSIS [=[
.B @NAME@
.B \-\-png
.I FOLDER
.RI [ FILE ]
.br
]=])

# DESCRIPTION, after the data file's part: what the program writes.
set(KIND_WRITES [=[
It reads no other file, and it writes none unless it is asked to with
.B \-\-png
(below).
]=])

# OPTIONS, before --help: the pictures in files.
set(KIND_OPTIONS [=[
.TP
.BI \-\-png " FOLDER"
Opens no window and needs no display: the program draws each function's pictures as the
window would show them, and writes the picture of each function's last wait (its three
panels drawn, before the key that closes the window) as a PNG file of 640\~×\~480 pixels
into
.IR FOLDER ,
one a function, named after the program and the function's place in the run:
.IR @NAME@\-1.png ,
.IR @NAME@\-2.png ,
and so on, four for the fixed example, one for each function of a
.IR FILE .
Then it ends, with exit status 0.
The pictures are those of the window pixel for pixel, and a run writes the same bytes every
time, so that they can go into slides and handouts.
A file of that name is replaced, but only once the new one is whole (it is written under
another name in
.I FOLDER
first), and other files are left alone.
.I FOLDER
must exist: it is not created, so that a mistyped name writes nothing.
It can also be written
.BR \-\-png= \fIFOLDER\fR.
This is the one way the program writes files.
]=])

# EXIT STATUS, after status 2's wrong call: what --png adds.
set(EXIT_2_KIND [=[
With
.BR \-\-png ,
also a
.I FOLDER
that does not exist, is no folder or cannot be written into (the program then writes
nothing), or a picture that cannot be written (the pictures before it are kept, whole).
]=])

# DESCRIPTION, after the program's own text.
set(KIND_DESCRIPTION [=[
.PP
The window's title is the program's name.
It shows a picture of 640\~×\~480 pixels, enlarged by the largest whole factor that fits
into nine tenths of the screen, so that its pixels stay sharp.
The window can be resized; the picture then takes the largest whole factor that fits,
centred on black.
While the program waits for a key it uses no processor time.
]=])

# DATA FILE, before the program's own text: the functions' format.
set(KIND_DATA [=[
One to four functions of x, one a line, each with six or seven fields separated by
semicolons, with or without blanks around them:
.PP
.RS
.IR expression ; " start" ; " end" ; " step" ; " lowest y" ; " highest y" [; " title" ]
.RE
.PP
Each is drawn as a function of the fixed example is, in a window of its own.
Its table takes the samples at
.IR start ,
then every
.I step
up to
.IR end ,
and its panels show the interval from
.I start
to
.I end
and the y\-range from
.I lowest y
to
.IR "highest y" ;
what falls outside the y\-range is cut off at the panel's edge.
The fields after the expression are numbers, or expressions without x, such as \-pi, pi/2,
2*pi or sqrt(2) (\-pi is the very number \-3,141592653589793).
.I start
may not be larger than
.IR end ,
.I step
must be more than 0,
.I lowest y
must be less than
.IR "highest y" ,
and a table holds at most 1024 samples.
.PP
The
.I expression
is written with numbers (as below, a fraction being a division there), x, pi, the operations
+, \-, *, / and ^ (a power), signs, parentheses, and the functions
sin, cos, tan, asin, acos, atan, sinh, cosh, tanh, sqrt, exp, ln (the natural logarithm),
log10, log2 and abs, each with its argument in parentheses: sin(x), not sin\~x.
Names are written in lower case.
A power is taken before a sign and from the right: \-x^2 is \-(x^2), 2^3^2 is 2^9, and 2^\-1
is 0.5.
A number followed by a name is not a product: 2*x, not 2x.
A comma is always a decimal comma, as none of the functions takes two arguments: 0,5*x.
.PP
Where the function has no finite value at a sample (the square root or the logarithm of a
negative number, a division by zero, a value too large), the sample is left out, as graphing
tools leave it: no point, no line to it or from it, and no bar.
A function with a value at fewer than two samples of its interval has nothing to draw, and is
refused.
.PP
The
.IR title ,
when it is given, is the function's name on the title line; without it the expression is.
It may not hold a semicolon, and at most 78 characters, each of which the screen's font has:
every Hungarian letter, the characters of ASCII and the en dash (\(en).
A # in the title is a character of it, not a comment.
.PP
The fixed example, written as a data file, is
.PP
@EXAMPLE_FILE@
.PP
where 3,141592653589793 is the floating-point number nearest to π, the one the program itself
takes for it, so that this file draws the very pictures of the fixed example.
]=])

# DATA FILE, after what every page says of the data: the program's answer to a fault.
set(DATA_FAULT [=[
.PP
A file with a fault opens no window:
.PP
@FAULT_EXAMPLE@
]=])
# The fault's data file (packaging/man/session.cmake runs the program on it for the page).
set(FAULT_EXAMPLE_DATA [=[
x^2 - 1; -2; 2; 0,1; -1; 3; Parabola
sin x; 0; 6; 0,1; -1; 1
]=])

set(KEYS [=[
Keys are typed into the program's window, which must have the keyboard focus; keys
typed into the terminal it was started from do not reach it.
Any key ends a wait; which one does not matter.
Keys typed ahead are kept, even while one window closes and the next one opens, and end
the following waits in order.
.PP
Letters, digits, punctuation, Space, Enter, Esc, Backspace and Tab are one key each.
F1 to F12, the arrows, Home, End, Page Up, Page Down, Insert and Delete are read as
two characters, as on the PC keyboard of old, so each of them ends two waits.
Shift, Ctrl, Alt and the other modifier keys alone are no key, and neither is a letter
typed with Ctrl: Ctrl+C in the window does nothing.
A whole run takes three keys for each function, @KEY_COUNT@ for the fixed example's four.
.PP
Closing the window (with its close button, or with the desktop's shortcut for it,
often Alt+F4) ends the program at once, with exit status 0.
.PP
.B Ctrl+C
in the terminal the program was started from stops it, as it stops any program.
]=])

set(EXIT_0 [=[
The run ended after its last key, or the window was closed.
]=])

# EXIT STATUS, the codes below 2, and those between 2 and 200.
set(EXIT_1 [=[
.TP
.B 1
The window could not be opened, or the display went away while it was open.
The program then writes one line in Hungarian on standard error: its name,
\(lqa grafikus ablak nem nyitható meg\(rq (the graphics window cannot be opened), or
the same with \(lqmegszűnt\(rq (is gone) for \(lqnem nyitható meg\(rq once it was open, and
the reason,
such as \(lqnincs kijelző\(rq (no display) when neither
.B DISPLAY
nor
.B WAYLAND_DISPLAY
is set.
]=])

set(EXIT_KIND "")

# EXIT STATUS, the code between 201 and 207: none here.
set(EXIT_OVERFLOW "")

# EXIT STATUS, the run-time errors that a data file can lead to, after the paragraph on reporting
# a run-time error.
set(DATA_ERRORS [=[
.PP
A function of a data file stops the program at no sample: where it has no value, the sample
is left out (see
.B "DATA FILE"
above).
A sample outside the y\-range, however far, is cut away at the panel's edge as any other,
and the polyline leaves the panel towards it with its true slope.
]=])

# EXIT STATUS, after the paragraph on reporting a run-time error.
set(REPORT_KIND [=[
A program started from the desktop's menu has no terminal to show the line in; the
desktop keeps it in its log of the session, if anywhere.
]=])

set(ENVIRONMENT [=[
.SH ENVIRONMENT
.TP
.B DISPLAY
The X display to open the window on.
.TP
.B WAYLAND_DISPLAY
The Wayland display to open the window on.
When both are set, the X display is tried first.
With neither set, the program does not start (exit status 1), unless it is called with
.BR \-\-png ,
which needs no display.
.TP
.B SDL_VIDEODRIVER
When set, SDL's video driver of that name is used instead, as SDL documents it.
]=])

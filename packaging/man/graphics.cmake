# What the pages of the window programs (quadplot, quadsketch) say alike, in roff (English;
# po/hu.po holds its Hungarian translation); @NAME@ and @KEY_COUNT@ stand for the program's name
# and the number of keys a run takes.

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
A whole run takes @KEY_COUNT@ keys, three for each function.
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

# EXIT STATUS, the codes between 0 and 200.
set(EXIT_KIND [=[
.TP
.B 1
The window could not be opened, or the display went away while it was open.
The program then writes one line in Hungarian on standard error: its name,
\(lqa grafikus ablak nem nyitható meg\(rq (the graphics window cannot be opened) or
\(lqa grafikus ablak megszűnt\(rq (the graphics window is gone), and the reason,
such as \(lqnincs kijelző\(rq (no display) when neither
.B DISPLAY
nor
.B WAYLAND_DISPLAY
is set.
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
With neither set, the program does not start (exit status 1).
.TP
.B SDL_VIDEODRIVER
When set, SDL's video driver of that name is used instead, as SDL documents it.
]=])

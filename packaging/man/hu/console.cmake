# What the Hungarian pages of the console programs (elimtrace, fittrace, fitsilent) say alike, in
# roff; @NAME@ and @KEY_COUNT@ stand for the program's name and the number of keys a run takes.

# LEÍRÁS, after the program's own text.
set(KIND_DESCRIPTION [=[
.PP
A program induláskor letörli a terminál képernyőjét, és UTF-8 kódolással ír.
.PP
A bemenetének nem kell terminálnak lennie: fájlból olvasva minden bájt egy
billentyűleütés, és a bemenet végén minden további várakozás azonnal véget ér.
Így a
.PP
.RS
.EX
@NAME@ </dev/null
.EE
.RE
.PP
parancs megállás nélkül kiír egy teljes futást, a
.PP
.RS
.EX
@NAME@ </dev/null >@NAME@.txt
.EE
.RE
.PP
pedig fájlba írja, például egy kiosztandó anyaghoz (a képernyőtörlő kódok nélkül,
mert azokat a program csak terminálra küldi).
]=])

set(KEYS [=[
Bármelyik billentyű véget vet egy várakozásnak; hogy melyik, az mindegy, és a program
nem is írja ki.
Az előre leütött billentyűk, akkor is, ha a program még ír, sorban a következő
várakozásokat zárják le.
Az a billentyű, amelyet a terminál több bájtként küld (például egy nyíl vagy egy
funkcióbillentyű), egynek számít.
Egy teljes futáshoz @KEY_COUNT@ billentyűleütés kell.
.PP
Ha a szabványos bemenet fájl vagy cső, minden bájt egy billentyű, a bemenet vége pedig
minden további várakozást lezár, ahogy a fenti példákban.
.PP
A
.B Ctrl+C
azonnal leállítja a programot, ugyanígy a
.B Ctrl+\e
és a SIGTERM, illetve a SIGHUP jelzés is; a program ezzel a jelzéssel ér véget (Ctrl+C
után a héj 130-as állapotot mutat).
A
.B Ctrl+Z
felfüggeszti a programot, amíg a héj
.B fg
parancsa nem folytatja.
Akárhogy ér véget vagy áll meg a program, a terminált az eredeti beállításaival adja
vissza.
]=])

set(EXIT_0 [=[
A futás véget ért: az utolsó billentyű után vagy a bemenet végén.
]=])

# KILÉPÉSI ÁLLAPOT, the codes between 0 and 200.
set(EXIT_KIND [=[
.TP
.B 101
Nem sikerült a konzolra írni: a szabványos kimenet le volt zárva, vagy megtelt
eszközre, vagy olyan csőbe írt, amelynek olvasója már kilépett (a jelentés megmondja,
melyik).
Például ez a parancs így ér véget: \fB@NAME@\~</dev/null\~>/dev/full\fR.
]=])

# KILÉPÉSI ÁLLAPOT, after the paragraph on reporting a run-time error.
set(REPORT_KIND "")

set(ENVIRONMENT "")

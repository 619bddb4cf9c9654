# What the Hungarian pages of the window programs (quadplot, quadsketch) say alike, in roff;
# @NAME@ and @KEY_COUNT@ stand for the program's name and the number of keys a run takes.

# LEÍRÁS, after the program's own text.
set(KIND_DESCRIPTION [=[
.PP
Az ablak címe a program neve.
Az ablak egy 640\~×\~480 képpontos képet mutat, a lehető legnagyobb egész szeresére
nagyítva, amely még elfér a képernyő kilenctizedén, így a képpontok élesek maradnak.
Az ablak átméretezhető; a kép ekkor a legnagyobb beférő egész nagyítást kapja, fekete
háttér közepén.
Amíg a program billentyűre vár, nem használ processzoridőt.
]=])

set(KEYS [=[
A billentyűket a program ablakában kell leütni, ezért a billentyűzetfókusznak az
ablakon kell lennie; a terminálban, ahonnan a programot indították, leütött billentyűk
nem jutnak el hozzá.
Bármelyik billentyű véget vet egy várakozásnak; hogy melyik, az mindegy.
Az előre leütött billentyűk megmaradnak, akkor is, ha közben egy ablak bezárul és a
következő megnyílik, és sorban a következő várakozásokat zárják le.
.PP
A betűk, a számjegyek, az írásjelek, a Szóköz, az Enter, az Esc, a Backspace és a Tab
egy-egy billentyűnek számítanak.
Az F1\(enF12, a nyilak, a Home, az End, a Page Up, a Page Down, az Insert és a Delete két
karakterként érkeznek, ahogy a régi PC-billentyűzeten, ezért mindegyik két várakozást zár le.
A Shift, a Ctrl, az Alt és a többi módosítóbillentyű önmagában nem számít
billentyűnek, és a Ctrl-lal együtt leütött betű sem: a Ctrl+C az ablakban semmit sem tesz.
Egy teljes futáshoz @KEY_COUNT@ billentyű kell, függvényenként három.
.PP
Az ablak bezárása (a bezárógombjával vagy az asztali környezet erre szolgáló
billentyűparancsával, gyakran az Alt+F4-gyel) azonnal befejezi a programot, 0 kilépési
állapottal.
.PP
A
.B Ctrl+C
abban a terminálban, ahonnan a programot indították, leállítja a programot, mint
bármely más programot.
]=])

set(EXIT_0 [=[
A futás véget ért az utolsó billentyű után, vagy bezárták az ablakot.
]=])

# KILÉPÉSI ÁLLAPOT, the codes between 0 and 200.
set(EXIT_KIND [=[
.TP
.B 1
Nem sikerült megnyitni az ablakot, vagy a kijelző megszűnt, amíg az ablak nyitva volt.
A program ekkor egy magyar nyelvű sort ír a szabványos hibakimenetre: a nevét, azt, hogy
„a grafikus ablak nem nyitható meg” vagy „a grafikus ablak megszűnt”, és az okot, például
„nincs kijelző”, ha sem a
.BR DISPLAY ,
sem a
.B WAYLAND_DISPLAY
nincs beállítva.
]=])

# KILÉPÉSI ÁLLAPOT, after the paragraph on reporting a run-time error.
set(REPORT_KIND [=[
A menüből indított programnak nincs terminálja, ahol ez a sor megjelenhetne; ha
valahol, az asztali környezet munkamenet-naplójában marad meg.
]=])

set(ENVIRONMENT [=[
.SH KÖRNYEZET
.TP
.B DISPLAY
Az X-kijelző, amelyen az ablak megnyílik.
.TP
.B WAYLAND_DISPLAY
A Wayland-kijelző, amelyen az ablak megnyílik.
Ha mindkettő be van állítva, a program először az X-kijelzővel próbálkozik.
Ha egyik sincs beállítva, a program el sem indul (kilépési állapot: 1).
.TP
.B SDL_VIDEODRIVER
Ha be van állítva, az SDL az ilyen nevű videomeghajtót használja, ahogy az SDL
dokumentációja leírja.
]=])

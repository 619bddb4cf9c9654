# quadplot's own text on its Hungarian page, in roff: its whatis line and what it shows.

set(SUMMARY "szinusz, koszinusz, négyzetgyök és konstans függvény ábrázolása pontokkal, töröttvonallal és oszlopokkal")

set(DESCRIPTION [=[
A
.B quadplot
azt mutatja meg, hogyan lesz egy egyváltozós függvényből mintavételezéssel
értéktáblázat, és a táblázatot háromféleképpen rajzolja ki.
Négy függvényen halad végig, egymás után:
.TP 18
.B Sin fv
a szinuszfüggvény a [\-π,\~π] intervallumon, 0,1-es lépésközzel;
.TP
.B Cos fv
a koszinuszfüggvény a [\-π,\~π] intervallumon, szintén 0,1-es lépésközzel;
.TP
.B Négyzetgyök fv
a négyzetgyökfüggvény a [0,\~100] intervallumon, 1-es lépésközzel;
.TP
.B Konstans fv
a 3 értékű konstans függvény a [\-75,\~75] intervallumon, 1-es lépésközzel.
.PP
Minden függvényhez megnyílik egy ablak: a felső sorában a függvény neve áll (ahogy fent),
alatta 2\~×\~2-es elrendezésben négy keretes panel, mindegyik a maga színében:
„1.ábra”, „2.ábra”, „3.ábra” és „Fejlesztési lehetöség”; ez utóbbi üres marad.
.PP
A program minden panelhez hozzáméretezi a táblázatot, és fehérrel megrajzolja a
koordinátatengelyeket.
Először az 1. panelen jelennek meg a táblázat mintapontjai különálló pontokként, és a
program billentyűre vár.
Ezután a 2. panelen töröttvonallá kapcsolódnak össze a pontok, és a program ismét vár;
majd a 3. panelen minden mintapont a vízszintes tengelytől induló oszlopként jelenik meg.
A harmadik billentyű bezárja az ablakot, és megnyílik a következő függvény ablaka.
A negyedik függvény után a program véget ér.
]=])

# fitsilent's own text on its Hungarian page, in roff: its whatis line and what it shows.

set(SUMMARY "négy parabolából álló zárt lánc illesztése öt pontra, csak az eredmény kiírásával")

set(DESCRIPTION [=[
A
.B fitsilent
öt rögzített pontot, a (0,\~1), (1,\~4), (2,\~\-2), (3,\~4) és (4,\~1) pontot köt össze
négy y\~=\~ax\(S2\~+\~bx\~+\~c alakú parabolából álló zárt lánccal.
Minden parabola két szomszédos ponton megy át: az első az 1. és a 2., a második a 2. és a
3. ponton, és így tovább.
A szomszédos parabolák meredeksége ott, ahol találkoznak (a 2., a 3. és a 4. pontban),
megegyezik, és egy további feltétel zárja a láncot: az első parabola meredeksége az első
pontban és az utolsó parabola meredeksége az utolsó pontban együtt 0.
Ez tizenkét lineáris egyenlet a tizenkét együtthatóra.
.PP
A
.B fitsilent
ugyanazzal a Gauss\(enJordan-eliminációval oldja meg a rendszert, mint a
.BR fittrace (1),
de a lépéseit nem írja ki, csak a megoldást („x\-vektor”): az első parabola a, b és c
együtthatóját, majd a másodikét, a harmadikét és a negyedikét.
Egy billentyű után ugyanazt a két ellenőrzést végzi el, mint a
.BR fittrace (1),
10\(ha\-9 pontossággal: kielégíti-e a megoldás a felépített rendszert, és átmegy-e minden
parabola a maga pontjain.
A következő billentyű befejezi a programot.
.PP
A pontok az x\~=\~2 egyenesre szimmetrikusan helyezkednek el, és így a lánc is: a negyedik
parabola az első tükörképe, a második és a harmadik pedig ugyanaz a parabola, amelynek
tengelye az x\~=\~2 egyenes.
.PP
A számok két tizedesjegyre kerekítve jelennek meg.
Ha a mátrix szinguláris volna, a program a megoldás helyett ezt írná ki:
„Az együtthatómátrix szinguláris.”, és a következő billentyűre befejeződne; a rögzített
rendszer azonban nem ilyen.
]=])

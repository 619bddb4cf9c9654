# fittrace's own text on its Hungarian page, in roff: its whatis line and what it shows.

set(SUMMARY "három parabolából álló lánc illesztése öt pontra, a rendszer megoldása lépésről lépésre")

set(DESCRIPTION [=[
A
.B fittrace
öt rögzített pontot, a (0,\~1), (1,\~4), (2,\~1), (3,\~4) és (4,\~1) pontot köt össze
három y\~=\~ax\(S2\~+\~bx\~+\~c alakú parabolából álló lánccal.
Az első parabola az első három ponton megy át, a második a 3. és a 4., a harmadik a 4. és
az 5. ponton, és ahol két parabola találkozik, ott a későbbi az előző meredekségével
folytatódik.
Ezek a feltételek kilenc lineáris egyenletet adnak a kilenc együtthatóra.
.PP
A
.B fittrace
ezt a rendszert részleges főelemkiválasztásos Gauss\(enJordan-eliminációval oldja meg,
lépésről lépésre kiírva, ahogy az
.BR elimtrace (1):
a 9\~×\~9-es rendszert kezdetben („Kezdetben.”), minden oszlop főelemét („A(z) 1. oszlop
legnagyobbja: …”), a rendszert minden sorcsere után („A sorcsere után.”) és minden oszlop
kinullázása után („A(z) 1 transzformáció után.”).
Minden kiírt rendszer után billentyűre vár.
.PP
Ezután kiírja a megoldást („x\-vektor”): az első parabola a, b és c együtthatóját, majd a
másodikét és a harmadikét.
Egy billentyű után két ellenőrzés eredményét írja ki, mindkettőt 10\(ha\-9 pontossággal:
kielégíti-e a megoldás a felépített rendszert („Az \(dqAx=b\(dq vektoregyenlet teljesül
…”), és átmegy-e minden parabola a maga pontjain („A \(dqparabolák a pontokon
átmennek\(dq állítás teljesül …”).
Mindkettő vagy „OK.”, vagy „Nem OK:” és az első egyenlet, illetve a parabola és a pont,
ahol a feltétel nem teljesül.
A következő billentyű befejezi a programot.
.PP
A számok két tizedesjegyre kerekítve jelennek meg.
Ha a mátrix szinguláris volna, a program a megoldás helyett ezt írná ki:
„Az együtthatómátrix szinguláris.”; a rögzített rendszer azonban nem ilyen.
]=])

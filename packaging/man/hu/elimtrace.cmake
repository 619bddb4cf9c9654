# elimtrace's own text on its Hungarian page, in roff: its whatis line and what it shows.

set(SUMMARY "3 × 3-as lineáris egyenletrendszer megoldása Gauss–Jordan-eliminációval, lépésről lépésre")

set(DESCRIPTION [=[
Az
.B elimtrace
a részleges főelemkiválasztásos Gauss\(enJordan-eliminációt mutatja be egy rögzített,
három egyenletből álló, háromismeretlenes lineáris egyenletrendszeren:
.PP
.RS
.EX
2x1 +  x2 +  x3 = 4
 x1 + 3x2 + 2x3 = 6
 x1 + 2x2 + 2x3 = 5
.EE
.RE
.PP
amelynek megoldása x1\~=\~x2\~=\~x3\~=\~1.
Először kiírja a rendszert, vagyis az együtthatómátrixot és a jobb oldalt
(„Kezdetben.”), majd sorban minden oszlopra:
.IP \(bu 2
az oszlopnak a főátlóban vagy alatta álló elemei közül az abszolút értékben legnagyobbat
és annak sorát („A(z) 1. oszlop legnagyobbja: 2.00 (1)”): ez a főelem;
.IP \(bu 2
ha a főelem nem a főátlóban áll, a rendszert azután, hogy a főelem sorát kicserélte a
főátlóbeli elem sorával („A sorcsere után.”);
.IP \(bu 2
a rendszert azután, hogy a főelem sorát elosztotta a főelemmel, és a sor többszörösét
kivonta minden más sorból, fölötte és alatta is, így az oszlopban a főátlóban 1, máshol
mindenütt 0 áll („A(z) 1 transzformáció után.”).
.PP
Minden kiírt rendszer után billentyűre vár.
Az utolsó oszlop után a mátrix az egységmátrix, a jobb oldal pedig a megoldás, amelyet
a program „x\-vektor” címmel ír ki.
Egy billentyű után a megoldást visszahelyettesíti az eredetileg megadott rendszerbe, és
kiírja, hogy minden egyenlet teljesül-e 10\(ha\-9 pontossággal („OK.”, vagy „Nem OK:” és
az első egyenlet, amely nem teljesül).
A következő billentyű befejezi a programot.
.PP
A számok két tizedesjegyre kerekítve jelennek meg.
Ha a mátrix szinguláris volna, vagyis valamelyik oszlopban csupa nulla maradna a főelem
helyén, a program a megoldás helyett ezt írná ki: „Az együtthatómátrix szinguláris.”;
a rögzített rendszer azonban nem ilyen.
]=])

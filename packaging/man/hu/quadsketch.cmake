# quadsketch's own text on its Hungarian page, in roff: its whatis line and what it shows.

set(SUMMARY "a quadplot paneljei csak a táblázatok koordinátatengelyeivel, mintapontok nélkül")

set(DESCRIPTION [=[
A
.B quadsketch
a
.BR quadplot (1)
a mintapontok kirajzolása nélkül.
Ugyanazon a négy függvényen halad végig (szinusz, koszinusz, négyzetgyök és a 3 értékű
konstans), ugyanazokat az ablakokat nyitja meg, és ugyanazokra a billentyűkre vár, de az
1\(en3. panel, amikor sorra kerül, csak a koordinátatengelyeket kapja meg, ott, ahová a
függvény táblázatának méretezése teszi őket: azt a keretet, amelybe a grafikon kerül,
mielőtt egyetlen pontja is megjelenne.
.PP
A felső sorában mindig a „Rajzoló program” felirat áll, négy panelje kerete és felirata
pedig piros, kék, zöld és sárga.
Minden függvény ablaka a harmadik billentyűre bezárul, és megnyílik a következőé; a
negyedik függvény után a program véget ér.
]=])

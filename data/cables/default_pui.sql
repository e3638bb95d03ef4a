-- The empty standard receivers file that an export starts from
-- (share/ferlan/Config/DefaultPui.pui): the program's three tables, no row.
CREATE TABLE PuisStandard (
  IDRec SMALLINT PRIMARY KEY, Fichier TEXT(12) COLLATE NOCASE, Consom TEXT(7) COLLATE NOCASE, TypeConso BYTE,
  TypRecept BYTE, NomRecepteur TEXT(60) COLLATE NOCASE, PElectrique DOUBLE, Polarite BYTE, Rendmnt SINGLE,
  INominal DOUBLE, Is50Hz BIT, Is60Hz BIT, IsDC BIT, KUtilisation SINGLE, KFoison SINGLE, CosPhi SINGLE,
  CosPhiDem SINGLE, IdSurIn SINGLE, UnMin SMALLINT, UnMax SMALLINT);
CREATE TABLE UserPuisStandard (
  IDRec SMALLINT PRIMARY KEY, Fichier TEXT(12) COLLATE NOCASE, Consom TEXT(7) COLLATE NOCASE, TypeConso BYTE,
  TypRecept BYTE, NomRecepteur TEXT(60) COLLATE NOCASE, PElectrique DOUBLE, Polarite BYTE, Rendmnt SINGLE,
  INominal DOUBLE, Is50Hz BIT, Is60Hz BIT, IsDC BIT, KUtilisation SINGLE, KFoison SINGLE, CosPhi SINGLE,
  CosPhiDem SINGLE, IdSurIn SINGLE, UnMin SMALLINT, UnMax SMALLINT);
CREATE TABLE PuisStandardTrad (
  IDEntity SMALLINT, Langue TEXT(10) COLLATE NOCASE, LongName TEXT(60) COLLATE NOCASE, ShortName TEXT(15) COLLATE NOCASE,
  PRIMARY KEY (IDEntity, Langue));

-- The empty consumption classes file that an export starts from
-- (share/ferlan/Config/DefaultClc.clc): the program's two tables, no row.
CREATE TABLE ClasseConso (
  IDRec SMALLINT PRIMARY KEY, ClassName TEXT(60) COLLATE NOCASE, TypeRecepteur INTEGER,
  Coef1 SINGLE, Coef2 SINGLE, CoefNext SINGLE);
CREATE TABLE ClasseConsoTrad (
  IDEntity SMALLINT, Langue TEXT(10) COLLATE NOCASE, LongName TEXT(60) COLLATE NOCASE, ShortName TEXT(15) COLLATE NOCASE,
  PRIMARY KEY (IDEntity, Langue));

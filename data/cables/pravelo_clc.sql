-- The program's consumption classes (share/ferlan/Config/Pravelo.clc): one small
-- set of our own, named "Pravelo". TypeRecepteur is a set of receiver kinds (bit k
-- for kind k: 1 motor, 2 socket outlets, 3 lighting, 4 heating, 5 miscellaneous);
-- Coef1, Coef2 and CoefNext are the simultaneity factors of the circuits ranked
-- first, second and further by design current. Names in French (FRA).
CREATE TABLE ClasseConso (
  IDRec SMALLINT PRIMARY KEY, ClassName TEXT(60) COLLATE NOCASE, TypeRecepteur INTEGER,
  Coef1 SINGLE, Coef2 SINGLE, CoefNext SINGLE);
CREATE TABLE ClasseConsoTrad (
  IDEntity SMALLINT, Langue TEXT(10) COLLATE NOCASE, LongName TEXT(60) COLLATE NOCASE, ShortName TEXT(15) COLLATE NOCASE,
  PRIMARY KEY (IDEntity, Langue));
INSERT INTO ClasseConso VALUES (1, 'Pravelo', 4, 1.0, 0.8, 0.5);
INSERT INTO ClasseConso VALUES (2, 'Pravelo', 8, 1.0, 1.0, 0.9);
INSERT INTO ClasseConso VALUES (3, 'Pravelo', 16, 1.0, 1.0, 0.8);
INSERT INTO ClasseConso VALUES (4, 'Pravelo', 2, 1.0, 0.75, 0.6);
INSERT INTO ClasseConso VALUES (5, 'Pravelo', 32, 1.0, 0.8, 0.6);
INSERT INTO ClasseConsoTrad VALUES (1, 'FRA', 'Prises de courant', 'PC');
INSERT INTO ClasseConsoTrad VALUES (2, 'FRA', 'Eclairage', 'Ecl.');
INSERT INTO ClasseConsoTrad VALUES (3, 'FRA', 'Chauffage', 'Chauf.');
INSERT INTO ClasseConsoTrad VALUES (4, 'FRA', 'Moteurs', 'Mot.');
INSERT INTO ClasseConsoTrad VALUES (5, 'FRA', 'Divers', 'Div.');

-- The program's standard receivers (share/ferlan/Config/Pravelo.pui), product key
-- "Pravelo", names in French (FRA).
-- Sources: motor rated outputs of the IEC 60072-1 series; transformer ratings
-- of Commission Regulation (EU) No 548/2014, Annex I (the tables of
-- liquid-immersed transformers' maximum losses); 16, 20 and 32 A socket outlets. The cos φ,
-- efficiencies, starting data and utilisation factors are typical values of
-- our own. A motor's PElectrique is the electric power it draws (rated output
-- divided by its efficiency), in W; a transformer's is its rating in VA.
-- Single-phase motors (pole code 1) come for a phase-to-neutral supply of
-- 230 V (219 V, the phase voltage of a 380 V network, to 240 V) and for a
-- 400 V phase-to-phase one; their efficiencies and cos φ are typical of
-- capacitor motors, which gives the usual 230 V full-load currents (2.2 kW:
-- about 14 A).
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

INSERT INTO PuisStandard VALUES (1, 'Pravelo', '0.37kW', 3, 1, 'Moteur 0,37 kW', 493.33, 2, 0.75, NULL, 1, 1, 0, 0.75, 1, 0.72, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (2, 'Pravelo', '0.55kW', 3, 1, 'Moteur 0,55 kW', 733.33, 2, 0.75, NULL, 1, 1, 0, 0.75, 1, 0.72, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (3, 'Pravelo', '0.75kW', 3, 1, 'Moteur 0,75 kW', 1000, 2, 0.75, NULL, 1, 1, 0, 0.75, 1, 0.72, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (4, 'Pravelo', '1.1kW', 3, 1, 'Moteur 1,1 kW', 1341.46, 2, 0.82, NULL, 1, 1, 0, 0.75, 1, 0.78, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (5, 'Pravelo', '1.5kW', 3, 1, 'Moteur 1,5 kW', 1829.27, 2, 0.82, NULL, 1, 1, 0, 0.75, 1, 0.78, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (6, 'Pravelo', '2.2kW', 3, 1, 'Moteur 2,2 kW', 2682.93, 2, 0.82, NULL, 1, 1, 0, 0.75, 1, 0.78, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (7, 'Pravelo', '3kW', 3, 1, 'Moteur 3 kW', 3409.09, 2, 0.88, NULL, 1, 1, 0, 0.75, 1, 0.83, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (8, 'Pravelo', '4kW', 3, 1, 'Moteur 4 kW', 4545.45, 2, 0.88, NULL, 1, 1, 0, 0.75, 1, 0.83, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (9, 'Pravelo', '5.5kW', 3, 1, 'Moteur 5,5 kW', 6250, 2, 0.88, NULL, 1, 1, 0, 0.75, 1, 0.83, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (10, 'Pravelo', '7.5kW', 3, 1, 'Moteur 7,5 kW', 8522.73, 2, 0.88, NULL, 1, 1, 0, 0.75, 1, 0.83, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (11, 'Pravelo', '11kW', 3, 1, 'Moteur 11 kW', 12087.9, 2, 0.91, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (12, 'Pravelo', '15kW', 3, 1, 'Moteur 15 kW', 16483.5, 2, 0.91, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (13, 'Pravelo', '18.5kW', 3, 1, 'Moteur 18,5 kW', 20329.7, 2, 0.91, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (14, 'Pravelo', '22kW', 3, 1, 'Moteur 22 kW', 24175.8, 2, 0.91, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (15, 'Pravelo', '30kW', 3, 1, 'Moteur 30 kW', 32258.1, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (16, 'Pravelo', '37kW', 3, 1, 'Moteur 37 kW', 39784.9, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (17, 'Pravelo', '45kW', 3, 1, 'Moteur 45 kW', 48387.1, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (18, 'Pravelo', '55kW', 3, 1, 'Moteur 55 kW', 59139.8, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (19, 'Pravelo', '75kW', 3, 1, 'Moteur 75 kW', 80645.2, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (20, 'Pravelo', '90kW', 3, 1, 'Moteur 90 kW', 96774.2, 2, 0.93, NULL, 1, 1, 0, 0.75, 1, 0.86, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (21, 'Pravelo', '110kW', 3, 1, 'Moteur 110 kW', 115789, 2, 0.95, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (22, 'Pravelo', '132kW', 3, 1, 'Moteur 132 kW', 138947, 2, 0.95, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (23, 'Pravelo', '160kW', 3, 1, 'Moteur 160 kW', 168421, 2, 0.95, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (24, 'Pravelo', '200kW', 3, 1, 'Moteur 200 kW', 210526, 2, 0.95, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (25, 'Pravelo', '250kW', 3, 1, 'Moteur 250 kW', 263158, 2, 0.95, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.3, 7, 380, 415);
INSERT INTO PuisStandard VALUES (26, 'Pravelo', '25kVA', 4, 9, 'Transformateur 25 kVA', 25000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (27, 'Pravelo', '50kVA', 4, 9, 'Transformateur 50 kVA', 50000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (28, 'Pravelo', '100kVA', 4, 9, 'Transformateur 100 kVA', 100000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (29, 'Pravelo', '160kVA', 4, 9, 'Transformateur 160 kVA', 160000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (30, 'Pravelo', '250kVA', 4, 9, 'Transformateur 250 kVA', 250000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (31, 'Pravelo', '315kVA', 4, 9, 'Transformateur 315 kVA', 315000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (32, 'Pravelo', '400kVA', 4, 9, 'Transformateur 400 kVA', 400000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (33, 'Pravelo', '500kVA', 4, 9, 'Transformateur 500 kVA', 500000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (34, 'Pravelo', '630kVA', 4, 9, 'Transformateur 630 kVA', 630000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (35, 'Pravelo', '800kVA', 4, 9, 'Transformateur 800 kVA', 800000, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (36, 'Pravelo', '1000kVA', 4, 9, 'Transformateur 1000 kVA', 1e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (37, 'Pravelo', '1250kVA', 4, 9, 'Transformateur 1250 kVA', 1.25e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (38, 'Pravelo', '1600kVA', 4, 9, 'Transformateur 1600 kVA', 1.6e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (39, 'Pravelo', '2000kVA', 4, 9, 'Transformateur 2000 kVA', 2e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (40, 'Pravelo', '2500kVA', 4, 9, 'Transformateur 2500 kVA', 2.5e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (41, 'Pravelo', '3150kVA', 4, 9, 'Transformateur 3150 kVA', 3.15e+06, 0, 0.98, NULL, 1, 1, 0, 1, 1, 1, 0.15, 10, 100, 1000);
INSERT INTO PuisStandard VALUES (42, 'Pravelo', '16A', 1, 2, 'Prise de courant 16 A', 3680, 1, 1, 16, 1, 1, 0, 1, 1, 0.9, 0.9, 1, 230, 240);
INSERT INTO PuisStandard VALUES (43, 'Pravelo', '20A', 1, 2, 'Prise de courant 20 A', 4600, 1, 1, 20, 1, 1, 0, 1, 1, 0.9, 0.9, 1, 230, 240);
INSERT INTO PuisStandard VALUES (44, 'Pravelo', '32A', 1, 2, 'Prise de courant 32 A', 7360, 1, 1, 32, 1, 1, 0, 1, 1, 0.9, 0.9, 1, 230, 240);
INSERT INTO PuisStandard VALUES (45, 'Pravelo', '32A', 1, 2, 'Prise de courant 3P+N 32 A', 22170.3, 3, 1, 32, 1, 1, 0, 1, 1, 0.9, 0.9, 1, 380, 415);
INSERT INTO PuisStandard VALUES (46, 'Pravelo', '0.18kW', 3, 1, 'Moteur monophasé 0,18 kW', 327.27, 1, 0.55, NULL, 1, 1, 0, 0.75, 1, 0.72, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (47, 'Pravelo', '0.25kW', 3, 1, 'Moteur monophasé 0,25 kW', 416.67, 1, 0.6, NULL, 1, 1, 0, 0.75, 1, 0.75, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (48, 'Pravelo', '0.37kW', 3, 1, 'Moteur monophasé 0,37 kW', 569.23, 1, 0.65, NULL, 1, 1, 0, 0.75, 1, 0.78, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (49, 'Pravelo', '0.55kW', 3, 1, 'Moteur monophasé 0,55 kW', 808.82, 1, 0.68, NULL, 1, 1, 0, 0.75, 1, 0.8, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (50, 'Pravelo', '0.75kW', 3, 1, 'Moteur monophasé 0,75 kW', 1071.43, 1, 0.7, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (51, 'Pravelo', '1.1kW', 3, 1, 'Moteur monophasé 1,1 kW', 1527.78, 1, 0.72, NULL, 1, 1, 0, 0.75, 1, 0.87, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (52, 'Pravelo', '1.5kW', 3, 1, 'Moteur monophasé 1,5 kW', 2027.03, 1, 0.74, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (53, 'Pravelo', '2.2kW', 3, 1, 'Moteur monophasé 2,2 kW', 2894.74, 1, 0.76, NULL, 1, 1, 0, 0.75, 1, 0.9, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (54, 'Pravelo', '3kW', 3, 1, 'Moteur monophasé 3 kW', 3846.15, 1, 0.78, NULL, 1, 1, 0, 0.75, 1, 0.9, 0.5, 5, 219, 240);
INSERT INTO PuisStandard VALUES (55, 'Pravelo', '0.37kW', 3, 1, 'Moteur monophasé 400 V 0,37 kW', 569.23, 1, 0.65, NULL, 1, 1, 0, 0.75, 1, 0.78, 0.5, 5, 380, 415);
INSERT INTO PuisStandard VALUES (56, 'Pravelo', '0.55kW', 3, 1, 'Moteur monophasé 400 V 0,55 kW', 808.82, 1, 0.68, NULL, 1, 1, 0, 0.75, 1, 0.8, 0.5, 5, 380, 415);
INSERT INTO PuisStandard VALUES (57, 'Pravelo', '0.75kW', 3, 1, 'Moteur monophasé 400 V 0,75 kW', 1071.43, 1, 0.7, NULL, 1, 1, 0, 0.75, 1, 0.85, 0.5, 5, 380, 415);
INSERT INTO PuisStandard VALUES (58, 'Pravelo', '1.1kW', 3, 1, 'Moteur monophasé 400 V 1,1 kW', 1527.78, 1, 0.72, NULL, 1, 1, 0, 0.75, 1, 0.87, 0.5, 5, 380, 415);
INSERT INTO PuisStandard VALUES (59, 'Pravelo', '1.5kW', 3, 1, 'Moteur monophasé 400 V 1,5 kW', 2027.03, 1, 0.74, NULL, 1, 1, 0, 0.75, 1, 0.88, 0.5, 5, 380, 415);
INSERT INTO PuisStandard VALUES (60, 'Pravelo', '2.2kW', 3, 1, 'Moteur monophasé 400 V 2,2 kW', 2894.74, 1, 0.76, NULL, 1, 1, 0, 0.75, 1, 0.9, 0.5, 5, 380, 415);
INSERT INTO PuisStandardTrad VALUES (1, 'FRA', 'Moteur 0,37 kW', 'Mot. 0,37kW');
INSERT INTO PuisStandardTrad VALUES (2, 'FRA', 'Moteur 0,55 kW', 'Mot. 0,55kW');
INSERT INTO PuisStandardTrad VALUES (3, 'FRA', 'Moteur 0,75 kW', 'Mot. 0,75kW');
INSERT INTO PuisStandardTrad VALUES (4, 'FRA', 'Moteur 1,1 kW', 'Mot. 1,1kW');
INSERT INTO PuisStandardTrad VALUES (5, 'FRA', 'Moteur 1,5 kW', 'Mot. 1,5kW');
INSERT INTO PuisStandardTrad VALUES (6, 'FRA', 'Moteur 2,2 kW', 'Mot. 2,2kW');
INSERT INTO PuisStandardTrad VALUES (7, 'FRA', 'Moteur 3 kW', 'Mot. 3kW');
INSERT INTO PuisStandardTrad VALUES (8, 'FRA', 'Moteur 4 kW', 'Mot. 4kW');
INSERT INTO PuisStandardTrad VALUES (9, 'FRA', 'Moteur 5,5 kW', 'Mot. 5,5kW');
INSERT INTO PuisStandardTrad VALUES (10, 'FRA', 'Moteur 7,5 kW', 'Mot. 7,5kW');
INSERT INTO PuisStandardTrad VALUES (11, 'FRA', 'Moteur 11 kW', 'Mot. 11kW');
INSERT INTO PuisStandardTrad VALUES (12, 'FRA', 'Moteur 15 kW', 'Mot. 15kW');
INSERT INTO PuisStandardTrad VALUES (13, 'FRA', 'Moteur 18,5 kW', 'Mot. 18,5kW');
INSERT INTO PuisStandardTrad VALUES (14, 'FRA', 'Moteur 22 kW', 'Mot. 22kW');
INSERT INTO PuisStandardTrad VALUES (15, 'FRA', 'Moteur 30 kW', 'Mot. 30kW');
INSERT INTO PuisStandardTrad VALUES (16, 'FRA', 'Moteur 37 kW', 'Mot. 37kW');
INSERT INTO PuisStandardTrad VALUES (17, 'FRA', 'Moteur 45 kW', 'Mot. 45kW');
INSERT INTO PuisStandardTrad VALUES (18, 'FRA', 'Moteur 55 kW', 'Mot. 55kW');
INSERT INTO PuisStandardTrad VALUES (19, 'FRA', 'Moteur 75 kW', 'Mot. 75kW');
INSERT INTO PuisStandardTrad VALUES (20, 'FRA', 'Moteur 90 kW', 'Mot. 90kW');
INSERT INTO PuisStandardTrad VALUES (21, 'FRA', 'Moteur 110 kW', 'Mot. 110kW');
INSERT INTO PuisStandardTrad VALUES (22, 'FRA', 'Moteur 132 kW', 'Mot. 132kW');
INSERT INTO PuisStandardTrad VALUES (23, 'FRA', 'Moteur 160 kW', 'Mot. 160kW');
INSERT INTO PuisStandardTrad VALUES (24, 'FRA', 'Moteur 200 kW', 'Mot. 200kW');
INSERT INTO PuisStandardTrad VALUES (25, 'FRA', 'Moteur 250 kW', 'Mot. 250kW');
INSERT INTO PuisStandardTrad VALUES (26, 'FRA', 'Transformateur 25 kVA', 'TR 25kVA');
INSERT INTO PuisStandardTrad VALUES (27, 'FRA', 'Transformateur 50 kVA', 'TR 50kVA');
INSERT INTO PuisStandardTrad VALUES (28, 'FRA', 'Transformateur 100 kVA', 'TR 100kVA');
INSERT INTO PuisStandardTrad VALUES (29, 'FRA', 'Transformateur 160 kVA', 'TR 160kVA');
INSERT INTO PuisStandardTrad VALUES (30, 'FRA', 'Transformateur 250 kVA', 'TR 250kVA');
INSERT INTO PuisStandardTrad VALUES (31, 'FRA', 'Transformateur 315 kVA', 'TR 315kVA');
INSERT INTO PuisStandardTrad VALUES (32, 'FRA', 'Transformateur 400 kVA', 'TR 400kVA');
INSERT INTO PuisStandardTrad VALUES (33, 'FRA', 'Transformateur 500 kVA', 'TR 500kVA');
INSERT INTO PuisStandardTrad VALUES (34, 'FRA', 'Transformateur 630 kVA', 'TR 630kVA');
INSERT INTO PuisStandardTrad VALUES (35, 'FRA', 'Transformateur 800 kVA', 'TR 800kVA');
INSERT INTO PuisStandardTrad VALUES (36, 'FRA', 'Transformateur 1000 kVA', 'TR 1000kVA');
INSERT INTO PuisStandardTrad VALUES (37, 'FRA', 'Transformateur 1250 kVA', 'TR 1250kVA');
INSERT INTO PuisStandardTrad VALUES (38, 'FRA', 'Transformateur 1600 kVA', 'TR 1600kVA');
INSERT INTO PuisStandardTrad VALUES (39, 'FRA', 'Transformateur 2000 kVA', 'TR 2000kVA');
INSERT INTO PuisStandardTrad VALUES (40, 'FRA', 'Transformateur 2500 kVA', 'TR 2500kVA');
INSERT INTO PuisStandardTrad VALUES (41, 'FRA', 'Transformateur 3150 kVA', 'TR 3150kVA');
INSERT INTO PuisStandardTrad VALUES (42, 'FRA', 'Prise de courant 16 A', 'PC 16A');
INSERT INTO PuisStandardTrad VALUES (43, 'FRA', 'Prise de courant 20 A', 'PC 20A');
INSERT INTO PuisStandardTrad VALUES (44, 'FRA', 'Prise de courant 32 A', 'PC 32A');
INSERT INTO PuisStandardTrad VALUES (45, 'FRA', 'Prise de courant 3P+N 32 A', 'PC 32A');
INSERT INTO PuisStandardTrad VALUES (46, 'FRA', 'Moteur monophasé 0,18 kW', 'Mot.mono 0,18kW');
INSERT INTO PuisStandardTrad VALUES (47, 'FRA', 'Moteur monophasé 0,25 kW', 'Mot.mono 0,25kW');
INSERT INTO PuisStandardTrad VALUES (48, 'FRA', 'Moteur monophasé 0,37 kW', 'Mot.mono 0,37kW');
INSERT INTO PuisStandardTrad VALUES (49, 'FRA', 'Moteur monophasé 0,55 kW', 'Mot.mono 0,55kW');
INSERT INTO PuisStandardTrad VALUES (50, 'FRA', 'Moteur monophasé 0,75 kW', 'Mot.mono 0,75kW');
INSERT INTO PuisStandardTrad VALUES (51, 'FRA', 'Moteur monophasé 1,1 kW', 'Mot.mono 1,1kW');
INSERT INTO PuisStandardTrad VALUES (52, 'FRA', 'Moteur monophasé 1,5 kW', 'Mot.mono 1,5kW');
INSERT INTO PuisStandardTrad VALUES (53, 'FRA', 'Moteur monophasé 2,2 kW', 'Mot.mono 2,2kW');
INSERT INTO PuisStandardTrad VALUES (54, 'FRA', 'Moteur monophasé 3 kW', 'Mot.mono 3kW');
INSERT INTO PuisStandardTrad VALUES (55, 'FRA', 'Moteur monophasé 400 V 0,37 kW', 'Mot.400V 0,37kW');
INSERT INTO PuisStandardTrad VALUES (56, 'FRA', 'Moteur monophasé 400 V 0,55 kW', 'Mot.400V 0,55kW');
INSERT INTO PuisStandardTrad VALUES (57, 'FRA', 'Moteur monophasé 400 V 0,75 kW', 'Mot.400V 0,75kW');
INSERT INTO PuisStandardTrad VALUES (58, 'FRA', 'Moteur monophasé 400 V 1,1 kW', 'Mot.400V 1,1kW');
INSERT INTO PuisStandardTrad VALUES (59, 'FRA', 'Moteur monophasé 400 V 1,5 kW', 'Mot.400V 1,5kW');
INSERT INTO PuisStandardTrad VALUES (60, 'FRA', 'Moteur monophasé 400 V 2,2 kW', 'Mot.400V 2,2kW');

-- The UPS catalogues of the catalogue folder.
CREATE TABLE UPSTable (
  NoOrdre        INTEGER PRIMARY KEY AUTOINCREMENT,
  ASI_Actif      BOOLEAN,
  ASI_Catalogue  TEXT(60) COLLATE NOCASE,
  IDFabricant    TEXT(10) COLLATE NOCASE,
  ASI_Reference  TEXT(60) COLLATE NOCASE,
  CodeTKR        TEXT(50),
  ASI_Un         DOUBLE,
  ASI_Puissance  DOUBLE,
  nI3Max DOUBLE, t3Max DOUBLE, nI2Max DOUBLE, t2Max DOUBLE, nI1Max DOUBLE, t1Max DOUBLE,
  nI3Min DOUBLE, t3Min DOUBLE, nI2Min DOUBLE, t2Min DOUBLE, nI1Min DOUBLE, t1Min DOUBLE,
  ISurchA DOUBLE, ISurchB DOUBLE, ISurchC DOUBLE, ISurchD DOUBLE, ISurchE DOUBLE,
  tSurchA DOUBLE, tSurchB DOUBLE, tSurchC DOUBLE, tSurchD DOUBLE, tSurchE DOUBLE,
  PosTransfo     SMALLINT,
  ContenuEntree  SMALLINT,
  ContenuSortie  SMALLINT,
  RegNeSortie    SMALLINT,
  WithIsoGalva   BOOLEAN,
  Ukr            DOUBLE,
  ASI_OffLine    BOOLEAN,
  CodePays       TEXT(3),
  Icw            DOUBLE,
  Tcw            DOUBLE
);

-- "Generic 2017": the default UPS catalogue, online double-conversion units of
-- 400 V three-phase with neutral in and out (TN), no galvanic isolation. No
-- standard gives these figures (IEC 62040-3 leaves the inverter's fault
-- current to the maker): they are this suite's own. Currents in A, times in
-- ms (overload times in s), In = S / (sqrt(3) x 400): on a fault the inverter first gives 3 In
-- (3.5 In line to neutral) for 100 ms, then 1.5 In (2 In line to neutral) for
-- 5 s; overloads 110 % 10 min, 125 % 1 min, 150 % 10 s.
INSERT INTO UPSTable (ASI_Actif, ASI_Catalogue, IDFabricant, ASI_Reference, CodeTKR, ASI_Un, ASI_Puissance,
  nI3Max, t3Max, nI2Max, t2Max, nI1Max, t1Max, nI3Min, t3Min, nI2Min, t2Min, nI1Min, t1Min,
  ISurchA, ISurchB, ISurchC, ISurchD, ISurchE, tSurchA, tSurchB, tSurchC, tSurchD, tSurchE,
  PosTransfo, ContenuEntree, ContenuSortie, RegNeSortie, WithIsoGalva, Ukr, ASI_OffLine, CodePays, Icw, Tcw) VALUES
(1, 'Generic 2017', 'GEN', 'UPS-010K-400', '', 400, 10, 43.3, 100, 43.3, 100, 50.5, 100, 21.7, 5000, 21.7, 5000, 28.9, 5000, 15.9, 18.0, 21.7, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-020K-400', '', 400, 20, 86.6, 100, 86.6, 100, 101.0, 100, 43.3, 5000, 43.3, 5000, 57.7, 5000, 31.8, 36.1, 43.3, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-030K-400', '', 400, 30, 129.9, 100, 129.9, 100, 151.6, 100, 65.0, 5000, 65.0, 5000, 86.6, 5000, 47.6, 54.1, 65.0, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-040K-400', '', 400, 40, 173.2, 100, 173.2, 100, 202.1, 100, 86.6, 5000, 86.6, 5000, 115.5, 5000, 63.5, 72.2, 86.6, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-060K-400', '', 400, 60, 259.8, 100, 259.8, 100, 303.1, 100, 129.9, 5000, 129.9, 5000, 173.2, 5000, 95.3, 108.3, 129.9, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-080K-400', '', 400, 80, 346.4, 100, 346.4, 100, 404.1, 100, 173.2, 5000, 173.2, 5000, 230.9, 5000, 127.0, 144.3, 173.2, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-100K-400', '', 400, 100, 433.0, 100, 433.0, 100, 505.2, 100, 216.5, 5000, 216.5, 5000, 288.7, 5000, 158.8, 180.4, 216.5, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-120K-400', '', 400, 120, 519.6, 100, 519.6, 100, 606.2, 100, 259.8, 5000, 259.8, 5000, 346.4, 5000, 190.5, 216.5, 259.8, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-160K-400', '', 400, 160, 692.8, 100, 692.8, 100, 808.3, 100, 346.4, 5000, 346.4, 5000, 461.9, 5000, 254.0, 288.7, 346.4, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0),
(1, 'Generic 2017', 'GEN', 'UPS-200K-400', '', 400, 200, 866.0, 100, 866.0, 100, 1010.4, 100, 433.0, 5000, 433.0, 5000, 577.4, 5000, 317.5, 360.8, 433.0, 0, 0, 600, 60, 10, 0, 0, 0, 4, 4, 3, 0, 0, 0, 'FR', 0, 0);

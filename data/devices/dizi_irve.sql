-- The EV charging-point catalogue of the generic maker DIZI: mode 3 wall
-- boxes with one type 2 socket (IEC 61851-1, IEC 62196-2), a type A
-- residual-current device and 6 mA DC detection (IEC 62955). No reference is
-- a real product.
-- The header the catalogue service checks: the maker's line 1 of Orvo.CST,
-- format 1, the catalogues' signature and this kind's version 1.
CREATE TABLE DBInfos (
  CodeConstr       SMALLINT,
  FormatType       SMALLINT,
  Signature        INTEGER,
  Version          SMALLINT,
  Fabricant        TEXT(60),
  CodeConstructeur TEXT(10),
  Titre            TEXT(100),
  Pays             TEXT(10),
  Norme            TEXT(100),
  Annee            TEXT(10),
  DateCreation     TEXT(30),
  Maj              TEXT(30)
);
INSERT INTO DBInfos VALUES (1, 1, 666867, 1, 'DIZI', 'DIZI', 'Bornes de recharge génériques', 'FR',
  'IEC 61851-1, IEC 62196-2, IEC 62955', '2026', '2026-12-30T00:00:00', '2026-12-30T00:00:00');

-- Technologie 1 charging point; NbPoles 14 P+N+PE, 34 3P+N+PE; TypeDifferentiel 3 type A;
-- Frequence in Hz; voltages in V; power in kW.
CREATE TABLE Data_Irve (
  RefInterne             TEXT(25) PRIMARY KEY,
  NumTraitement          INTEGER,
  RefOrigine             TEXT(25),
  CodConstructeur        TEXT(10),
  CodGamme               TEXT(25),
  CodProduit             TEXT(25),
  NomProduit             TEXT(25),
  NomSimplifie           TEXT(25),
  CodPays                TEXT(10),
  Technologie            SMALLINT,
  NbPointcharge          SMALLINT,
  PnentreeAC             DOUBLE,
  UeminAC                DOUBLE,
  UemaxAC                DOUBLE,
  COSphi                 DOUBLE,
  NbPoles                SMALLINT,
  Prise1                 SMALLINT,
  Prise2T2               SMALLINT,
  PRISE3CHADEMO          SMALLINT,
  PRISE4CCS2             SMALLINT,
  CCS1                   SMALLINT,
  PriseDomFRStdTE        SMALLINT,
  PriseDomDEStdTF        SMALLINT,
  Mode1                  SMALLINT,
  Mode2                  SMALLINT,
  Mode3                  SMALLINT,
  Mode4                  SMALLINT,
  RDCDD6mA               SMALLINT,
  DifferentielAC         SMALLINT,
  TypedifferentielSaisie SMALLINT,
  TypeDifferentiel       SMALLINT,
  EMS                    SMALLINT,
  EMSstatique            SMALLINT,
  EMSdynamique           SMALLINT,
  RFID                   SMALLINT,
  NbLiaisonsPuissance    SMALLINT,
  Frequence              SMALLINT,
  THDi                   DOUBLE
);
INSERT INTO Data_Irve VALUES
 ('DZW7', 1, 'DZW7', 'DIZI', 'DZW', 'DZW7-T2', 'Borne murale 7,4 kW', 'DZW 7.4', 'FR', 1, 1, 7.4, 207, 253, 0.99,
  14, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 3, 0, 0, 0, 1, 1, 50, 0),
 ('DZW11', 2, 'DZW11', 'DIZI', 'DZW', 'DZW11-T2', 'Borne murale 11 kW', 'DZW 11', 'FR', 1, 1, 11, 360, 440, 0.99,
  34, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 3, 0, 0, 0, 1, 1, 50, 0),
 ('DZW22', 3, 'DZW22', 'DIZI', 'DZW', 'DZW22-T2', 'Borne murale 22 kW', 'DZW 22', 'FR', 1, 1, 22, 360, 440, 0.99,
  34, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 3, 0, 0, 0, 1, 1, 50, 0);

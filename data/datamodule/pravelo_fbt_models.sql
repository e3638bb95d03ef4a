-- The parameter and field tables of the document models, the models the
-- program ships (their names in French and English) and the dossier
-- "Dossier d'étude". Models: 1 cover page, 2 list of folios, 3 sources,
-- 4 circuits, 5 boards, 6 LV/LV transformers, 7 busbar trunking, 8 UPS,
-- 9 exchange journal, 10 board diagrams, 11 general diagram. Model types are the database codes (kind code - 1).
CREATE TABLE ParamTableur (
  IDDoc            INTEGER NOT NULL PRIMARY KEY,
  TypBord          SMALLINT,
  TypVLine         SMALLINT,
  TypHLine         SMALLINT,
  ClBord           INTEGER,
  ClVLine          INTEGER,
  ClHLine          INTEGER,
  Selection        SMALLINT,
  ShowColHeaders   BOOLEAN,
  ShowRowHeaders   BOOLEAN,
  HCentre          BOOLEAN,
  VCentre          BOOLEAN,
  PagesByCols      BOOLEAN,
  bStretchToFit    BOOLEAN,
  FontHeader       BLOB,
  FontCells        BLOB,
  SeparateurTable  SMALLINT,
  ChpSeparateur    SMALLINT,
  TitreTable       BOOLEAN,
  UserRowHeader    BOOLEAN,
  FontHeaderColor  INTEGER,
  FontCellsColor   INTEGER,
  TypeNomenclature SMALLINT,
  TypeCheminement  SMALLINT,
  TypePrix         SMALLINT,
  TypeCumul        SMALLINT
);
CREATE TABLE ChampsTableur (
  IDDoc           INTEGER NOT NULL,
  GlobalFieldName TEXT(100) COLLATE NOCASE,
  ColWidth        INTEGER
);
CREATE TABLE ParamUnifGen (
  IDDoc                 INTEGER NOT NULL PRIMARY KEY,
  HrzCenter             BOOLEAN,
  VrtCenter             BOOLEAN,
  EchelleImp            SMALLINT,
  Grille                BOOLEAN,
  Etiquettes            BOOLEAN,
  DistribPage           BOOLEAN,
  Complet               BOOLEAN,
  CirsTerminaux         BOOLEAN,
  UnifType              SMALLINT,
  RemplaceSymbRecepteur BOOLEAN
);
CREATE TABLE ParamUnifTab (
  IDDoc                 INTEGER NOT NULL PRIMARY KEY,
  ImpTableauVide        BOOLEAN,
  RemplaceSymbRecepteur BOOLEAN,
  UnifShowSymbText      BOOLEAN,
  DisplayRefMarks       BOOLEAN,
  DisplayPhases         BOOLEAN,
  DisplayNbPoles        BOOLEAN,
  DisplayOtherInfo      BOOLEAN,
  DisplayAuxiliaries    SMALLINT,
  DrawContacts          SMALLINT
);
CREATE TABLE ParamCourbesSel (
  IDDoc         INTEGER NOT NULL PRIMARY KEY,
  ImpCourbeVide BOOLEAN
);
CREATE TABLE ParamFichier (
  IDDossier              INTEGER NOT NULL DEFAULT 0,
  IDDoc                  INTEGER NOT NULL,
  CheminFic              TEXT(255),
  NomFic                 TEXT(255),
  FontLog                BLOB,
  FontColor              INTEGER,
  wfFlags                SMALLINT,
  Scale                  SMALLINT,
  AllwaysImpPgFichier    BOOLEAN,
  RevisionIndex          TEXT(4),
  NomGenerique           TEXT(255),
  Extension              TEXT(10),
  NomGeneriqueAppExterne TEXT(255),
  ExtensionAppExterne    TEXT(10),
  DefiniAfr              BOOLEAN,
  TypeFav                SMALLINT,
  PT_addautoTj           BOOLEAN,
  PT_template            TEXT(50),
  PT_multiple            BOOLEAN,
  PT_array               BOOLEAN,
  PT_addCircuitSeparator BOOLEAN,
  PT_addCircuitOnApp     BOOLEAN,
  PRIMARY KEY (IDDossier, IDDoc)
);
CREATE TABLE ParamPrix (
  IDDoc    INTEGER NOT NULL PRIMARY KEY,
  TypePrix SMALLINT
);
CREATE TABLE ChampsPrix (
  IDDoc           INTEGER NOT NULL,
  GlobalFieldName TEXT(100) COLLATE NOCASE,
  ColWidth        INTEGER
);

INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(1, 0, 0,  '',    0, 'A4_PageDeGarde.inf', 1, 1),
(2, 0, 1,  '',    0, 'A4_ListeFolios.inf', 2, 1),
(3, 0, 2,  'GEN', 1, 'A4_Paysage.inf',     3, 1),
(4, 0, 3,  'CI',  1, 'A4_Paysage.inf',     4, 1),
(5, 0, 4,  'TAB', 1, 'A4_Paysage.inf',     5, 1),
(6, 0, 5,  'TAB', 1, 'A4_Paysage.inf',     6, 1),
(7, 0, 6,  'KAN', 1, 'A4_Paysage.inf',     7, 1),
(8, 0, 27, 'ASI', 1, 'A4_Paysage.inf',     8, 1),
(9, 0, 21, 'XCH', 1, 'A4_Paysage.inf',     9, 1),
(10, 0, 9, 'TAB', 1, 'A3_Paysage_Unifilaire.inf', 10, 1),
(11, 0, 8, '',    1, 'A3_Paysage_UnifGeneral.inf', 11, 1);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(1, 'FRA', 2, 'Page de garde'),                (1, 'ENG', 2, 'Cover page'),
(2, 'FRA', 2, 'Liste des folios'),             (2, 'ENG', 2, 'List of sheets'),
(3, 'FRA', 2, 'Sources'),                      (3, 'ENG', 2, 'Supplies'),
(4, 'FRA', 2, 'Circuits'),                     (4, 'ENG', 2, 'Circuits'),
(5, 'FRA', 2, 'Tableaux'),                     (5, 'ENG', 2, 'Boards'),
(6, 'FRA', 2, 'Transformateurs BT/BT'),        (6, 'ENG', 2, 'LV/LV transformers'),
(7, 'FRA', 2, 'Canalisations préfabriquées'),  (7, 'ENG', 2, 'Busbar trunking'),
(8, 'FRA', 2, 'ASI'),                          (8, 'ENG', 2, 'UPS'),
(9, 'FRA', 2, 'Historique des échanges'),      (9, 'ENG', 2, 'Exchange journal'),
(10, 'FRA', 2, 'Unifilaire tableau'),          (10, 'ENG', 2, 'Board single-line diagram'),
(11, 'FRA', 2, 'Unifilaire général'),          (11, 'ENG', 2, 'General single-line diagram'),
(1, 'FRA', 1, 'Dossier d''étude'),             (1, 'ENG', 1, 'Design dossier');

-- Table models: solid frame and lines, headers shown, table titles; the
-- circuits one table per board, each board on its own page (separator 2).
INSERT INTO ParamTableur (IDDoc, TypBord, TypVLine, TypHLine, ClBord, ClVLine, ClHLine, Selection, ShowColHeaders,
  ShowRowHeaders, HCentre, VCentre, PagesByCols, bStretchToFit, SeparateurTable, ChpSeparateur, TitreTable,
  UserRowHeader, FontHeaderColor, FontCellsColor, TypeNomenclature, TypeCheminement, TypePrix, TypeCumul) VALUES
(3, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(4, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(5, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(6, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(7, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(8, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(9, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);

-- The printed columns, in order (0: the width follows the texts).
-- The printed columns, in order, with their widths in thousandths of an inch
-- (0: the width follows the texts).
INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES
(3, 'Repere', 900), (3, 'NatSource', 1600), (3, 'PSource', 800), (3, 'UTransfo', 700), (3, 'Schema', 2200),
(3, 'UccOuXd', 700), (3, 'LTRTGBT', 1300), (3, 'ICCMaxG', 900),
(4, 'RepCir', 550), (4, 'zDesiCir', 1450), (4, 'TypRecepteur', 1150), (4, 'Consommation', 950),
(4, 'Longueur', 600), (4, 'Pose', 450), (4, 'Cable', 750), (4, 'IBC', 600), (4, 'ProtBase', 1350),
(4, 'ProtCalibre', 600), (4, 'DUTotal', 650), (4, 'EtatCir', 1300),
(5, 'RepTab', 900), (5, 'DesiTab', 2200), (5, 'UsTab', 700), (5, 'ContenuTab', 1100), (5, 'CircAmontN', 1200),
(5, 'ICCMaxTabTriN', 900),
(6, 'RepTab', 900), (6, 'DesiTab', 2200), (6, 'UsTab', 700), (6, 'PTrBT', 800), (6, 'UccTrBT', 700),
(6, 'CircAmontN', 900),
(7, 'RepKan', 900), (7, 'DesiKan', 2200),
(8, 'ASI_Repere', 900), (8, 'ASI_Puissance', 900),
(9, 'IONum', 600), (9, 'IODate', 1200);

-- The design dossier: its tables, the power balance (12, of
-- pravelo_fbt_balance.sql) after the boards, then the circuit sheets (23),
-- the bills of cables and of protective devices (20, 21) and the
-- distribution tree (22) of pravelo_fbt_folios.sql, then the diagrams.
INSERT INTO Dossiers (ID, ACDCDoc, Position, VerouOrvo) VALUES (1, 0, 1, 1);
INSERT INTO ElemDossier (ID, IDDoc, Position) VALUES (1, 1, 1), (1, 2, 2), (1, 3, 3), (1, 5, 4), (1, 12, 5),
  (1, 4, 6), (1, 23, 7), (1, 20, 8), (1, 21, 9), (1, 22, 10), (1, 10, 11), (1, 11, 12);

-- The diagram models: each board's diagram with its marks, phases and pole
-- counts; the general diagram of the normal supply, whole, fitted to the page.
INSERT INTO ParamUnifTab (IDDoc, ImpTableauVide, RemplaceSymbRecepteur, UnifShowSymbText, DisplayRefMarks,
  DisplayPhases, DisplayNbPoles, DisplayOtherInfo, DisplayAuxiliaries, DrawContacts) VALUES
(10, 0, 0, 1, 1, 1, 1, 0, 0, 0);
INSERT INTO ParamUnifGen (IDDoc, HrzCenter, VrtCenter, EchelleImp, Grille, Etiquettes, DistribPage, Complet,
  CirsTerminaux, UnifType, RemplaceSymbRecepteur) VALUES
(11, 1, 1, 12, 0, 0, 0, 1, 1, 1, 0);

-- The labels of the fields that the shipped table models print, in French and
-- English (the fields that hold coded values have their French rows and pick
-- lists with the other fields). Ordre is the field's position in its dataset.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('GEN', 'Repere', 'FRA', 1036, 'Repère', 1, '', ''),
('GEN', 'Repere', 'ENG', 2057, 'Mark', 1, '', ''),
('GEN', 'PSource', 'FRA', 1036, 'Puissance', 13, '', ''),
('GEN', 'PSource', 'ENG', 2057, 'Rated power', 13, '', ''),
('GEN', 'UTransfo', 'FRA', 1036, 'Tension', 3, '', ''),
('GEN', 'UTransfo', 'ENG', 2057, 'Voltage', 3, '', ''),
('GEN', 'UccOuXd', 'FRA', 1036, 'Ucc', 11, '', ''),
('GEN', 'UccOuXd', 'ENG', 2057, 'Short-circuit voltage', 11, '', ''),
('GEN', 'LTRTGBT', 'FRA', 1036, 'Longueur liaison', 16, '', ''),
('GEN', 'LTRTGBT', 'ENG', 2057, 'Link length', 16, '', ''),
('GEN', 'ICCMaxG', 'FRA', 1036, 'Ik max', 42, '', ''),
('GEN', 'ICCMaxG', 'ENG', 2057, 'Max. Ik', 42, '', ''),
('CI', 'RepCir', 'FRA', 1036, 'Repère', 5, '', ''),
('CI', 'RepCir', 'ENG', 2057, 'Mark', 5, '', ''),
('CI', 'zDesiCir', 'FRA', 1036, 'Désignation', 17, '', ''),
('CI', 'zDesiCir', 'ENG', 2057, 'Designation', 17, '', ''),
('CI', 'Consommation', 'FRA', 1036, 'Consommation', 9, '', ''),
('CI', 'Consommation', 'ENG', 2057, 'Consumption', 9, '', ''),
('CI', 'Longueur', 'FRA', 1036, 'Longueur', 10, '', ''),
('CI', 'Longueur', 'ENG', 2057, 'Length', 10, '', ''),
('CI', 'Pose', 'FRA', 1036, 'Pose', 21, '', ''),
('CI', 'Pose', 'ENG', 2057, 'Installation method', 21, '', ''),
('CI', 'Cable', 'FRA', 1036, 'Câble', 62, '', ''),
('CI', 'Cable', 'ENG', 2057, 'Cable', 62, '', ''),
('CI', 'IBC', 'FRA', 1036, 'Ib', 66, '', ''),
('CI', 'IBC', 'ENG', 2057, 'Ib', 66, '', ''),
('CI', 'ProtCalibre', 'FRA', 1036, 'Calibre', 58, '', ''),
('CI', 'ProtCalibre', 'ENG', 2057, 'Rating', 58, '', ''),
('CI', 'DUTotal', 'FRA', 1036, 'ΔU total', 68, '', ''),
('CI', 'DUTotal', 'ENG', 2057, 'Total ΔU', 68, '', ''),
('TAB', 'RepTab', 'FRA', 1036, 'Repère', 7, '', ''),
('TAB', 'RepTab', 'ENG', 2057, 'Mark', 7, '', ''),
('TAB', 'DesiTab', 'FRA', 1036, 'Désignation', 8, '', ''),
('TAB', 'DesiTab', 'ENG', 2057, 'Designation', 8, '', ''),
('TAB', 'UsTab', 'FRA', 1036, 'Tension', 5, '', ''),
('TAB', 'UsTab', 'ENG', 2057, 'Voltage', 5, '', ''),
('TAB', 'CircAmontN', 'FRA', 1036, 'Circuit amont', 11, '', ''),
('TAB', 'CircAmontN', 'ENG', 2057, 'Incoming circuit', 11, '', ''),
('TAB', 'ICCMaxTabTriN', 'FRA', 1036, 'Ik3 max', 57, '', ''),
('TAB', 'ICCMaxTabTriN', 'ENG', 2057, 'Max. Ik3', 57, '', ''),
('TAB', 'PTrBT', 'FRA', 1036, 'Puissance', 75, '', ''),
('TAB', 'PTrBT', 'ENG', 2057, 'Rated power', 75, '', ''),
('TAB', 'UccTrBT', 'FRA', 1036, 'Ucc', 76, '', ''),
('TAB', 'UccTrBT', 'ENG', 2057, 'Short-circuit voltage', 76, '', ''),
('KAN', 'RepKan', 'FRA', 1036, 'Repère', 8, '', ''),
('KAN', 'RepKan', 'ENG', 2057, 'Mark', 8, '', ''),
('KAN', 'DesiKan', 'FRA', 1036, 'Désignation', 9, '', ''),
('KAN', 'DesiKan', 'ENG', 2057, 'Designation', 9, '', ''),
('ASI', 'ASI_Repere', 'FRA', 1036, 'Repère', 12, '', ''),
('ASI', 'ASI_Repere', 'ENG', 2057, 'Mark', 12, '', ''),
('ASI', 'ASI_Puissance', 'FRA', 1036, 'Puissance', 14, '', ''),
('ASI', 'ASI_Puissance', 'ENG', 2057, 'Rated power', 14, '', '');

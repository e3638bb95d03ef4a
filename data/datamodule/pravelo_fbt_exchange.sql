-- The import/export models the program ships, their names in French and
-- English and their field lists (the load schedule "ZED IVE": a circuit's
-- reference, designation, phases, Ib, power, cos φ and board); the labels of the exchanged record kinds
-- that the folio lists lack; the pick lists of the exchange settings and
-- the yes/no list that Boolean cells are read through.
INSERT INTO ModeleImportExport (ID, Position, tTypFic, tExport, Circuit, NameCircuit, ExpListes, ExpTitre)
VALUES (1, 1, 1, 2, 1, 'Circuits', 2, 1);
INSERT INTO ModeleImportExport (ID, Position, tTypFic, tExport, Info, Source, Tableau, Kana, Circuit, Chemin, Param, ASI,
                                Separateur, ExpListes, ExpTitre)
VALUES (2, 2, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 2, 1);
INSERT INTO ModeleImportExport (ID, Position, tTypFic, tExport, Tableau, NameTableau, Circuit, NameCircuit, ExpListes, ExpTitre)
VALUES (3, 3, 1, 0, 1, 'ImpTableaux', 1, 'ImpCircuits', 2, 1);
INSERT INTO ModeleImportExport (ID, Position, tTypFic, tExport, Circuit, NameCircuit, ExpListes, ExpTitre, VerouOrvo)
VALUES (4, 4, 1, 0, 1, 'ZedIve', 2, 1, 1);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(1, 'FRA', 4, 'Circuits CSV'),   (1, 'ENG', 4, 'Circuits CSV'),
(2, 'FRA', 4, 'Projet complet'), (2, 'ENG', 4, 'Complete project'),
(3, 'FRA', 4, 'Implantation'),   (3, 'ENG', 4, 'Implantation'),
(4, 'FRA', 4, 'ZED IVE'),        (4, 'ENG', 4, 'ZED IVE');

INSERT INTO ElemImportExport (ID, GlobalFieldName, Position, TableName) VALUES
(1, 'GUID', 1, 'CI'), (1, 'TabAmont', 2, 'CI'), (1, 'RepCir', 3, 'CI'), (1, 'Consommation', 4, 'CI'),
(1, 'Longueur', 5, 'CI'), (1, 'JdbAmont', 6, 'CI'), (1, 'TypRecepteur', 7, 'CI'), (1, 'ProtCalibre', 8, 'CI'),
(1, 'RepAval', 9, 'CI'), (1, 'JdBAval', 10, 'CI'), (1, 'ModeCir', 11, 'CI'),
(2, 'Affaire', 1, 'ETD'), (2, 'NoAffaire', 2, 'ETD'), (2, 'Poste', 3, 'ETD'), (2, 'IndiceG', 4, 'ETD'),
(2, 'GUID', 1, 'GEN'), (2, 'Repere', 2, 'GEN'), (2, 'NatSource', 3, 'GEN'), (2, 'TypeGen', 4, 'GEN'),
(2, 'GUID', 1, 'TAB'), (2, 'RepTab', 2, 'TAB'), (2, 'CircAmontN', 3, 'TAB'), (2, 'CircAmontS', 4, 'TAB'), (2, 'ModeTab', 5, 'TAB'),
(2, 'GUID', 1, 'KAN'), (2, 'CircAmontKan', 2, 'KAN'), (2, 'RepKan', 3, 'KAN'), (2, 'ModeKan', 4, 'KAN'),
(2, 'GUID', 1, 'CI'), (2, 'TabAmont', 2, 'CI'), (2, 'RepCir', 3, 'CI'), (2, 'Consommation', 4, 'CI'),
(2, 'Longueur', 5, 'CI'), (2, 'JdbAmont', 6, 'CI'), (2, 'TypRecepteur', 7, 'CI'), (2, 'ProtCalibre', 8, 'CI'),
(2, 'RepAval', 9, 'CI'), (2, 'JdBAval', 10, 'CI'), (2, 'ModeCir', 11, 'CI'),
(2, 'GUID', 1, 'CHE'), (2, 'Tenant', 2, 'CHE'), (2, 'Aboutissant', 3, 'CHE'),
(2, 'AutomatProt', 1, 'PAR'), (2, 'AvecSel', 2, 'PAR'), (2, 'kDeclasstTh', 3, 'PAR'), (2, 'kDeclasstFus', 4, 'PAR'),
(2, 'GUIDTab', 1, 'ASI'),
(3, 'GUID', 1, 'TAB'), (3, 'RepTab', 2, 'TAB'), (3, 'CircAmontN', 3, 'TAB'), (3, 'CircAmontS', 4, 'TAB'), (3, 'ModeTab', 5, 'TAB'),
(3, 'GUID', 1, 'CI'), (3, 'TabAmont', 2, 'CI'), (3, 'RepCir', 3, 'CI'), (3, 'Consommation', 4, 'CI'),
(3, 'JdbAmont', 5, 'CI'), (3, 'TypRecepteur', 6, 'CI'), (3, 'RepAval', 7, 'CI'), (3, 'ModeCir', 8, 'CI'),
(4, 'RepCir', 1, 'CI'), (4, 'zDesiCir', 2, 'CI'), (4, 'RepPh', 3, 'CI'), (4, 'IBC', 4, 'CI'),
(4, 'PuisCir', 5, 'CI'), (4, 'CosPhi', 6, 'CI'), (4, 'TabAmont', 7, 'CI');

INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('LISTETABLES', 'ETD', 'FRA', 1036, 'Informations générales', 0, '', ''),
('LISTETABLES', 'CHE', 'FRA', 1036, 'Cheminements', 0, '', ''),
('LISTETABLES', 'PAR', 'FRA', 1036, 'Paramètres de calcul', 0, '', ''),
('LISTETABLES', 'PJ', 'FRA', 1036, 'Pertes Joule', 0, '', ''),
('LISTETABLES', 'ETD', 'ENG', 2057, 'General information', 0, '', ''),
('LISTETABLES', 'CHE', 'ENG', 2057, 'Cable routes', 0, '', ''),
('LISTETABLES', 'PAR', 'ENG', 2057, 'Calculation parameters', 0, '', ''),
('LISTETABLES', 'PJ', 'ENG', 2057, 'Joule losses', 0, '', ''),
('IMPEXP', 'tExport', 'FRA', 1036, 'Opération', 4, '', 'Exportation
Importation
Exportation et importation'),
('IMPEXP', 'tExport', 'ENG', 2057, 'Operation', 4, '', 'Export
Import
Export and import'),
('IMPEXP', 'Separateur', 'FRA', 1036, 'Séparateur', 5, '', 'Tabulation
Virgule
Point-virgule
Autre'),
('IMPEXP', 'Separateur', 'ENG', 2057, 'Separator', 5, '', 'Tab
Comma
Semicolon
Other'),
('IMPEXP', 'tTypeFic', 'FRA', 1036, 'Type de fichier', 1, '', 'Transfert ASCII
Transfert CSV
Transfert Excel
Transfert HTML
Transfert XML'),
('IMPEXP', 'tTypeFic', 'ENG', 2057, 'File type', 1, '', 'ASCII transfer
CSV transfer
Excel transfer
HTML transfer
XML transfer'),
('WRK', 'Lst_NoYes', 'FRA', 1036, 'Non/Oui', 0, '', 'Non
Oui'),
('WRK', 'Lst_NoYes', 'ENG', 2057, 'No/Yes', 0, '', 'No
Yes');

-- The supply's network frequency (code n is line n - 1) and the
-- reaction-to-fire class of its cable (code n is line n, 0 none given),
-- as the network export names them.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('GEN', 'Frequence', 'FRA', 1036, 'Fréquence', 28, '', '50 Hz
60 Hz
0 Hz (courant continu)'),
('GEN', 'Frequence', 'ENG', 2057, 'Frequency', 28, '', '50 Hz
60 Hz
0 Hz (direct current)'),
('GEN', 'CodeCPRCable', 'FRA', 1036, 'Classe CPR', 274, '', '
Aca
B1ca
B2ca
Cca
Dca
Eca
Fca'),
('GEN', 'CodeCPRCable', 'ENG', 2057, 'CPR class', 274, '', '
Aca
B1ca
B2ca
Cca
Dca
Eca
Fca');

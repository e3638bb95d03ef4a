-- The circuit sheets (model 23, type 7: one circuit a folio), the distribution
-- tree (model 22, type 15) and the bill-of-materials models the program ships (20 cables, 21 protective
-- devices; model type 12, the bill kind chosen by TypeNomenclature from the
-- signature list "NC,NP,NK,NR,,NC,NA,NC"), their columns, the labels of the
-- bill datasets' fields and the field-dictionary labels the bills print.
INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(20, 0, 12, 'NC,NP,NK,NR,,NC,NA,NC', 1, 'A4_Paysage.inf', 20, 1),
(21, 0, 12, 'NC,NP,NK,NR,,NC,NA,NC', 1, 'A4_Paysage.inf', 21, 1),
(22, 0, 15, 'GRF', 0, 'A4_Portrait.inf', 22, 1),
(23, 0, 7, 'CI', 0, 'A4_FicheCircuit.inf', 23, 1);

-- The curve and study folios (stored model types 17 selectivity curves, 19
-- let-through energy curves, 20 enclosure information, 28 HV/LV selectivity,
-- 31 arc-flash study, 32 Joule losses), each on its A4 landscape template.
INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(24, 0, 17, 'SEL', 1, 'A4_Selectivite.inf', 24, 1),
(25, 0, 19, 'I2T', 1, 'A4_CourbesCircuit.inf', 25, 1),
(26, 0, 20, 'ARM', 1, 'A4_InfoArmoire.inf', 26, 1),
(27, 0, 28, 'SHT', 1, 'A4_SelectiviteHTBT.inf', 27, 1),
(28, 0, 31, 'AFS', 1, 'A4_ArcFlash.inf', 28, 1),
(29, 0, 32, 'PJO', 1, 'A4_CourbesCircuit.inf', 29, 1);
INSERT INTO ParamCourbesSel (IDDoc, ImpCourbeVide) VALUES (24, 0), (25, 0), (27, 0), (29, 0);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(20, 'FRA', 2, 'Nomenclature des câbles'),      (20, 'ENG', 2, 'Bill of cables'),
(21, 'FRA', 2, 'Nomenclature des protections'), (21, 'ENG', 2, 'Bill of protective devices'),
(22, 'FRA', 2, 'Arbre des distributions'),      (22, 'ENG', 2, 'Distribution tree'),
(23, 'FRA', 2, 'Fiches circuits'),              (23, 'ENG', 2, 'Circuit sheets'),
(24, 'FRA', 2, 'Courbes de sélectivité'),       (24, 'ENG', 2, 'Selectivity curves'),
(25, 'FRA', 2, 'Contraintes thermiques'),       (25, 'ENG', 2, 'Thermal stress curves'),
(26, 'FRA', 2, 'Informations armoires'),        (26, 'ENG', 2, 'Enclosure information'),
(27, 'FRA', 2, 'Sélectivité HTA/BT'),           (27, 'ENG', 2, 'HV/LV selectivity'),
(28, 'FRA', 2, 'Risque arc flash'),             (28, 'ENG', 2, 'Arc-flash risk'),
(29, 'FRA', 2, 'Pertes Joule'),                 (29, 'ENG', 2, 'Joule losses');

-- The items of all distributions merged (TypeCumul 0).
INSERT INTO ParamTableur (IDDoc, TypBord, TypVLine, TypHLine, ClBord, ClVLine, ClHLine, Selection, ShowColHeaders,
  ShowRowHeaders, HCentre, VCentre, PagesByCols, bStretchToFit, SeparateurTable, ChpSeparateur, TitreTable,
  UserRowHeader, FontHeaderColor, FontCellsColor, TypeNomenclature, TypeCheminement, TypePrix, TypeCumul) VALUES
(20, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(21, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);

INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES
(20, 'TypeCable', 2400), (20, 'Cable', 1600), (20, 'Ame', 1000), (20, 'Qte', 900),
(21, 'Appareil', 1800), (21, 'Design', 3000), (21, 'Calibre', 900), (21, 'ProtNeutre', 900), (21, 'Qte', 900);

-- Ordre is the field's position in its dataset; the coded fields list their
-- codes from 0.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('NC', 'Distribution', 'FRA', 1036, 'Distribution', 1, '', ''),
('NC', 'Distribution', 'ENG', 2057, 'Distribution', 1, '', ''),
('NC', 'TypeCable', 'FRA', 1036, 'Type de câble', 2, '', ''),
('NC', 'TypeCable', 'ENG', 2057, 'Cable type', 2, '', ''),
('NC', 'Cable', 'FRA', 1036, 'Câble', 3, '', ''),
('NC', 'Cable', 'ENG', 2057, 'Cable', 3, '', ''),
('NC', 'Ame', 'FRA', 1036, 'Ame', 4, '', 'Non défini
Cuivre
Aluminium'),
('NC', 'Ame', 'ENG', 2057, 'Core', 4, '', 'Undefined
Copper
Aluminium'),
('NC', 'Qte', 'FRA', 1036, 'Longueur (m)', 5, '', ''),
('NC', 'Qte', 'ENG', 2057, 'Length (m)', 5, '', ''),
('NP', 'Distribution', 'FRA', 1036, 'Distribution', 1, '', ''),
('NP', 'Distribution', 'ENG', 2057, 'Distribution', 1, '', ''),
('NP', 'Appareil', 'FRA', 1036, 'Appareil', 2, '', '-
Disjoncteur
Fusible
Interrupteur-fusible
Contacteur
Relais thermique
Interrupteur-sectionneur
Dispositif différentiel'),
('NP', 'Appareil', 'ENG', 2057, 'Device', 2, '', '-
Circuit-breaker
Fuse
Fuse switch
Contactor
Thermal relay
Switch-disconnector
Residual-current device'),
('NP', 'Fichier', 'FRA', 1036, 'Catalogue', 3, '', ''),
('NP', 'Fichier', 'ENG', 2057, 'Catalogue', 3, '', ''),
('NP', 'Design', 'FRA', 1036, 'Désignation', 4, '', ''),
('NP', 'Design', 'ENG', 2057, 'Designation', 4, '', ''),
('NP', 'Calibre', 'FRA', 1036, 'Calibre (A)', 5, '', ''),
('NP', 'Calibre', 'ENG', 2057, 'Rating (A)', 5, '', ''),
('NP', 'ProtNeutre', 'FRA', 1036, 'Pôles', 6, '', ''),
('NP', 'ProtNeutre', 'ENG', 2057, 'Poles', 6, '', ''),
('NP', 'Qte', 'FRA', 1036, 'Quantité', 9, '', ''),
('NP', 'Qte', 'ENG', 2057, 'Quantity', 9, '', ''),
('CI', 'TabAmont', 'FRA', 1036, 'Distribution amont', 4, '', ''),
('CI', 'TabAmont', 'ENG', 2057, 'Upstream distribution', 4, '', ''),
('CI', 'ProtFamille1', 'FRA', 1036, 'Protection', 55, '', ''),
('CI', 'ProtFamille1', 'ENG', 2057, 'Protection', 55, '', ''),
('CI', 'DUCir', 'FRA', 1036, 'ΔU circuit', 121, '', ''),
('CI', 'DUCir', 'ENG', 2057, 'Circuit ΔU', 121, '', ''),
('CI', 'ICC3', 'FRA', 1036, 'Ik3 max', 105, '', ''),
('CI', 'ICC3', 'ENG', 2057, 'Max. Ik3', 105, '', ''),
('CI', 'ICC1', 'FRA', 1036, 'Ik1 min', 107, '', ''),
('CI', 'ICC1', 'ENG', 2057, 'Min. Ik1', 107, '', ''),
('GRF', 'Amont', 'FRA', 1036, 'Circuit amont', 1, '', ''),
('GRF', 'Amont', 'ENG', 2057, 'Incoming circuit', 1, '', ''),
('GRF', 'Arbre', 'FRA', 1036, 'Distribution', 2, '', ''),
('GRF', 'Arbre', 'ENG', 2057, 'Distribution', 2, '', ''),
('GRF', 'Designation', 'FRA', 1036, 'Désignation', 3, '', ''),
('GRF', 'Designation', 'ENG', 2057, 'Designation', 3, '', ''),
('DIC', 'OrganeTete', 'FRA', 1036, '(organe de tête)', 0, '', ''),
('DIC', 'OrganeTete', 'ENG', 2057, '(incoming device)', 0, '', ''),
('DIC', '_Total', 'FRA', 1036, 'Total', 0, '', ''),
('DIC', '_Total', 'ENG', 2057, 'Total', 0, '', '');

-- The record kinds as the field lists name them (rows of LISTETABLES), and
-- the field categories of the circuits offered by the table compositions.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('LISTETABLES', 'GEN', 'FRA', 1036, 'Sources', 0, '', ''),
('LISTETABLES', 'TAB', 'FRA', 1036, 'Tableaux', 0, '', ''),
('LISTETABLES', 'KAN', 'FRA', 1036, 'Canalisations préfabriquées', 0, '', ''),
('LISTETABLES', 'CI', 'FRA', 1036, 'Circuits', 0, '', ''),
('LISTETABLES', 'ASI', 'FRA', 1036, 'ASI', 0, '', ''),
('LISTETABLES', 'CONF', 'FRA', 1036, 'Conformité des circuits', 0, '', ''),
('LISTETABLES', 'NC', 'FRA', 1036, 'Nomenclature des câbles', 0, '', ''),
('LISTETABLES', 'NP', 'FRA', 1036, 'Nomenclature des protections', 0, '', ''),
('LISTETABLES', 'NK', 'FRA', 1036, 'Nomenclature des canalisations préfabriquées', 0, '', ''),
('LISTETABLES', 'NR', 'FRA', 1036, 'Nomenclature des récepteurs', 0, '', ''),
('LISTETABLES', 'NA', 'FRA', 1036, 'Nomenclature des appareils associés', 0, '', ''),
('LISTETABLES', 'XCH', 'FRA', 1036, 'Historique des échanges', 0, '', ''),
('LISTETABLES', 'GEN', 'ENG', 2057, 'Supplies', 0, '', ''),
('LISTETABLES', 'TAB', 'ENG', 2057, 'Boards', 0, '', ''),
('LISTETABLES', 'KAN', 'ENG', 2057, 'Busbar trunking', 0, '', ''),
('LISTETABLES', 'CI', 'ENG', 2057, 'Circuits', 0, '', ''),
('LISTETABLES', 'ASI', 'ENG', 2057, 'UPS', 0, '', ''),
('LISTETABLES', 'CONF', 'ENG', 2057, 'Circuit compliance', 0, '', ''),
('LISTETABLES', 'NC', 'ENG', 2057, 'Bill of cables', 0, '', ''),
('LISTETABLES', 'NP', 'ENG', 2057, 'Bill of protective devices', 0, '', ''),
('LISTETABLES', 'NK', 'ENG', 2057, 'Bill of busbar trunking', 0, '', ''),
('LISTETABLES', 'NR', 'ENG', 2057, 'Bill of receivers', 0, '', ''),
('LISTETABLES', 'NA', 'ENG', 2057, 'Bill of associated devices', 0, '', ''),
('LISTETABLES', 'XCH', 'ENG', 2057, 'Exchange journal', 0, '', '');

INSERT INTO Categories (IdCat, CodeTabAssoc, VerouOrvo) VALUES (1, 'CI', 1), (2, 'CI', 1), (3, 'CI', 1);
INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(1, 'FRA', 3, 'Câble'),      (1, 'ENG', 3, 'Cable'),
(2, 'FRA', 3, 'Protection'), (2, 'ENG', 3, 'Protective device'),
(3, 'FRA', 3, 'Résultats'),  (3, 'ENG', 3, 'Results');
INSERT INTO ChampsCat (IdCat, GlobalFieldName, Position) VALUES
(1, 'Cable', 1), (1, 'CabContenu', 2), (1, 'AmeCable', 3), (1, 'Longueur', 4), (1, 'Pose', 5),
(2, 'ProtBase', 1), (2, 'ProtCalibre', 2), (2, 'ProtUC', 3), (2, 'Magnetique', 4),
(3, 'IBC', 1), (3, 'DUTotal', 2), (3, 'EtatCir', 3), (3, 'Critere', 4);

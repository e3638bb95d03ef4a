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

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(20, 'FRA', 2, 'Nomenclature des câbles'),      (20, 'ENG', 2, 'Bill of cables'),
(21, 'FRA', 2, 'Nomenclature des protections'), (21, 'ENG', 2, 'Bill of protective devices'),
(22, 'FRA', 2, 'Arbre des distributions'),      (22, 'ENG', 2, 'Distribution tree'),
(23, 'FRA', 2, 'Fiches circuits'),              (23, 'ENG', 2, 'Circuit sheets');

-- The items of all distributions merged (TypeCumul 0).
INSERT INTO ParamTableur (IDDoc, TypBord, TypVLine, TypHLine, ClBord, ClVLine, ClHLine, Selection, ShowColHeaders,
  ShowRowHeaders, HCentre, VCentre, PagesByCols, bStretchToFit, SeparateurTable, ChpSeparateur, TitreTable,
  UserRowHeader, FontHeaderColor, FontCellsColor, TypeNomenclature, TypeCheminement, TypePrix, TypeCumul) VALUES
(20, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0),
(21, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);

INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES
(20, 'TypeCable', 2400), (20, 'Cable', 1600), (20, 'Ame', 1000), (20, 'Qte', 900),
(21, 'Appareil', 1800), (21, 'Design', 3000), (21, 'Calibre', 900), (21, 'Qte', 900);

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
Interrupteur-sectionneur'),
('NP', 'Appareil', 'ENG', 2057, 'Device', 2, '', '-
Circuit-breaker
Fuse
Fuse switch
Contactor
Thermal relay
Switch-disconnector'),
('NP', 'Fichier', 'FRA', 1036, 'Catalogue', 3, '', ''),
('NP', 'Fichier', 'ENG', 2057, 'Catalogue', 3, '', ''),
('NP', 'Design', 'FRA', 1036, 'Désignation', 4, '', ''),
('NP', 'Design', 'ENG', 2057, 'Designation', 4, '', ''),
('NP', 'Calibre', 'FRA', 1036, 'Calibre (A)', 5, '', ''),
('NP', 'Calibre', 'ENG', 2057, 'Rating (A)', 5, '', ''),
('NP', 'Qte', 'FRA', 1036, 'Quantité', 9, '', ''),
('NP', 'Qte', 'ENG', 2057, 'Quantity', 9, '', ''),
('CI', 'TabAmont', 'FRA', 1036, 'Distribution amont', 4, '', ''),
('CI', 'TabAmont', 'ENG', 2057, 'Upstream distribution', 4, '', ''),
('CI', 'ProtFamille1', 'FRA', 1036, 'Protection', 55, '', ''),
('CI', 'ProtFamille1', 'ENG', 2057, 'Protection', 55, '', ''),
('CI', 'DUCir', 'FRA', 1036, 'ΔU circuit (%)', 121, '', ''),
('CI', 'DUCir', 'ENG', 2057, 'Circuit ΔU (%)', 121, '', ''),
('CI', 'ICC3', 'FRA', 1036, 'Ik3 max (kA)', 105, '', ''),
('CI', 'ICC3', 'ENG', 2057, 'Max. Ik3 (kA)', 105, '', ''),
('CI', 'ICC1', 'FRA', 1036, 'Ik1 min (kA)', 107, '', ''),
('CI', 'ICC1', 'ENG', 2057, 'Min. Ik1 (kA)', 107, '', ''),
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

-- The power-balance model (12, type 15 less one: one line per row of the
-- window "Bilan de puissance", the normal supply's boards then the backup
-- supply's, each group headed by its supply's mark), its columns and the
-- labels of the balance dataset's fields.
INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(12, 0, 14, 'BP', 1, 'A4_Paysage.inf', 12, 1);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(12, 'FRA', 2, 'Bilan de puissance'), (12, 'ENG', 2, 'Power balance');

INSERT INTO ParamTableur (IDDoc, TypBord, TypVLine, TypHLine, ClBord, ClVLine, ClHLine, Selection, ShowColHeaders,
  ShowRowHeaders, HCentre, VCentre, PagesByCols, bStretchToFit, SeparateurTable, ChpSeparateur, TitreTable,
  UserRowHeader, FontHeaderColor, FontCellsColor, TypeNomenclature, TypeCheminement, TypePrix, TypeCumul) VALUES
(12, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);

-- The window's twelve columns, each as wide as its heading at the folio's
-- header font; in another unit than currents the four current columns print
-- the matching powers.
INSERT INTO ChampsTableur (IDDoc, GlobalFieldName, ColWidth) VALUES
(12, 'Repere', 800), (12, 'Designation', 1700), (12, 'Vide', 500), (12, 'SommeIB', 800), (12, 'KFoison', 800),
(12, 'CosPhi', 600), (12, 'KSommeIB', 950), (12, 'IAutorise', 950), (12, 'IDispo', 950), (12, 'Dispo', 850),
(12, 'NumeroPlan', 900), (12, 'ModeDist', 600);

-- Ordre is the field's position in the balance dataset.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('BP', 'Repere', 'FRA', 1036, 'Repère', 1, '', ''),
('BP', 'Repere', 'ENG', 2057, 'Mark', 1, '', ''),
('BP', 'Designation', 'FRA', 1036, 'Désignation', 2, '', ''),
('BP', 'Designation', 'ENG', 2057, 'Designation', 2, '', ''),
('BP', 'Vide', 'FRA', 1036, '= Ib', 3, '', ''),
('BP', 'Vide', 'ENG', 2057, '= Ib', 3, '', ''),
('BP', 'SommeIB', 'FRA', 1036, 'Σ Ib (A)', 4, '', ''),
('BP', 'SommeIB', 'ENG', 2057, 'Σ Ib (A)', 4, '', ''),
('BP', 'KFoison', 'FRA', 1036, 'K foison.', 5, '', ''),
('BP', 'KFoison', 'ENG', 2057, 'Diversity', 5, '', ''),
('BP', 'CosPhi', 'FRA', 1036, 'Cos φ', 6, '', ''),
('BP', 'CosPhi', 'ENG', 2057, 'Cos φ', 6, '', ''),
('BP', 'KSommeIB', 'FRA', 1036, 'K × Σ Ib (A)', 7, '', ''),
('BP', 'KSommeIB', 'ENG', 2057, 'K × Σ Ib (A)', 7, '', ''),
('BP', 'IAutorise', 'FRA', 1036, 'I autor. (A)', 8, '', ''),
('BP', 'IAutorise', 'ENG', 2057, 'Allowed I (A)', 8, '', ''),
('BP', 'IDispo', 'FRA', 1036, 'I dispo. (A)', 9, '', ''),
('BP', 'IDispo', 'ENG', 2057, 'Avail. I (A)', 9, '', ''),
('BP', 'Dispo', 'FRA', 1036, 'Dispo. (%)', 10, '', ''),
('BP', 'Dispo', 'ENG', 2057, 'Avail. (%)', 10, '', ''),
('BP', 'NumeroPlan', 'FRA', 1036, 'N° de plan', 11, '', ''),
('BP', 'NumeroPlan', 'ENG', 2057, 'Drawing no.', 11, '', ''),
('BP', 'ModeDist', 'FRA', 1036, 'Alim.', 12, '', ''),
('BP', 'ModeDist', 'ENG', 2057, 'Supply', 12, '', ''),
('BP', 'SommePuis', 'FRA', 1036, 'Σ P', 14, '', ''),
('BP', 'SommePuis', 'ENG', 2057, 'Σ P', 14, '', ''),
('BP', 'KSommePuis', 'FRA', 1036, 'K × Σ P', 15, '', ''),
('BP', 'KSommePuis', 'ENG', 2057, 'K × Σ P', 15, '', ''),
('BP', 'PuisAutorise', 'FRA', 1036, 'P autor.', 16, '', ''),
('BP', 'PuisAutorise', 'ENG', 2057, 'Allowed P', 16, '', ''),
('BP', 'PuisDispo', 'FRA', 1036, 'P dispo.', 17, '', ''),
('BP', 'PuisDispo', 'ENG', 2057, 'Avail. P', 17, '', '');

-- The cable-route diagram model (45, kind 17 with route kind 3): the route
-- network of the project drawn on one landscape A4 folio, fitted to the
-- template's free area.
INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(45, 0, 16, '', 1, 'A4_Paysage.inf', 45, 1);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(45, 'FRA', 2, 'Cheminements'), (45, 'ENG', 2, 'Cable routes');

INSERT INTO ParamTableur (IDDoc, TypBord, TypVLine, TypHLine, ClBord, ClVLine, ClHLine, Selection, ShowColHeaders,
  ShowRowHeaders, HCentre, VCentre, PagesByCols, bStretchToFit, SeparateurTable, ChpSeparateur, TitreTable,
  UserRowHeader, FontHeaderColor, FontCellsColor, TypeNomenclature, TypeCheminement, TypePrix, TypeCumul) VALUES
(45, 7, 6, 6, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0);

-- The supply sheets (model type 7, shown as the screen page of their
-- template): one folio of the normal or the backup supply, AC or DC, each
-- template naming its side ("#TYPESRC") and current ("#ACDCTYPE"), so that
-- the supply dialog's print menu offers the sheet of the side edited.
INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, FolioName, Position, VerouOrvo) VALUES
(40, 1, 7, 'GEN', 0, 'A4_FicheSource.inf', 40, 1),
(41, 1, 7, 'GEN', 0, 'A4_FicheSourceSecours.inf', 41, 1),
(42, 2, 7, 'GEN', 0, 'A4_FicheSourceDC.inf', 42, 1),
(43, 2, 7, 'GEN', 0, 'A4_FicheSourceDCSecours.inf', 43, 1);

INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES
(40, 'FRA', 2, 'Fiche source normale'),                   (40, 'ENG', 2, 'Normal supply sheet'),
(41, 'FRA', 2, 'Fiche source de remplacement'),           (41, 'ENG', 2, 'Backup supply sheet'),
(42, 'FRA', 2, 'Fiche source continue normale'),          (42, 'ENG', 2, 'Normal DC supply sheet'),
(43, 'FRA', 2, 'Fiche source continue de remplacement'),  (43, 'ENG', 2, 'Backup DC supply sheet');

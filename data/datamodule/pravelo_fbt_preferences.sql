-- Labels and pick lists of the preferences' coded fields (table "PRE"), in
-- French ("FRA", key 1036): the preferences dialog shows them.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('PRE', 'DefaultLogo', 'FRA', 1036, 'Logo de la société', 0, '', ''),
('PRE', 'DefaultLogo2', 'FRA', 1036, 'Logo du client', 0, '', ''),
('PRE', 'DefaultLogo3', 'FRA', 1036, 'Logo de l''installateur', 0, '', ''),
('PRE', 'DefaultLogo4', 'FRA', 1036, 'Logo du bureau d''études', 0, '', ''),
('PRE', 'DisplayAuxiliaries', 'FRA', 1036, 'Auxiliaires', 0, '', 'ne pas afficher
afficher les auxilaires requis
afficher les auxilaires de la protection'),
('PRE', 'DrawContacts', 'FRA', 1036, 'Contacts auxiliaires', 0, '', 'afficher comme texte
à gauche de la protection
à droite de la protection'),
('PRE', 'PositionBornier', 'FRA', 1036, 'Position du repère de bornier', 0, '', 'En haut
A gauche
En bas'),
('PRE', 'PositionBorne', 'FRA', 1036, 'Position du repère de borne', 0, '', 'Sur le conducteur
A gauche
A droite
En haut
En bas'),
('PRE', 'MethodeNommage', 'FRA', 1036, 'Méthode de repérage', 0, '', 'Rang du circuit
Rang de la protection
Hiérarchique
Hiérarchique (rang des appareils d''abord)
Numéro unique par type d''appareil
Numéro du circuit et numéro d''appareil
Hiérarchique avec niveau du jeu de barres'),
('PRE', 'TamponTexte', 'FRA', 1036, 'Tampon', 0, '', 'Aucun
Texte
Fichier image'),
('PRE', 'Vue3D', 'FRA', 1036, 'Vue', 0, '', 'Plan
Élévation
3D');

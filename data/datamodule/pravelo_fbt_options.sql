-- Labels and pick lists of the preferences ("PRE", the global preferences
-- record) and of the calculation options ("PAR"), in French and English: the
-- captions of the logos and the lists of the preferences and calculation
-- options dialogs. A pick list holds one entry per line in code order. Ordre
-- is the field's number within its record dataset; the logos are fields of
-- the user's preferences, not of the record, and have Ordre 0.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('PRE', 'DefaultLogo', 'FRA', 1036, 'Logo du bureau d''études', 0, '', ''),
('PRE', 'DefaultLogo', 'ENG', 2057, 'Design office logo', 0, '', ''),
('PRE', 'DefaultLogo2', 'FRA', 1036, 'Logo du client', 0, '', ''),
('PRE', 'DefaultLogo2', 'ENG', 2057, 'Client logo', 0, '', ''),
('PRE', 'DefaultLogo3', 'FRA', 1036, 'Logo des intervenants', 0, '', ''),
('PRE', 'DefaultLogo3', 'ENG', 2057, 'Stakeholders logo', 0, '', ''),
('PRE', 'DefaultLogo4', 'FRA', 1036, 'Plan de situation', 0, '', ''),
('PRE', 'DefaultLogo4', 'ENG', 2057, 'Site plan', 0, '', ''),
('PRE', 'DisplayAuxiliaries', 'FRA', 1036, 'Auxiliaires', 111, '', 'ne pas afficher
afficher les auxiliaires requis
afficher les auxiliaires de la protection'),
('PRE', 'DisplayAuxiliaries', 'ENG', 2057, 'Auxiliaries', 111, '', 'do not show
show the required auxiliaries
show the auxiliaries of the protective device'),
('PRE', 'PositionBornier', 'FRA', 1036, 'Position du repère de bornier', 157, '', 'En haut
A gauche
En bas'),
('PRE', 'PositionBornier', 'ENG', 2057, 'Terminal block mark position', 157, '', 'Top
Left
Bottom'),
('PRE', 'PositionBorne', 'FRA', 1036, 'Position du repère de borne', 158, '', 'Sur le conducteur
A gauche
A droite
En haut
En bas'),
('PRE', 'PositionBorne', 'ENG', 2057, 'Terminal mark position', 158, '', 'On the conductor
Left
Right
Top
Bottom'),
('PRE', 'DrawContacts', 'FRA', 1036, 'Contacts auxiliaires', 161, '', 'afficher comme texte
à gauche de la protection
à droite de la protection'),
('PRE', 'DrawContacts', 'ENG', 2057, 'Auxiliary contacts', 161, '', 'show as text
left of the protective device
right of the protective device'),
('PRE', 'MethodeNommage', 'FRA', 1036, 'Méthode de repérage des appareils', 226, '', 'Rang du circuit
Rang de la protection
Hiérarchique
Hiérarchique (rang des appareils d''abord)
Numéro unique par type d''appareil
Numéro du circuit et numéro d''appareil
Hiérarchique avec niveau du jeu de barres'),
('PRE', 'MethodeNommage', 'ENG', 2057, 'Device marking method', 226, '', 'Circuit rank
Protective device rank
Hierarchical
Hierarchical (device rank first)
Unique number per device type
Circuit number and device number
Hierarchical with busbar level'),
('PRE', 'TamponTexte', 'FRA', 1036, 'Tampon', 277, '', 'Aucun
Texte
Fichier image'),
('PRE', 'TamponTexte', 'ENG', 2057, 'Stamp', 277, '', 'None
Text
Picture file'),
('PAR', 'TypePEMin', 'FRA', 1036, 'Section mini PE', 40, '', 'Calcul
Tableau 54F NF C 15-100'),
('PAR', 'TypePEMin', 'ENG', 2057, 'Minimum PE cross-section', 40, '', 'Calculation
Table 54F NF C 15-100'),
('PAR', 'TypeResTerre', 'FRA', 1036, 'Réseau de terre', 41, '', 'Sans réseau de terre
Mesuré
Cuivre nu'),
('PAR', 'TypeResTerre', 'ENG', 2057, 'Earth network', 41, '', 'No earth network
Measured
Bare copper'),
('PAR', 'ReglageTh', 'FRA', 1036, 'Réglage du thermique', 54, '', 'Réglage au plus près de Ib
Réglage au plus près de Iz'),
('PAR', 'ReglageTh', 'ENG', 2057, 'Thermal setting', 54, '', 'Setting closest to Ib
Setting closest to Iz'),
('PAR', 'Vue3D', 'FRA', 1036, 'Vue', 101, '', 'Plan
Élévation
3D'),
('PAR', 'Vue3D', 'ENG', 2057, 'View', 101, '', 'Plan
Elevation
3D'),
('PAR', 'DispoLarg1', 'FRA', 1036, 'Calcul des tablettes suivant', 114, '', 'Largeur 1
Largeur 2'),
('PAR', 'DispoLarg1', 'ENG', 2057, 'Tray calculation by', 114, '', 'Width 1
Width 2'),
('PAR', 'TypeCalculBP', 'FRA', 1036, 'Calcul du bilan de puissance', 126, '', 'la valeur moyenne des I phases
sur I de la phase la plus chargée'),
('PAR', 'TypeCalculBP', 'ENG', 2057, 'Power balance calculation', 126, '', 'mean value of the phase currents
current of the most loaded phase'),
('PAR', 'UniteBilan', 'FRA', 1036, 'Unité de puissance préférée pour le bilan', 130, '', 'Ampère
kW
W
kVA
VA
kvar'),
('PAR', 'UniteBilan', 'ENG', 2057, 'Preferred power unit of the balance', 130, '', 'Ampere
kW
W
kVA
VA
kvar'),
('PAR', 'EnergyUnit', 'FRA', 1036, 'Unité pour l''énergie', 132, '', 'cal/cm²
J/cm²'),
('PAR', 'EnergyUnit', 'ENG', 2057, 'Energy unit', 132, '', 'cal/cm²
J/cm²'),
('PAR', 'DistanceUnit', 'FRA', 1036, 'Unité de distance', 133, '', 'mm
inches'),
('PAR', 'DistanceUnit', 'ENG', 2057, 'Distance unit', 133, '', 'mm
inches');

-- The lists of the style editor that the options and preferences records
-- code: the nature of a separate protective conductor (its k factor after
-- IEC 60364-5-54, Table A.54.2 insulated, A.54.3 bare), the protective
-- conductors of parallel cables, the ambient temperature of the breakers'
-- derated ratings (the eleven columns 20 to 70 °C of the catalogues) and the
-- default CPR class of cables (EN 50575, first entry: none).
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('PAR', 'PECondT', 'FRA', 1036, 'Nature du PE séparé', 32, '', 'Conducteur isolé
Conducteur nu'),
('PAR', 'PECondT', 'ENG', 2057, 'Separate PE conductor', 32, '', 'Insulated conductor
Bare conductor'),
('PAR', 'NbCabPE', 'FRA', 1036, 'Nombre de conducteurs de PE', 33, '', 'Un PE par câble
Un seul PE pour tous les câbles'),
('PAR', 'NbCabPE', 'ENG', 2057, 'Number of PE conductors', 33, '', 'One PE per cable
One PE for all the cables'),
('PAR', 'TetaProtDis', 'FRA', 1036, 'Température ambiante des disjoncteurs d''usage général', 7, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PAR', 'TetaProtDis', 'ENG', 2057, 'Ambient temperature of general-purpose breakers', 7, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PAR', 'TetaProtPdj', 'FRA', 1036, 'Température ambiante des disjoncteurs de distribution', 8, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PAR', 'TetaProtPdj', 'ENG', 2057, 'Ambient temperature of distribution breakers', 8, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PAR', 'IdxTempInter', 'FRA', 1036, 'Température ambiante des interrupteurs', 25, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PAR', 'IdxTempInter', 'ENG', 2057, 'Ambient temperature of switches', 25, '', '20 °C
25 °C
30 °C
35 °C
40 °C
45 °C
50 °C
55 °C
60 °C
65 °C
70 °C'),
('PRE', 'DefaultCodeCPRCable', 'FRA', 1036, 'Classe CPR par défaut', 182, '', 'Aca
B1ca
B2ca
Cca
Dca
Eca
Fca'),
('PRE', 'DefaultCodeCPRCable', 'ENG', 2057, 'Default CPR class', 182, '', 'Aca
B1ca
B2ca
Cca
Dca
Eca
Fca');

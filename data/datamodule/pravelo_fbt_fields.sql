-- Labels and pick lists of the maker's list, in French ("FRA", key 1036).
-- A pick list holds one entry per line in code order. Ordre is the field's
-- number within its record dataset (1-based); the work lists (WRK) are not
-- fields of a record and have Ordre 0.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('CI', 'ProtBase', 'FRA', 1036, 'Type de protection', 11, '', 'Disj. Boitier moulé
Disjonct. C
Disjonct. B
Disjonct. D
Disjonct. Mot
Disjonct.+Th
Fusible gG
Fusible aM+Th
Fusible gG+Th
Disj. Sans Th
Interrupteur
Sectionneur
Contacteur
Coupure
Sans Prot.
Fusible aM
Disj. Ouvert
Fusible type aR
Fusible type gR
Fusible type gS'),
('CI', 'TypRecepteur', 'FRA', 1036, 'Type de récepteur', 32, '', 'Moteur
PC
Eclairage
Chauffage
Divers
Tableau
Cana.Préf.
Condensateur
Transf.BT/BT
Jeu Barres
Associé
Associé Jdb'),
('CI', 'EtatCir', 'FRA', 1036, 'Etat du circuit', 79, '', 'Conforme
A recalculer
Non conforme : %s
Protection non conforme
En erreur
Non vérifié'),
('CI', 'CabContenu', 'FRA', 1036, 'Conducteurs', 7, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('CI', 'AmeCable', 'FRA', 1036, 'Ame', 19, '', 'Cuivre
Aluminium'),
('CI', 'ModeCir', 'FRA', 1036, 'Mode d''alimentation', 15, '', 'Normal
Normal et secours
Secours'),
('TAB', 'ErroneTab', 'FRA', 1036, 'Etat du tableau', 108, '', 'Conforme
A recalculer
Non conforme : %s
Protection non conforme
En erreur
Non vérifié'),
('TAB', 'ModeTab', 'FRA', 1036, 'Mode d''alimentation', 107, '', 'Normal
Normal-Secours
Secours'),
('WRK', 'Selectivite', 'FRA', 1036, 'Sélectivité', 0, '', 'Nulle
Totale
Fonct.
Par courbes'),
('WRK', 'ProtNeutreDisj', 'FRA', 1036, 'Pôles', 0, '', '11=1P1D
1=2P1D
2=2P2D
3=3P3D
5=4P3D
4=4P4D
6=4P3D+N/2
12=4P3D+N>'),
('WRK', 'ProtNeutreFus', 'FRA', 1036, 'Pôles', 0, '', '7=1P
8=2P
9=3P
10=4P
13=3P+N>'),
('WRK', 'CabMode', 'FRA', 1036, 'Mode de pose', 0, '', 'Multiconducteur
Multiconducteur et PE
Mixte
Unipolaires en trèfle
Unipolaires jointifs
Unipolaires espacés
Conducteurs isolés
Câbles en nappe'),
('WRK', 'CabModeCENELEC', 'FRA', 1036, 'Mode de pose', 0, '', 'Multiconducteur
Multiconducteur et PE
Mixte
Unipolaires en trèfle
Unipolaires jointifs
Unipolaires espacés
Conducteurs isolés
Câbles en nappe'),
('WRK', 'TypeBorne', 'FRA', 1036, 'Type de bornes', 0, '', 'Borne de passage
Borne sectionnable'),
('CI', 'Critere', 'FRA', 1036, 'Critère', 65, '', 'Court-circuit
Courant admissible
Contacts indirects
Chute de tension
Section minimum atteinte
Forçage du câble par l''utilisateur'),
('CI', 'ProtUC', 'FRA', 1036, 'Protection contacts indirects', 12, '', 'Sans
Dif.300mA
Dif.30mA
Dif.10mA
Dif.Régl
LES
Classe II
-
-
Séparé'),
('CI', 'ULMaxi', 'FRA', 1036, 'Uʟ max', 120, '', '50
25
120
60'),
('CI', 'Magnetique', 'FRA', 1036, 'Déclencheur', 72, '', 'Magnétique
Magnéto-thermique
Electronique'),
('CI', 'SelTherm', 'FRA', 1036, 'Sélectivité thermique', 95, '', 'Totale
Partielle
Non déterminée
-
-
Totale jusqu''à Ik max'),
-- Where a circuit's overload protection stands, coded from 1: its own device
-- (or the thermal relay of its protection), upstream, downstream (the receiver
-- protects itself), no overload protection (dispensed), the drive.
('CONF', 'PosThermique', 'FRA', 1036, 'Thermique', 156, '', 'Sur le circuit
En amont
En aval
Dispensé
Par le variateur'),
('CI', 'SelectDiff', 'FRA', 1036, 'Sélectivité différentielle', 100, '', '-
Nulle
Partielle
Totale
Non applicable'),
-- The reaction-to-fire class of a circuit's cable (EN 13501-6, declared under
-- EN 50575), coded from 1 (0: none given), best to worst.
('CI', 'CodeCPRCable', 'FRA', 1036, 'Classe CPR', 208, '', 'Aca
B1ca
B2ca
Cca
Dca
Eca
Fca'),
-- The constructions of an arc-fault detection device (IEC 62606), coded from
-- 0: an AFD unit within a protective device, a single device in series with a
-- protective device, an AFD unit assembled on site with a declared one.
('CI', 'ProtArcFaultType', 'FRA', 1036, 'Type AFD', 207, '', 'Intégré à la protection
Monobloc en série avec la protection
Unité associée à la protection'),
-- The associated control device: its construction, coded from 0 (modular,
-- industrial), and its utilisation category, coded from 0 (none given):
-- AC-1, AC-3 and AC-4 after IEC 60947-4-1, AC-20 to AC-23 and DC-20 to DC-23
-- after IEC 60947-3.
('CI', 'CdeTechnologie', 'FRA', 1036, 'Technologie', 178, '', 'Modulaire
Industriel'),
('CI', 'CdeClasse', 'FRA', 1036, 'Classe d''utilisation', 179, '', 'Sans
AC-1
AC-3
AC-4
AC-20
AC-21
AC-22
AC-23
DC-20
DC-21
DC-22
DC-23'),
-- The overload relay of the control device: its construction, coded from 0
-- (an accessory of the contactor, integrated in it, separate).
('CI', 'RlsTechnologie', 'FRA', 1036, 'Technologie', 184, '', 'Accessoire
Intégré
Séparé'),
-- The selectivity of a circuit's protection with the UPS upstream, coded from
-- 1: a warning was raised, selective.
('CI', 'SelectiviteASI', 'FRA', 1036, 'Sélectivité avec l''ASI', 195, '', 'Non sélectif
Sélectif'),
-- How far a circuit is calculated, coded from 0: complete, partial (the checks
-- chosen), protection only, outside the study, under another reference (not
-- chosen by hand).
('CONF', 'CirCalcule', 'FRA', 1036, 'Calcul du circuit', 218, '', 'Calcul complet
Calcul partiel
Calcul protection
Hors étude
Autre référentiel'),
-- The critical and safety data of a circuit, coded from 0: the circuit's kind,
-- its cable (fire-resistant, or redundant routes), the consumer, the safety
-- supply of the consumer (local, redundant, both) and the measure taken on a
-- motor against a first earth fault without automatic disconnection.
('CI', 'VitalCir', 'FRA', 1036, 'Circuit', 224, '', 'Aucun
Critique
Sécurité'),
('CI', 'VitalCable', 'FRA', 1036, 'Caractéristique du câble', 225, '', 'Résistant au feu
Redondant'),
('CI', 'VitalRecepteur', 'FRA', 1036, 'Consommateur', 226, '', 'Aucun
Critique
Sécurité'),
('CI', 'VitalAlimSecurite', 'FRA', 1036, 'Alimentation de sécurité', 227, '', 'Aucune
Locale
Redondante
Locale et redondante'),
('CI', 'VitalIsolation', 'FRA', 1036, 'Protection défaut terre du moteur', 228, '', 'Aucune
Schéma IT
Mesures de protection'),
-- The I²t function of a trip unit's short-time protection, coded from 1:
-- switched off (a definite-time delay), switched on (the delay follows
-- constant I²t up to the short-time pickup's knee).
('CONF', 'I2TOnOff', 'FRA', 1036, 'I²t', 124, '', 'I²t Off
I²t On'),
('CONF', 'TypeCalcSel', 'FRA', 1036, 'Type de sélectivité', 56, '', 'Par tables
Par courbes
Par temporisation
Par courbes (pseudo-chronométrique)
Par temporisation (pseudo-chronométrique)
Par courbes
Sélectivité logique'),
('CONF', 'ModeSelI', 'FRA', 1036, 'Résultat le plus défavorable', 191, '', 'Sur Ik max
Sur Ik min
Sur Ief'),
('CONF', 'ModeSelDDR', 'FRA', 1036, 'Résultat le plus défavorable', 192, '', 'Sur temps de déclenchement
Sur sensibilité'),
('TAB', 'TabNeutre', 'FRA', 1036, 'Schéma des liaisons à la terre', 4, '', 'IT sans N
TT
TN
IT avec N'),
('GEN', 'Schema', 'FRA', 1036, 'Schéma des liaisons à la terre', 2, '', 'IT sans N
TT
TN
IT avec N'),
('ETD', 'Status', 'FRA', 1036, 'Avancement', 86, '', 'Esquisse
Avant-projet
Projet
Exécution
Ouvrage exécuté'),
('GEN', 'NatureAlim', 'FRA', 1036, 'Conducteurs de la source', 57, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('GEN', 'NatSource', 'FRA', 1036, 'Nature de la source', 8, '', 'Transformateur HT/BT
Groupe électrogène
Tableau amont (Ik)
Tableau amont (R, X)
Branchement BT à puissance limitée
Branchement BT à puissance surveillée
Branchement BT
Batterie
Arrivée
Arrivée par ASI'),
-- The supply's other value lists. Codes from 1 unless the dialog reads the
-- field from code 0 (VitalAlimSecours, TypeResTerre and the HV protection and
-- cable codes of SHT start at 0: "Aucune", "Non définie").
('GEN', 'CaractSource', 'FRA', 1036, 'Caract. d''après', 9, '', 'Catalogue
Ukr
Réactances
Ukr et PkrT
Rt et Xt'),
('GEN', 'TypeHarmoniq', 'FRA', 1036, 'Harmoniques', 68, '', 'TH ≤ 15 %
15 % < TH ≤ 33 %
TH > 33 %
33 % < TH ≤ 45 %
TH > 45 %'),
('GEN', 'CouplageTr', 'FRA', 1036, 'Couplage', 238, '', 'Dyn
Yyn
Dzn
YNyn'),
('GEN', 'TechnoTransfo', 'FRA', 1036, 'Isolant', 248, '', 'Immergé
Sec'),
('GEN', 'CabMode', 'FRA', 1036, 'Mode de pose', 257, '', 'Multiconducteur
Multiconducteur et PE
Mixte
Unipolaires en trèfle
Unipolaires jointifs
Unipolaires espacés
Conducteurs isolés
Canalisation préfabriquée'),
('GEN', 'TypeResTerre', 'FRA', 1036, 'Réseau de terre', 277, '', 'Aucun
Mesuré
Cuivre nu'),
('GEN', 'VitalAlimSecours', 'FRA', 1036, 'Type d''alimentation', 295, '', 'Aucune
Remplacement
Sécurité'),
('SHT', 'NatProtHT', 'FRA', 1036, 'Type de protection haute tension', 5, '', 'Non définie
Disjoncteur
Fusible'),
('SHT', 'TypeCourbeProtHT', 'FRA', 1036, 'Courbe de déclenchement', 9, '', 'Non définie
Temps indépendant
Inverse
Très inverse
Extrêmement inverse
Inverse long'),
('SHT', 'IsolantCableHT', 'FRA', 1036, 'Isolant', 21, '', 'Non défini
PR
PE
EPR'),
('SHT', 'DisposiCableHT', 'FRA', 1036, 'Pôles', 22, '', 'Non défini
Unipolaire
Tripolaire'),
('SHT', 'AmeCableHT', 'FRA', 1036, 'Ame', 23, '', 'Non défini
Cuivre
Aluminium'),
('WRK', 'SchemaDC', 'FRA', 1036, 'S.L.T.', 0, '', 'IT sans N
TT
TN
IT avec N'),
-- The auxiliaries of a protection: the motor control, the coils ("200" to "213"),
-- the auxiliary contacts ("100" to "117") and the contact symbols ("1" to "7"), in
-- code order (the auxiliaries controller reads the four lists one after the other).
('DIC', 'CommandeMoteur', 'FRA', 1036, 'Commande électrique', 0, '', 'Commande électrique (motorisée)'),
('DIC', 'Bobines', 'FRA', 1036, 'Bobines', 0, '', 'Bobine
Bobine à manque
Bobine à manque retardée
Bobine à émission
Bobine à émission + OF
Bobine à minimum
Bobine à manque + 2NF
Bobine à seuil de tension
Bobine à manque + 2NO anticipés
Bobine à manque + 1NF anticipé
Bobine à manque + 1NO anticipé
Bobine à manque retardée + 2NO anticipés
Bobine à manque + 2NF anticipés
Bobine à manque + 2NF anticipés'),
('DIC', 'Auxiliaires', 'FRA', 1036, 'Contacts auxiliaires', 0, '', 'Signalisation position ouvert/fermé
Signalisation déclenchement
Signalisation défaut électrique (déclencheur)
Signalisation défaut différentiel
Signalisation défaut court-circuit
Signalisation déclenchement bobine
Contact anticipé (ou avancé)
Contact obligatoire pour le montage d''autres auxiliaires
Contact sectionnement fil pilote
Contact position "embroché"
Contact position "débroché"
Contact position "test"
Contact "prêt à fermer" (uniquement avec cde électrique)
Signalisation dispositif de protection contre la marche en monophasé
Signalisation fusion fusible
Signalisation fusion fusible + dispositif électronique
Signalisation fusion fusible + disjoncteur modulaire en série
Contact de précoupure'),
('DIC', 'SymbAuxiliaires', 'FRA', 1036, 'Symboles des contacts', 0, '', 'NO ou F
NF ou O
OF (1pt commun)
NF + NO (sans commun)
NO anticipé
NF anticipé
OF anticpé'),
-- The coded fields of a breaker's catalogue record shown on its "Fiche" page: the
-- technology (code 17, open-frame, shows entry 7), the trip-unit type, how the
-- short-circuit setting reads the overload setting, the logic selectivity and the
-- arc-fault detection device (codes 0, 1, 2: entry code + 1).
('DISJ', 'Technologie', 'FRA', 1036, 'Technologie', 5, '', 'Boîtier moulé
Modulaire
Modulaire
Modulaire
Moteur
Magnétique + relais thermique
Ouvert'),
('DISJ', 'TypeDecl', 'FRA', 1036, 'Type de déclencheur', 54, '', 'Magnétique
Magnéto-thermique
Electronique'),
('DISJ', 'ReglInIr', 'FRA', 1036, 'Réglage Im', 60, '', 'En multiple de In
En multiple de Ir'),
('DISJ', 'TypeSelLogic', 'FRA', 1036, 'Sélectivité logique', 114, '', 'Sans
Avec'),
('DISJ', 'AFD', 'FRA', 1036, 'Détection d''arcs', 136, '', 'Sans
Intégrée
Associée'),
-- The board form's coded fields (the choice modes are coded from 0).
('TAB', 'ProtTabN', 'FRA', 1036, 'Appareil d''arrivée', 13, '', 'Disj. Boitier moulé
Disjonct. C
Disjonct. B
Disjonct. D
Disjonct. Mot
Disjonct.+Th
Fusible gG
Fusible aM+Th
Fusible gG+Th
Disj. Sans Th
Interrupteur
Sectionneur
Contacteur
Coupure
Sans Prot.
Fusible aM
Disj. Ouvert
Fusible type aR
Fusible type gR
Fusible type gS'),
('TAB', 'ProtTabS', 'FRA', 1036, 'Appareil d''arrivée', 18, '', 'Disj. Boitier moulé
Disjonct. C
Disjonct. B
Disjonct. D
Disjonct. Mot
Disjonct.+Th
Fusible gG
Fusible aM+Th
Fusible gG+Th
Disj. Sans Th
Interrupteur
Sectionneur
Contacteur
Coupure
Sans Prot.
Fusible aM
Disj. Ouvert
Fusible type aR
Fusible type gR
Fusible type gS'),
('TAB', 'ProtUCN', 'FRA', 1036, 'Protection contacts indirects', 14, '', 'Sans
Dif.300mA
Dif.30mA
Dif.10mA
Dif.Régl
LES
Classe II
-
-
Séparé'),
('TAB', 'ProtUCS', 'FRA', 1036, 'Protection contacts indirects', 19, '', 'Sans
Dif.300mA
Dif.30mA
Dif.10mA
Dif.Régl
LES
Classe II
-
-
Séparé'),
('TAB', 'ModeChoixProtecN', 'FRA', 1036, 'Mode de choix de la protection', 27, '', 'Choix automatique économique
Choix utilisateur par modèle
Choix technique utilisateur (TKR)
Choix hors catalogue'),
('TAB', 'ModeChoixProtecS', 'FRA', 1036, 'Mode de choix de la protection', 45, '', 'Choix automatique économique
Choix utilisateur par modèle
Choix technique utilisateur (TKR)
Choix hors catalogue'),
('TAB', 'ContenuTab', 'FRA', 1036, 'Conducteurs', 115, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('TAB', 'Couplage', 'FRA', 1036, 'Couplage', 310, '', 'Dyn
Yyn
Dzn'),
-- A busbar trunking's coded fields: its distribution type (1 and 3 carry
-- their load at the end, 2 and 4 along their length, 4 several receivers, 5
-- the EV-charging link), its contents, its laying (flat, on edge, vertical).
('KAN', 'TypDistrKan', 'FRA', 1036, 'Type de distribution', 11, '', 'Transport
Distribution
Transport de forte puissance
Éclairage (charges réparties)
Liaison spécifique IRVE'),
('KAN', 'ContenuKan', 'FRA', 1036, 'Conducteurs', 15, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('KAN', 'PoseKan', 'FRA', 1036, 'Disposition', 13, '', 'À plat
Sur chant
Verticale'),
-- A trunking's part in a vital supply (from code 0), as a board's.
('KAN', 'VitalKan', 'FRA', 1036, 'Canalisation vitale', 302, '', 'Canalisation standard
Canalisation critique
Canalisation de sécurité'),
-- The kinds of arc-fault detection device (IEC 62606) of a board's incoming
-- modular device.
('TAB', 'ProtArcFaultTypeN', 'FRA', 1036, 'Type de dispositif de détection d''arc', 473, '', 'DDA intégré au disjoncteur
DDA associé au disjoncteur
DDA indépendant'),
('TAB', 'ProtArcFaultTypeS', 'FRA', 1036, 'Type de dispositif de détection d''arc', 475, '', 'DDA intégré au disjoncteur
DDA associé au disjoncteur
DDA indépendant'),
-- An LV/LV transformer's type (from code 0): its own characteristics; a
-- separation of circuits keeping the primary's network; a change of the
-- earthing system at the upstream voltage, without characteristics.
('TAB', 'TypeTransfo', 'FRA', 1036, 'Type', 309, '', 'Standard
Séparation des circuits
Changement de régime de neutre'),
('TAB', 'CaractSource', 'FRA', 1036, 'Caract. d''après', 364, '', 'Catalogue
Ukr
Réactances
Ukr et PkrT
Rt et Xt'),
-- A board's part in a vital supply (from code 0): a board of no particular
-- kind, a board of critical or of safety services.
('TAB', 'VitalTab', 'FRA', 1036, 'Tableau vital', 478, '', 'Tableau standard
Tableau critique
Tableau de sécurité'),
-- A UPS's coded fields: its network (contents and earthing system as a
-- board's), where its isolating transformer stands (from code 0), its kind of
-- safety supply (from code 0).
('ASI', 'PosTransfo', 'FRA', 1036, 'Position du transformateur', 37, '', 'En entrée
En sortie'),
('ASI', 'ContenuEntree', 'FRA', 1036, 'Contenu (entrée)', 38, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('ASI', 'ContenuSortie', 'FRA', 1036, 'Contenu (sortie)', 39, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('ASI', 'RegNeSortie', 'FRA', 1036, 'Schéma liaison terre (sortie)', 40, '', 'IT sans N
TT
TN
IT avec N'),
('ASI', 'VitalAlimSecours', 'FRA', 1036, 'Type d''alimentation', 50, '', 'Aucune
Remplacement
Sécurité'),
-- The enclosure sheet's coded fields; the last "Autre" of a list opens its free text.
('ARM', 'MarqueApp', 'FRA', 1036, 'Marque appareillage', 3, '', 'Indifférent
Selon CCTP
Identique à l''existant
Autre'),
('ARM', 'TypeEnv', 'FRA', 1036, 'Type enveloppe', 5, '', 'Coffret
Armoire
Cellule
Pupitre
Autre'),
('ARM', 'Couleur', 'FRA', 1036, 'Couleur', 7, '', 'RAL 7035 (gris clair)
RAL 7032 (gris silex)
RAL 9010 (blanc)
RAL 9005 (noir)
Autre'),
('ARM', 'Matiere', 'FRA', 1036, 'Matière', 9, '', 'Tôle d''acier peinte
Acier inoxydable
Polyester
Aluminium
Autre'),
('ARM', 'Position', 'FRA', 1036, 'Position', 11, '', 'Murale
Au sol
Encastrée'),
('ARM', 'Dimensions', 'FRA', 1036, 'Dimensions', 12, '', 'Selon constructeur
Imposées'),
('ARM', 'Forme', 'FRA', 1036, 'Forme', 17, '', 'Forme 1
Forme 2
Forme 3
Forme 4'),
('ARM', 'IndiceService', 'FRA', 1036, 'Indice de service', 20, '', 'Indifférent
IS 111
IS 211
IS 212
IS 222
IS 223
IS 232
IS 233
IS 333
Autre'),
('ARM', 'GaineCable', 'FRA', 1036, 'Gaine à câbles', 23, '', 'Sans
Intégrée
Accolée'),
('ARM', 'Charniere', 'FRA', 1036, 'Charnière', 25, '', 'À droite
À gauche
Indifférent'),
('ARM', 'Serrure', 'FRA', 1036, 'Serrure', 26, '', 'Sans
Clé standard
Triangle
Carré
Autre'),
('ARM', 'Etiquette', 'FRA', 1036, 'Etiquette', 28, '', 'Gravée
Adhésive
Sérigraphiée'),
('ARM', 'CoupureGeneral', 'FRA', 1036, 'Coupure générale', 34, '', 'Commande frontale
Commande rotative extérieure
Sans'),
('ARM', 'Disjoncteurs', 'FRA', 1036, 'Disjoncteurs', 35, '', 'Fixes
Débrochables
Déconnectables'),
('ARM', 'Alimentation', 'FRA', 1036, 'Alimentation', 37, '', 'Par le haut
Par le bas'),
('ARM', 'DepartCables', 'FRA', 1036, 'Départ de câbles', 38, '', 'Par le haut
Par le bas'),
('ARM', 'BorniersPosition', 'FRA', 1036, 'Position des borniers', 39, '', 'En haut
En bas
Latéral'),
('ARM', 'BorniersType', 'FRA', 1036, 'Type de bornier', 40, '', 'Sans
À vis
À ressort'),
('ARM', 'DispositionJdbHrz', 'FRA', 1036, 'Disposition jdb horizontal', 41, '', 'En haut
En bas
Indifférent'),
('ARM', 'ImplantationMateriel', 'FRA', 1036, 'Implantation matériels', 42, '', 'Selon plan
Indifférent'),
('ARM', 'ReperageType', 'FRA', 1036, 'Repérages', 46, '', 'Personnalisé
Aucun
Selon CCTP'),
-- The spacings of circuits and conductors, and those of buried cables.
('CI', 'EspacemtCir', 'FRA', 1036, 'Espacement des circuits', 138, '', '2 Diamètres
Jointifs
Non Jointifs'),
('CI', 'EspacemtCond', 'FRA', 1036, 'Espacement des conduits', 143, '', 'Non Jointifs
Jointifs
0.25m
0.5m
1m'),
('WRK', 'EspCabEnter', 'FRA', 1036, 'Espacement des câbles enterrés', 0, '', 'Non Jointifs
Jointifs
1 diamètre
0.25m
0.5m
1m'),
-- The catalogue heading a device's row (a switch's heading is the program's).
('CI', 'FicDTH', 'FRA', 1036, 'Fichier déclencheur', 81, '', ''),
-- The state of a circuit: the calculations made (lines 1 to 4: overcurrents,
-- voltage drop, indirect contacts, short circuits) and the link found not
-- compliant (line 1 a cable, 2 a busbar trunking, 3 one without length).
('DIC', 'CriteresCalcul', 'FRA', 1036, 'Critères de calcul
SI
DU
CI
CC', 0, '', ''),
('DIC', 'NatureLiaison', 'FRA', 1036, 'Nature de la liaison
liaison
canalisation
jeu de barres', 0, '', ''),
('DIC', 'ReferentielIkFabricant', 'FRA', 1036, 'Référentiel du calcul des courants de court-circuit', 0, '', 'Données du constructeur');

-- The attributes of a circuit by receiver kind (a family and the attribute
-- number, or a name the attribute takes after the one before it): code n is
-- line n + 1. Indicator-light colours after IEC 60073, surge protective
-- device types after IEC 61643-11, extra-low-voltage kinds after IEC 60364-4-41,
-- socket-outlet systems after IEC 60884-1 (domestic) and IEC 60309-2
-- (industrial), busbar trunking uses after IEC 61439-6, capacitor banks after
-- IEC 60831-1 and IEC 61921 (detuning reactors against harmonic resonance).
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('WRK', 'MotorAttr1', 'FRA', 1036, 'Démarrage', 0, '', 'Sans objet
Direct
Etoile-triangle
Statorique
Rotorique
Autotransformateur
Démarrage électronique'),
('WRK', 'MotorAttr2a', 'FRA', 1036, 'Sens de marche', 0, '', 'Sans objet
Un sens de marche
Deux sens de marche'),
('WRK', 'MotorAttr2b', 'FRA', 1036, 'Commande', 0, '', 'Sans objet
Démarreur progressif
Variateur de vitesse'),
('WRK', 'MotorAttr3a', 'FRA', 1036, 'Vitesses', 0, '', 'Sans objet
Une vitesse
Deux vitesses'),
('WRK', 'LightAttr1', 'FRA', 1036, 'Commande', 0, '', 'Sans objet
Minuterie
Télérupteur
BAES
Télécommande BAES
Télécommande TBT
Interrupteur crépusculaire
Télévariateur'),
('WRK', 'LightAttr2a', 'FRA', 1036, 'Organe de commande', 0, '', 'Sans objet
Commande locale
Commande centralisée'),
('WRK', 'LightAttr2b', 'FRA', 1036, 'Mode de commande', 0, '', 'Sans objet
Commande manuelle
Commande automatique'),
('WRK', 'MiscAttr1', 'FRA', 1036, 'Fonction', 0, '', 'Sans objet
Parafoudre
Parasurtenseur
Sonnerie
Sécurité
Télécommande BAES
Alimentation
Auxiliaire
Redresseur
ASI
Borne de recharge (IRVE)'),
('WRK', 'MiscAttr2a', 'FRA', 1036, 'Type de parafoudre', 0, '', 'Sans objet
Type 1
Type 2
Type 3
Type 1+2'),
('WRK', 'MiscAttr2b', 'FRA', 1036, 'Très basse tension', 0, '', 'Sans objet
TBTS
TBTP
TBTF'),
('WRK', 'SocketAttr1', 'FRA', 1036, 'Type de prise', 0, '', 'Sans objet
Prise domestique 2P+T 16 A
Prise domestique 2P+T 20 A
Prise domestique 2P+T 32 A
Prise industrielle 2P+T
Prise industrielle 3P+T
Prise industrielle 3P+N+T'),
('WRK', 'SocketAttr2', 'FRA', 1036, 'Usage', 0, '', 'Sans objet
Prises de courant
Prises commandées
Prises de sécurité'),
('WRK', 'HeatAttr1', 'FRA', 1036, 'Type de chauffage', 0, '', 'Sans objet
Convecteur
Panneau rayonnant
Radiateur à accumulation
Plancher chauffant
Aérotherme
Chauffe-eau'),
('WRK', 'HeatAttr2', 'FRA', 1036, 'Régulation', 0, '', 'Sans objet
Thermostat intégré
Thermostat d''ambiance
Fil pilote'),
('WRK', 'BusTSysAttr1', 'FRA', 1036, 'Fonction', 0, '', 'Sans objet
Transport d''énergie
Distribution
Eclairage'),
('WRK', 'CapaAttr1', 'FRA', 1036, 'Compensation', 0, '', 'Sans objet
Fixe
Automatique à gradins'),
('WRK', 'CapaAttr2', 'FRA', 1036, 'Type de batterie', 0, '', 'Sans objet
Standard
Avec selfs anti-harmoniques'),
('WRK', 'BoardAttr1', 'FRA', 1036, 'Alimentation', 0, '', 'Sans objet
Alimenté par ASI
Alimenté par ASI avec by-pass'),
('WRK', 'TransfoAttr1', 'FRA', 1036, 'Fonction', 0, '', 'Sans objet
Alimenté par ASI
Alimenté par ASI avec by-pass
Séparation des circuits
Changement de régime de neutre'),
('WRK', 'SBusAttr1', 'FRA', 1036, 'Fonction', 0, '', 'Sans objet
Alimenté par variateur
Général chauffage
Général chauffage régulé'),
('WRK', 'SBusAttr2', 'FRA', 1036, 'Variateur', 0, '', 'Sans objet
Variateur de fréquence
Démarreur progressif'),
('WRK', 'InternAttr1', 'FRA', 1036, 'Fonction', 0, '', 'Sans objet
Convertisseur
Mesure
Gestion du chauffage
Commande auxiliaire'),
('WRK', 'InternAttr2a', 'FRA', 1036, 'Convertisseur', 0, '', 'Sans objet
Alimentation à découpage
Transformateur de commande'),
('WRK', 'InternAttr2b', 'FRA', 1036, 'Mesure', 0, '', 'Sans objet
Compteur d''énergie
Centrale de mesure
Ampèremètre
Voltmètre'),
('WRK', 'InternAttr2c', 'FRA', 1036, 'Gestion du chauffage', 0, '', 'Sans objet
Délesteur
Programmateur
Thermostat'),
('WRK', 'InternAttr2d', 'FRA', 1036, 'Commande auxiliaire', 0, '', 'Sans objet
Voyant
Bouton-poussoir
Sonnerie'),
('WRK', 'InternAuxCdeAttr3a', 'FRA', 1036, 'Couleur du voyant', 0, '', 'Sans objet
Vert
Rouge
Jaune
Blanc
Bleu'),
('WRK', 'InternAuxCdeAttr3b', 'FRA', 1036, 'Fonction du bouton', 0, '', 'Sans objet
Marche
Arrêt
Arrêt d''urgence'),
('WRK', 'InternAuxCdeAttr3c', 'FRA', 1036, 'Signal sonore', 0, '', 'Sans objet
Sonnerie
Avertisseur');

-- The same attributes in English, in the same order (code n is line n + 1).
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('WRK', 'MotorAttr1', 'ENG', 2057, 'Starting', 0, '', 'Not applicable
Direct-on-line
Star-delta
Stator resistance
Rotor resistance
Autotransformer
Electronic starting'),
('WRK', 'MotorAttr2a', 'ENG', 2057, 'Direction of rotation', 0, '', 'Not applicable
One direction
Two directions'),
('WRK', 'MotorAttr2b', 'ENG', 2057, 'Control', 0, '', 'Not applicable
Soft starter
Variable speed drive'),
('WRK', 'MotorAttr3a', 'ENG', 2057, 'Speeds', 0, '', 'Not applicable
One speed
Two speeds'),
('WRK', 'LightAttr1', 'ENG', 2057, 'Control', 0, '', 'Not applicable
Timer switch
Impulse relay
Emergency lighting unit
Emergency lighting remote control
ELV remote control
Twilight switch
Remote dimmer'),
('WRK', 'LightAttr2a', 'ENG', 2057, 'Control device', 0, '', 'Not applicable
Local control
Central control'),
('WRK', 'LightAttr2b', 'ENG', 2057, 'Control mode', 0, '', 'Not applicable
Manual control
Automatic control'),
('WRK', 'MiscAttr1', 'ENG', 2057, 'Function', 0, '', 'Not applicable
Lightning arrester
Surge protective device
Bell
Safety
Emergency lighting remote control
Power supply
Auxiliary
Rectifier
UPS
EV charging point'),
('WRK', 'MiscAttr2a', 'ENG', 2057, 'Surge protective device type', 0, '', 'Not applicable
Type 1
Type 2
Type 3
Type 1+2'),
('WRK', 'MiscAttr2b', 'ENG', 2057, 'Extra-low voltage', 0, '', 'Not applicable
SELV
PELV
FELV'),
('WRK', 'SocketAttr1', 'ENG', 2057, 'Socket-outlet type', 0, '', 'Not applicable
Household socket-outlet 2P+E 16 A
Household socket-outlet 2P+E 20 A
Household socket-outlet 2P+E 32 A
Industrial socket-outlet 2P+E
Industrial socket-outlet 3P+E
Industrial socket-outlet 3P+N+E'),
('WRK', 'SocketAttr2', 'ENG', 2057, 'Use', 0, '', 'Not applicable
Socket-outlets
Switched socket-outlets
Safety socket-outlets'),
('WRK', 'HeatAttr1', 'ENG', 2057, 'Heating type', 0, '', 'Not applicable
Convector
Radiant panel
Storage heater
Underfloor heating
Fan heater
Water heater'),
('WRK', 'HeatAttr2', 'ENG', 2057, 'Regulation', 0, '', 'Not applicable
Built-in thermostat
Room thermostat
Pilot wire'),
('WRK', 'BusTSysAttr1', 'ENG', 2057, 'Function', 0, '', 'Not applicable
Power transport
Distribution
Lighting'),
('WRK', 'CapaAttr1', 'ENG', 2057, 'Compensation', 0, '', 'Not applicable
Fixed
Automatic in steps'),
('WRK', 'CapaAttr2', 'ENG', 2057, 'Bank type', 0, '', 'Not applicable
Standard
With detuning reactors'),
('WRK', 'BoardAttr1', 'ENG', 2057, 'Supply', 0, '', 'Not applicable
Fed by a UPS
Fed by a UPS with bypass'),
('WRK', 'TransfoAttr1', 'ENG', 2057, 'Function', 0, '', 'Not applicable
Fed by a UPS
Fed by a UPS with bypass
Circuit separation
Change of earthing system'),
('WRK', 'SBusAttr1', 'ENG', 2057, 'Function', 0, '', 'Not applicable
Fed by a drive
Heating main
Regulated heating main'),
('WRK', 'SBusAttr2', 'ENG', 2057, 'Drive', 0, '', 'Not applicable
Frequency converter
Soft starter'),
('WRK', 'InternAttr1', 'ENG', 2057, 'Function', 0, '', 'Not applicable
Converter
Metering
Heating management
Auxiliary control'),
('WRK', 'InternAttr2a', 'ENG', 2057, 'Converter', 0, '', 'Not applicable
Switch-mode power supply
Control transformer'),
('WRK', 'InternAttr2b', 'ENG', 2057, 'Metering', 0, '', 'Not applicable
Energy meter
Power meter
Ammeter
Voltmeter'),
('WRK', 'InternAttr2c', 'ENG', 2057, 'Heating management', 0, '', 'Not applicable
Load shedder
Programmer
Thermostat'),
('WRK', 'InternAttr2d', 'ENG', 2057, 'Auxiliary control', 0, '', 'Not applicable
Indicator light
Push-button
Bell'),
('WRK', 'InternAuxCdeAttr3a', 'ENG', 2057, 'Indicator light colour', 0, '', 'Not applicable
Green
Red
Yellow
White
Blue'),
('WRK', 'InternAuxCdeAttr3b', 'ENG', 2057, 'Button function', 0, '', 'Not applicable
Start
Stop
Emergency stop'),
('WRK', 'InternAuxCdeAttr3c', 'ENG', 2057, 'Sound signal', 0, '', 'Not applicable
Bell
Horn');

-- The quick-entry grid's coded columns in English ("ENG", key 2057), written
-- from the French rows: the same number of entries, in the same code order.
INSERT INTO FieldList_Orvo (TableName, FieldName, Language, KeyLanguage, Label, Ordre, Description, PickList) VALUES
('CI', 'ProtBase', 'ENG', 2057, 'Protection type', 11, '', 'MCCB
MCB curve C
MCB curve B
MCB curve D
Motor CB
CB + overload relay
Fuse gG
Fuse aM + overload relay
Fuse gG + overload relay
CB without overload
Switch
Disconnector
Contactor
Breaking device
No protection
Fuse aM
ACB
Fuse type aR
Fuse type gR
Fuse type gS'),
('CI', 'TypRecepteur', 'ENG', 2057, 'Load type', 32, '', 'Motor
Socket outlets
Lighting
Heating
Miscellaneous
Board
Busbar trunking
Capacitor
LV/LV transformer
Busbar
Associated
Associated busbar'),
('CI', 'CabContenu', 'ENG', 2057, 'Conductors', 7, '', '3P+PE
3P+N+PE
3P
3P+N
P+N+PE
P+N
3P+PEN
2P
2P+PE
1P
1P+PE'),
('CI', 'AmeCable', 'ENG', 2057, 'Conductor material', 19, '', 'Copper
Aluminium'),
('CI', 'ModeCir', 'ENG', 2057, 'Supply mode', 15, '', 'Normal
Normal and standby
Standby'),
('CI', 'ProtUC', 'ENG', 2057, 'Indirect contact protection', 12, '', 'None
RCD 300mA
RCD 30mA
RCD 10mA
RCD adjustable
Equipotential bonding
Class II
-
-
Separated'),
('WRK', 'CabMode', 'ENG', 2057, 'Installation', 0, '', 'Multicore
Multicore and PE
Mixed
Single-core trefoil
Single-core touching
Single-core spaced
Insulated conductors
Flat cables'),
('WRK', 'TypeBorne', 'ENG', 2057, 'Terminal type', 0, '', 'Feed-through terminal
Disconnect terminal'),
('WRK', 'CabModeCENELEC', 'ENG', 2057, 'Installation', 0, '', 'Multicore
Multicore and PE
Mixed
Single-core trefoil
Single-core touching
Single-core spaced
Insulated conductors
Flat cables'),
('WRK', 'ProtNeutreDisj', 'ENG', 2057, 'Poles', 0, '', '11=1P1D
1=2P1D
2=2P2D
3=3P3D
5=4P3D
4=4P4D
6=4P3D+N/2
12=4P3D+N>'),
('WRK', 'ProtNeutreFus', 'ENG', 2057, 'Poles', 0, '', '7=1P
8=2P
9=3P
10=4P
13=3P+N>');

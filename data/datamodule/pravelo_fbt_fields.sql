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
Câbles en nappe');

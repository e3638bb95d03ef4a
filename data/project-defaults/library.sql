-- The default symbol library of new projects: its table, without symbols yet.
CREATE TABLE Bibliotheque (
  IDSymbole INTEGER PRIMARY KEY AUTOINCREMENT,
  NomSymbole TEXT NOT NULL,
  Categorie TEXT,
  Image BLOB
);

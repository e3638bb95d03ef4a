-- The titles a project gives its documents, one row per document, dossier and language.
CREATE TABLE NameDoc (
  IdDoc INTEGER NOT NULL,
  IdDossier INTEGER NOT NULL,
  Langue TEXT(25) NULL,
  DisplayLabel TEXT(255) NULL
);

-- The project's own titles of its external-file documents, by model and
-- language: they title a document whose file settings the project holds.
CREATE TABLE NameDoc (
  IDDoc INTEGER NOT NULL,
  Langue TEXT(3) NOT NULL,
  DisplayLabel TEXT(50) NULL
);
CREATE UNIQUE INDEX pk_NameDoc ON NameDoc (IDDoc, Langue);

-- File-output settings of the documents and dossiers of a project.
CREATE TABLE ParamFichier (
  IDDossier INTEGER NOT NULL,
  IDDoc INTEGER NOT NULL,
  CheminFic TEXT(255) NULL,
  NomFic TEXT(255) NULL,
  AllwaysImpPgFichier BIT NULL,
  RevisionIndex TEXT(4) NULL,
  NomGenerique TEXT(255) NULL,
  Extension TEXT(10) NULL,
  NomGeneriqueAppExterne TEXT(255) NULL,
  ExtensionAppExterne TEXT(10) NULL,
  DefiniAFR BIT NULL,
  TypeFav SMALLINT NULL,
  PT_addautoTj BIT NULL,
  PT_template TEXT(50) NULL,
  PT_multiple BIT NULL,
  PT_array BIT NULL,
  PT_addCircuitSeparator BIT NULL,
  PT_addCircuitOnApp BIT NULL
);
CREATE UNIQUE INDEX pk_ParamFichier ON ParamFichier (IDDossier, IDDoc);

-- The journal of the project's exchanges with other programs: one row per import or export.
CREATE TABLE ExchangeHistory (
  IONum INTEGER NOT NULL,
  IOGUID TEXT(40) NULL,
  IOType BYTE NULL,
  IOModele TEXT(50) NULL,
  IONomFichier MEMO NULL,
  IODate DATETIME NULL,
  IOIndiceG TEXT(4) NULL,
  IOStatus BYTE NULL,
  IOAuteur TEXT(50) NULL,
  IODestinataire TEXT(50) NULL,
  IOObjet TEXT(100) NULL,
  IOCommentaire MEMO NULL,
  IOPartiel BIT NULL,
  IOCanceled BIT NULL,
  CONSTRAINT pk_ExchangeHistory PRIMARY KEY (IONum)
);

-- Which printed documents go with which folios.
CREATE TABLE AssoPrtFolios (
  TypeAssoc SMALLINT NULL,
  IDDoc SMALLINT NULL,
  AssocName TEXT(50) NULL
);

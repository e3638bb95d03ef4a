-- The default symbol library of new projects: the symbol table that the
-- project's library reads and writes (columns found by name), without symbols yet.
CREATE TABLE BIBLIOT (
  GUID TEXT,
  NAME TEXT,
  BMP BLOB,
  FUNC INTEGER,
  GENRE INTEGER,
  CONTINUITE INTEGER,
  COMPLEMENT INTEGER,
  CODE TEXT,
  DATE_CREATION DATETIME,
  DATE_MODIF DATETIME,
  COMMENT VARCHAR(50)
);

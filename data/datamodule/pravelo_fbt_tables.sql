-- Tables of the program database, in the order the data module lists them.
-- Texts compare without letter case, as the key seeks of the field lists do.
CREATE TABLE FieldList_Orvo (
  TableName   TEXT(100) NOT NULL COLLATE NOCASE,
  FieldName   TEXT(100) NOT NULL COLLATE NOCASE,
  Language    TEXT(25)  NOT NULL COLLATE NOCASE,
  KeyLanguage INTEGER,
  Label       TEXT(255),
  Ordre       SMALLINT,
  Description TEXT(255),
  PickList    MEMO,
  CreateDate  DATETIME,
  UpdateDate  DATETIME,
  CONSTRAINT PrimaryKey PRIMARY KEY (TableName, FieldName, Language)
);
CREATE TABLE FieldList_Users (
  TableName   TEXT(100) NOT NULL COLLATE NOCASE,
  FieldName   TEXT(100) NOT NULL COLLATE NOCASE,
  Language    TEXT(25)  NOT NULL COLLATE NOCASE,
  KeyLanguage INTEGER,
  Label       TEXT(255),
  Ordre       SMALLINT,
  Description TEXT(255),
  PickList    MEMO,
  CreateDate  DATETIME,
  UpdateDate  DATETIME,
  CONSTRAINT PrimaryKey PRIMARY KEY (TableName, FieldName, Language)
);
CREATE TABLE LanguagesTable (
  KeyLanguage INTEGER NOT NULL,
  Language    TEXT(25) NOT NULL COLLATE NOCASE,
  PRIMARY KEY (KeyLanguage)
);
CREATE TABLE DBInfos (
  Produit    TEXT(50) COLLATE NOCASE,
  NumVersion INTEGER
);
CREATE TABLE Metafiles_TABLE (
  ImageName TEXT(100) NOT NULL COLLATE NOCASE PRIMARY KEY,
  IMG       BLOB
);
CREATE TABLE Dossiers (
  ID         INTEGER PRIMARY KEY,
  ACDCDoc    SMALLINT,
  Position   INTEGER,
  VerouOrvo  BOOLEAN
);
CREATE TABLE Document (
  IDDocument   INTEGER PRIMARY KEY,
  ACDCDoc      SMALLINT,
  ModelType    SMALLINT,
  CodeTabAssoc TEXT(20) COLLATE NOCASE,
  Orientation  SMALLINT,
  FolioName    TEXT(255),
  Data         BLOB,
  Position     INTEGER,
  VerouOrvo    BOOLEAN
);
CREATE TABLE ElemDossier (
  ID       INTEGER NOT NULL,
  IDDoc    INTEGER NOT NULL,
  Position INTEGER
);
CREATE TABLE NameEntity (
  IDEntity     INTEGER NOT NULL,
  DisplayLabel TEXT(255),
  Langue       TEXT(25) COLLATE NOCASE,
  TypeEntity   SMALLINT
);
CREATE TABLE Categories (
  IdCat        INTEGER PRIMARY KEY AUTOINCREMENT,
  CodeTabAssoc TEXT(20) COLLATE NOCASE,
  VerouOrvo    BOOLEAN
);
CREATE TABLE ChampsCat (
  IdCat           INTEGER NOT NULL,
  GlobalFieldName TEXT(100) COLLATE NOCASE,
  Position        INTEGER
);
CREATE TABLE ModeleImportExport (
  ID        INTEGER PRIMARY KEY,
  Name      TEXT(255),
  TableName TEXT(20) COLLATE NOCASE,
  VerouOrvo BOOLEAN
);
CREATE TABLE ElemImportExport (
  ID              INTEGER NOT NULL,
  GlobalFieldName TEXT(100) COLLATE NOCASE,
  Position        INTEGER,
  TableName       TEXT(20) COLLATE NOCASE
);
CREATE TABLE StylesFavoris (
  StyleName TEXT(36) COLLATE NOCASE,
  Position  INTEGER
);

INSERT INTO DBInfos (Produit, NumVersion) VALUES ('PRAVELO', 13);
INSERT INTO LanguagesTable (KeyLanguage, Language) VALUES (1036, 'FRA');

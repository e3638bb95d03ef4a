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
  ID             INTEGER PRIMARY KEY,
  Position       INTEGER,
  tTypFic        SMALLINT DEFAULT 1,
  tExport        INTEGER DEFAULT 0,
  Info           BOOLEAN DEFAULT 0,
  NameInfo       TEXT(255) DEFAULT 'Etude',
  Source         BOOLEAN DEFAULT 0,
  NameSource     TEXT(255) DEFAULT 'Sources',
  Tableau        BOOLEAN DEFAULT 0,
  NameTableau    TEXT(255) DEFAULT 'Tableaux',
  ASI            BOOLEAN DEFAULT 0,
  NameASI        TEXT(255) DEFAULT 'ASI',
  Kana           BOOLEAN DEFAULT 0,
  NameKana       TEXT(255) DEFAULT 'Canalisations',
  Circuit        BOOLEAN DEFAULT 0,
  NameCircuit    TEXT(255) DEFAULT 'Circuits',
  Chemin         BOOLEAN DEFAULT 0,
  NameChemin     TEXT(255) DEFAULT 'Cheminements',
  Param          BOOLEAN DEFAULT 0,
  NameParam      TEXT(255) DEFAULT 'Parametres',
  Efficacite     BOOLEAN DEFAULT 0,
  NameEfficacite TEXT(255) DEFAULT 'PertesJoule',
  Recepteur      BOOLEAN DEFAULT 0,
  NameRecepteur  TEXT(255) DEFAULT 'Recepteurs',
  CircAsso       BOOLEAN DEFAULT 0,
  Creation       BOOLEAN DEFAULT 0,
  Suppression    BOOLEAN DEFAULT 0,
  ExpFichier     INTEGER DEFAULT 0,
  ExpListes      INTEGER DEFAULT 2,
  ExpLangue      INTEGER DEFAULT 0,
  ExpTitre       BOOLEAN DEFAULT 1,
  Guillemets     BOOLEAN DEFAULT 0,
  Separateur     INTEGER DEFAULT 0,
  SChar          TEXT(1) DEFAULT '',
  VerouOrvo      BOOLEAN DEFAULT 0,
  ParDefaut      BOOLEAN DEFAULT 0,
  P99            BOOLEAN DEFAULT 0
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

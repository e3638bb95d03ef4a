-- The study cases of the arc-flash study of a board.
CREATE TABLE ArcFlashDetail (
  Num INTEGER NOT NULL,
  TabGUID TEXT(40) NULL,
  ProtectionAFS BYTE NULL,
  StudyCase SMALLINT NULL,
  Ia DOUBLE NULL,
  ArcingTime DOUBLE NULL,
  Ei DOUBLE NULL,
  WdLimit DOUBLE NULL,
  PPE SMALLINT NULL,
  ModeAlimAFS BYTE NULL,
  CONSTRAINT pk_ArcFlashDetail PRIMARY KEY (Num)
);

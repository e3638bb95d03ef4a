-- The pictures placed on the board diagrams: one row per picture, of one
-- distribution (board or busbar trunking) and of the column of one circuit,
-- associated circuit or source. Positions are in percent of a column's width
-- (x0) and in tenths of a cell height (y0); Height and Width are 8 times the
-- picture's pixels.
CREATE TABLE ImagesDoc (
  Num INTEGER NOT NULL,
  DistributionGUID TEXT(40) NULL,
  CircuitGUID TEXT(40) NULL,
  FileName TEXT(260) NULL,
  IsForm BIT NULL,
  Height SMALLINT NULL,
  Width SMALLINT NULL,
  x0 SMALLINT NULL,
  y0 SMALLINT NULL,
  ProportionX REAL NULL,
  ProportionY REAL NULL,
  Proportional BIT NULL,
  AngleRotation SMALLINT NULL,
  LineWidth SMALLINT NULL,
  LineStyle SMALLINT NULL,
  LineClr INTEGER NULL,
  LineScale SMALLINT NULL,
  BkGndClr INTEGER NULL,
  Caption TEXT(50) NULL,
  CaptionFont BLOB NULL,
  CaptionClr INTEGER NULL,
  CaptionAlign SMALLINT NULL,
  CaptionVisible BIT NULL,
  CaptionAlignV SMALLINT NULL,
  CaptionPositionV SMALLINT NULL,
  CaptionPositionH SMALLINT NULL,
  CaptionRotation SMALLINT NULL,
  CaptionScaleX REAL NULL,
  noArrSymboles SMALLINT NULL,
  FormType SMALLINT NULL,
  ZOrder SMALLINT NULL,
  CONSTRAINT pk_ImagesDoc PRIMARY KEY (Num)
);
